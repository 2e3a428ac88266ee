// SwimBubble: rising air bubbles under water (see the header).
#include "game/skills/swim_bubble.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "game/game_scene.h"
#include "level/pooling_manager.h"
#include "progress/game_manager.h"

GAME_DEFINE_BEHAVIOUR(SwimBubble)

void SwimBubble::DescribeFields(eng::FieldList<SwimBubble>& f) {
  f.add("velocity", &SwimBubble::velocity)
      .add("running", &SwimBubble::running)
      .add("gravityUp", &SwimBubble::gravityUp)
      .add("maxVelocityUp", &SwimBubble::maxVelocityUp)
      .add("body", &SwimBubble::body);
}

void SwimBubble::DescribeHandlers(HandlerList<SwimBubble>& h) {
  h.Event(EventConst::GAME_PAUSE, &SwimBubble::OnGamePause);
}

void SwimBubble::OnGamePause(const GamePauseEvent& e) {
  // The fade is the bubble's clock: it holds still with the world.
  if (e.pause) fade_.Pause();
  else fade_.Play();
}

void SwimBubble::OnCreate() {
  // Remembers the sprite's alpha before any fade has changed it, so each run can start again from
  // the same value.
  if (auto* sprite = body ? body->GetBehaviour<eng::SpriteRenderer>() : nullptr) startAlpha_ = sprite->color.a;
}

// Starts or restarts a bubble. An earlier fade is killed and the rising speed cleared first, so a
// reused bubble carries nothing over from its last trip.
void SwimBubble::Run() {
  fade_.Kill();
  velocity.y = 0;
  running = true;
  auto* sprite = body ? body->GetBehaviour<eng::SpriteRenderer>() : nullptr;
  // Without a sprite there is no fade to end the run, so such a bubble rises until it leaves the
  // water.
  if (!sprite) return;
  // A pooled bubble was left opaque by its last run.
  sprite->color.a = startAlpha_;
  // The fade to full alpha doubles as the lifetime: its random length decides when the bubble goes
  // back.
  fade_ = engine().tweens().Fade(sprite, 1, AppUtils::RandomFloat(kFadeMinSeconds, kFadeMaxSeconds)).OnComplete([this] {
    running = false;
    ReturnToPool();
  });
}

void SwimBubble::Update() {
  const GameScene* game = GameManager::game;
  if (!running || !game || !game->IsPlaying()) return;
  const float dt = engine().clock().deltaTime();
  // Speeds up by gravityUp each second until maxVelocityUp caps it. Only the vertical part of
  // velocity is used.
  velocity.y = std::min(velocity.y + gravityUp * dt, maxVelocityUp);
  gameObject().Translate({0, velocity.y * dt, 0});
}

void SwimBubble::OnTriggerExit(eng::Collider& other) {
  // Leaving the water ends the run early, whatever is left of the fade.
  if (other.gameObject().CompareTag(Tag::SEA_COLLIDER)) ReturnToPool();
}

void SwimBubble::ReturnToPool() {
  // Both endings, the fade and the water's edge, come through here. Killing the fade keeps it from
  // finishing later on a bubble that is already back in the pool or in use again.
  fade_.Kill();
  running = false;
  GameScene* game = GameManager::game;
  // With no session or no pool to take it back, the bubble is destroyed instead.
  if (PoolingManager* pool = game ? game->poolingManager : nullptr) pool->RemoveSwimBubble(&gameObject());
  else gameObject().scene()->Destroy(&gameObject());
}
