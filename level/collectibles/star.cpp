// Star (see the header).
#include "level/collectibles/star.h"

#include <algorithm>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/collectibles/star_pos.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(Star)

void Star::DescribeFields(eng::FieldList<Star>& f) {
  f.add("id", &Star::id)
      .add("jumpVelocity", &Star::jumpVelocity)
      .add("velocity", &Star::velocity)
      .add("lastJumpVelocity", &Star::lastJumpVelocity)
      .add("isFree", &Star::isFree);
}

void Star::OnCreate() { mover_.halfSize = {0.3f, 0.3f}; }

// A star is made hidden (under its marker) or placed after it is made, so
// the wait before it can be taken starts when it shows.
void Star::OnEnable() { RestartCollectDelay(); }

void Star::Start() {
  if (id == 0) id = StarPos::IdAt(gameObject().position());
}

void Star::Jump() {
  isFree = false;
  velocity = {0, jumpVelocity};
  lastJumpVelocity = jumpVelocity;
}

void Star::FlyByMagnet() {
  collectAble = true;
  moveToPlayer = true;
}

void Star::Update() {
  if (isFree && !moveToPlayer) return;
  LevelSession* game = LevelSession::current;
  if (!game || !game->LevelRunning() || !game->Hero() || isCollected) return;
  const float dt = engine().clock().deltaTime();
  if (moveToPlayer) PullTowardHero(dt);
  if (isFree) return;
  velocity.y = std::max(velocity.y + game->Gravity() * kGravityShare * dt, game->MinVelocityY());
  if (mover_.grounded) {
    velocity.y = lastJumpVelocity * kBounceShare;
    lastJumpVelocity = velocity.y;
    if (velocity.y < kRestSpeed) velocity.y = 0;
  }
  mover_.Move(gameObject(), velocity * dt);
  if (gameObject().position().y < kLostY) Remove();
}

void Star::OnTriggerEnter(eng::Collider& other) { Touched(other); }
// A star that becomes collectable while the hero already touches it is
// taken then, not only on the next touch.
void Star::OnTriggerStay(eng::Collider& other) { Touched(other); }

void Star::Touched(eng::Collider& other) {
  if (!CanCollect() || !other.gameObject().CompareTag(Tag::PLAYER)) return;
  CollectedStar();
}

void Star::CollectedStar() {
  if (isCollected) return;
  isCollected = true;
  PlayCollectEffect();
  SoundManager::PlaySound(ESound::EAT_STAR);
  if (LevelSession* game = LevelSession::current) {
    game->CollectedStar(id);
    game->UpdateScoreAndAddScoreUp(score, gameObject().position());
  }
  RemoveLater();
}
