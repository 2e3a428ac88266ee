// StarPos (see the header).
#include "level/collectibles/star_pos.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/bricks/base_brick.h"
#include "level/collectibles/star.h"
#include "level/level_enemy.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(StarPos)

namespace {
constexpr int kIdColumn = 1000;
}

void StarPos::DescribeFields(eng::FieldList<StarPos>& f) { f.add("star", &StarPos::star).add("id", &StarPos::id); }

int StarPos::IdAt(eng::Vec3 p) {
  return static_cast<int>(std::trunc(p.y)) + static_cast<int>(std::trunc(p.x)) * kIdColumn;
}

void StarPos::Start() {
  // The generator places the marker after making it: its place is known now.
  id = IdAt(gameObject().position());
  if (eng::GameObject* s = star.get()) {
    s->SetActive(false);
    if (auto* st = s->GetBehaviour<Star>()) {
      st->isFree = true;
      st->id = id;
    }
  }
  // A brick is no physics body, so it never meets the marker in a trigger
  // pair: the marker looks for one under itself once, as bricks never move.
  for (eng::Collider* c : engine().physics().OverlapBox(gameObject().position().xy(), {kBrickReach, kBrickReach}, 0,
                                                        eng::kAllLayers, true)) {
    Look(*c);
    if (handedOver_) return;
  }
  StartRoutine(ReleaseRoutine());
}

void StarPos::Look(eng::Collider& other) {
  if (handedOver_) return;
  eng::GameObject& o = other.gameObject();
  const float d = (o.position().xy() - gameObject().position().xy()).Length();
  if (o.CompareTag(Tag::ENEMY) && d < kEnemyReach) {
    auto* enemy = o.GetBehaviourInParent<LevelEnemy>();
    if (!enemy) return;
    enemy->CarryStar(id);
  } else if (o.CompareTag(Tag::BRICK) && d < kBrickReach) {
    auto* brick = o.GetBehaviour<BaseBrick>();
    if (!brick) return;
    brick->hasStar = true;
    brick->starId = id;
  } else {
    return;
  }
  handedOver_ = true;
  gameObject().scene()->Destroy(&gameObject());
}

eng::Routine StarPos::ReleaseRoutine() {
  co_await eng::WaitSeconds(kLookSeconds);
  if (handedOver_) co_return;
  LevelSession* game = LevelSession::current;
  eng::GameObject* s = star.get();
  if (s && !(game && game->IsCollectedStar(id))) {
    s->SetParent(gameObject().parent(), true);
    s->SetActive(true);
  }
  gameObject().scene()->Destroy(&gameObject());
}
