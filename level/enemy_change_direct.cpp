// EnemyChangeDirect: the turn marker (see the header).
#include "level/enemy_change_direct.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/level_session.h"
#include "level/skill_item.h"

GAME_DEFINE_BEHAVIOUR(EnemyChangeDirect)

void EnemyChangeDirect::DescribeFields(eng::FieldList<EnemyChangeDirect>& f) {
  f.add("clearAble", &EnemyChangeDirect::clearAble);
}

void EnemyChangeDirect::OnCreate() {
  // A picture is only there for whoever lays out a level by hand.
  if (auto* picture = gameObject().GetBehaviour<eng::SpriteRenderer>()) picture->visible = false;
}

void EnemyChangeDirect::Touch(eng::Collider& other) {
  LevelSession* game = LevelSession::current;
  if (!game || !game->LevelRunning()) return;
  eng::GameObject& o = other.gameObject();
  const bool walker = o.CompareTag(Tag::ENEMY) || o.CompareTag(Tag::BOSS);
  if (!walker && !o.CompareTag(Tag::SKILL)) return;
  if (!walker) {
    // A walking item keeps itself from turning back, so every step may ask.
    if (SkillItem* item = SkillItem::Of(o)) item->ChangeDirect(gameObject());
    return;
  }
  auto* target = o.GetBehaviour<ChangeDirectTarget>();
  if (!target) return;
  const int64_t now = AppUtils::CurrentTimeMiliseconds();
  auto [first, inserted] = dicEnemyCollision.try_emplace(target->markerId(), now);
  if (inserted || now - first->second >= kRepeatAfterMs) target->ChangeDirect(this);
}
