#include "level/stubs/placed_objects.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/hazard_context.h"
#include "level/skill_item.h"

GAME_DEFINE_BEHAVIOUR(EnemyChangeDirect)
GAME_DEFINE_BEHAVIOUR(EnemyFly)
GAME_DEFINE_BEHAVIOUR(EnemyRua)
GAME_DEFINE_BEHAVIOUR(EnemyNhen)
GAME_DEFINE_BEHAVIOUR(Dragon)
GAME_DEFINE_BEHAVIOUR(EnemyFlyCa)
GAME_DEFINE_BEHAVIOUR(EnemyEch)
GAME_DEFINE_BEHAVIOUR(Ladder)

void EnemyChangeDirect::DescribeFields(eng::FieldList<EnemyChangeDirect>& f) {
  f.add("clearAble", &EnemyChangeDirect::clearAble);
}
void EnemyChangeDirect::OnTriggerStay(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (!hazard::Playing() || !o.CompareTag(Tag::SKILL)) return;
  if (SkillItem* item = SkillItem::Of(o)) item->ChangeDirect(gameObject());
}

void EnemyFly::DescribeFields(eng::FieldList<EnemyFly>& f) { f.add("points", &EnemyFly::points); }
void EnemyRua::DescribeFields(eng::FieldList<EnemyRua>& f) {
  f.add("flying", &EnemyRua::flying).add("points", &EnemyRua::points);
}
void EnemyNhen::DescribeFields(eng::FieldList<EnemyNhen>& f) { f.add("points", &EnemyNhen::points); }
void Dragon::DescribeFields(eng::FieldList<Dragon>& f) { f.add("points", &Dragon::points); }
void EnemyFlyCa::DescribeFields(eng::FieldList<EnemyFlyCa>& f) { f.add("moveStepPos", &EnemyFlyCa::moveStepPos); }
void EnemyEch::DescribeFields(eng::FieldList<EnemyEch>& f) { f.add("maxNumJump", &EnemyEch::maxNumJump); }
void Ladder::DescribeFields(eng::FieldList<Ladder>& f) {
  f.add("velocity", &Ladder::velocity).add("ladderType", &Ladder::ladderType).add("moveStepPos", &Ladder::moveStepPos);
}

void Ladder::Init(LadderType type, std::vector<eng::Vec2> path) {
  if (type == LadderType::FALL) velocity = {0, 0, 0};
  ladderType = type;
  moveStepPos = std::move(path);
}
