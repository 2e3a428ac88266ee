// EnemyCua: the crab (see the header).
#include "enemies/enemy_cua.h"

#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"
#include "level/pooling_manager.h"

GAME_DEFINE_BEHAVIOUR(EnemyCua)

namespace {
/// A bubble's size: a uniform scale drawn in this range.
constexpr float kBubbleMinScale = 1, kBubbleMaxScale = 1.5f;
/// A bubble leaves this far to either side of the crab's centre, at most (units).
constexpr float kBubbleSpreadX = 0.1f;

PoolingManager* FindPools(eng::Scene& scene) {
  PoolingManager* found = nullptr;
  scene.ForEach([&](eng::GameObject& o) {
    if (!found) found = o.GetBehaviour<PoolingManager>();
  });
  return found;
}
}  // namespace

void EnemyCua::Walk() {
  Enemy::Walk();
  PlayAnim("EnemyCuaRun");
  StopRoutine(bubbles_);
  bubbles_ = StartRoutine(Bubbles());
}

void EnemyCua::Move(float dt) {
  if (!character()) return;
  if (character()->isGrounded()) {
    currentVelocity.y = 0;
  } else {
    LevelSession* game = session();
    Fall(game ? game->GravitySea() : LevelSession::kDefaultGravitySea, dt);
  }
  character()->Move(currentVelocity * dt);
}

eng::Routine EnemyCua::Bubbles() {
  // The scene's pools are looked for once: a scene without them has no bubbles.
  eng::Handle<PoolingManager> pools = FindPools(*gameObject().scene());
  while (!died && pools) {
    co_await eng::WaitSeconds(AppUtils::RandomFloat(kBubbleMinSeconds, kBubbleMaxSeconds));
    if (died) break;
    eng::GameObject* bubble = pools->GetSwimBubble();
    if (!bubble) continue;
    const float s = AppUtils::RandomFloat(kBubbleMinScale, kBubbleMaxScale);
    bubble->SetLocalScale({s, s, s});
    bubble->SetPosition(gameObject().position() + eng::Vec3{AppUtils::RandomFloat(-kBubbleSpreadX, kBubbleSpreadX), 0, 0});
    // Unstarted, a bubble would stay where it was put, never fade and never
    // go back to the pool: a walking crab would pile them up.
    if (LevelSession* game = session()) game->StartSwimBubble(*bubble);
  }
}
