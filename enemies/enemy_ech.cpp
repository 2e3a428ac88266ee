// EnemyEch: the frog (see the header).
#include "enemies/enemy_ech.h"

#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyEch)

namespace {
/// The picture's scale sitting, crouched to hop, and flattened by a stomp.
constexpr eng::Vec3 kSitScale{2, 2, 2};
constexpr eng::Vec3 kStretchScale{2, 1.4f, 1};
constexpr eng::Vec3 kFlatScale{2, 0.5f, 1};
/// The jump routine: the extra rest after maxNumJump hops, the wait before
/// the crouch and the crouch itself (s).
constexpr float kLongRestSeconds = 0.5f;
constexpr float kRestSeconds = 0.2f;
constexpr float kCrouchSeconds = 0.3f;
}  // namespace

void EnemyEch::DescribeFields(eng::FieldList<EnemyEch>& f) {
  f.add("renderer", &EnemyEch::renderer).add("maxNumJump", &EnemyEch::maxNumJump);
  f.add("jumpVelocity", &EnemyEch::jumpVelocity).add("jumping", &EnemyEch::jumping);
  f.add("waitingForJump", &EnemyEch::waitingForJump).add("numJump", &EnemyEch::numJump);
}

void EnemyEch::FirstFrame() {
  normalScale = gameObject().localScale();
  direct = normalScale.x > 0 ? 1 : -1;
  PlayAnim("Idle");
}

void EnemyEch::Run() {
  Enemy::Run();
  currentVelocity = {};
}

void EnemyEch::SetPictureScale(eng::Vec3 s) {
  if (eng::GameObject* r = renderer.get()) r->SetLocalScale(s);
}

// The cycle runs GROUNDED, WAITING, AIRBORNE and back. Tick makes the first two changes when the
// controller reports ground, and JumpRoutine makes the take-off.
void EnemyEch::SetFrog(FrogState next) {
  const FrogState previous = state_;
  state_ = next;
  switch (next) {
    case FrogState::GROUNDED:
      jumping = false;
      if (previous == FrogState::AIRBORNE) {
        PlayAnim("Idle");
        SetPictureScale(kSitScale);
      }
      break;
    case FrogState::WAITING:
      waitingForJump = true;
      StartRoutine(JumpRoutine());
      break;
    case FrogState::AIRBORNE:
      jumping = true;
      // Cleared only at take-off: while it is set, the ticks spent sitting on the ground do not
      // start a second JumpRoutine.
      waitingForJump = false;
      ++numJump;
      // Facing right (`direct` 1) with the default {10, 10} gives {-10, 10, 0}, a hop to the left.
      currentVelocity = {jumpVelocity.x * -direct, jumpVelocity.y, 0};
      break;
  }
}

void EnemyEch::Tick(LevelSession& game, float dt) {
  if (game.InReadyState()) SettleWhileReady(dt);
  if (!game.LevelRunning()) return;
  if (!died && running && character()) {
    // Gravity is applied even while sitting, so each move presses the frog down and the ground
    // test stays current. Zeroing the velocity on contact keeps the fall speed from building up.
    Fall(game.Gravity(), dt);
    character()->Move(currentVelocity * dt);
    if (character()->isGrounded()) {
      currentVelocity = {};
      // A landing passes through both states in one tick: GROUNDED restores the picture and clears
      // `jumping`, then WAITING starts the next rest.
      if (jumping) SetFrog(FrogState::GROUNDED);
      if (!waitingForJump) SetFrog(FrogState::WAITING);
    }
    if (OutsideLevel()) Remove();
  }
  CheckToRunEffectDie(dt);
}

eng::Routine EnemyEch::JumpRoutine() {
  // With `maxNumJump` 3, the pause after the third hop lasts 0.5 + 0.2 + 0.3 = 1 s instead of the
  // usual 0.5 s, and the count starts over.
  if (numJump == maxNumJump) {
    co_await eng::WaitSeconds(kLongRestSeconds);
    numJump = 0;
  }
  co_await eng::WaitSeconds(kRestSeconds);
  PlayAnim("Jump");
  co_await eng::WaitSeconds(kCrouchSeconds);
  SetPictureScale(kStretchScale);
  // The frog may have died or stopped running during the waits above, so its state is tested again
  // before it leaves the ground.
  if (running && !died && waitingForJump) SetFrog(FrogState::AIRBORNE);
}

void EnemyEch::PlayerJumpOnTop(LevelHero&) {
  if (died) return;
  // Flattened where it sat: the squash death with the sitting picture.
  SetPictureScale(kFlatScale);
  Squash("Idle");
}
