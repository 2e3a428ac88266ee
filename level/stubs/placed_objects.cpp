#include "level/stubs/placed_objects.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(EnemyFly)
GAME_DEFINE_BEHAVIOUR(EnemyNhen)
GAME_DEFINE_BEHAVIOUR(EnemyFlyCa)
GAME_DEFINE_BEHAVIOUR(Ladder)

void EnemyFly::DescribeFields(eng::FieldList<EnemyFly>& f) { f.add("points", &EnemyFly::points); }
void EnemyNhen::DescribeFields(eng::FieldList<EnemyNhen>& f) { f.add("points", &EnemyNhen::points); }
void EnemyFlyCa::DescribeFields(eng::FieldList<EnemyFlyCa>& f) { f.add("moveStepPos", &EnemyFlyCa::moveStepPos); }
void Ladder::DescribeFields(eng::FieldList<Ladder>& f) {
  f.add("velocity", &Ladder::velocity).add("ladderType", &Ladder::ladderType).add("moveStepPos", &Ladder::moveStepPos);
}

void Ladder::Init(LadderType type, std::vector<eng::Vec2> path) {
  if (type == LadderType::FALL) velocity = {0, 0, 0};
  ladderType = type;
  moveStepPos = std::move(path);
}
