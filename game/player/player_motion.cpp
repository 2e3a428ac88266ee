// Player motion: the per-frame velocity by session state (run-up and braking
// added per frame, jumps, cling walls, water strokes, gravity and limits from
// the session), the hold-to-jump lift per physics step, the flag and castle
// motions, scripted-action zones and the footstep sounds.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/app_utils.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "game/player/weapon.h"
#include "game/session_dialogs.h"
#include "progress/game_manager.h"
#include "ui/widgets/base_button.h"

namespace {

/// Left edge of the level: walking left stops below this x (world units).
constexpr float kLevelLeftEdgeX = 0.6f;
/// A wall jump starts at this fraction of the jump speed.
constexpr float kWallJumpRatio = 0.6f;
/// In water while standing, a held direction moves at this fraction of top speed.
constexpr float kSeaWalkRatio = 0.5f;
/// Off the ground in water for longer than this, the hero swims (ms).
constexpr int64_t kSwimAfterMs = 100;
/// The flagpole slide: gravity factors and the floor on the fall speed.
constexpr float kFlagSlideSeaGravityRatio = 0.3f;
constexpr float kFlagSlideGravityRatio = 0.2f;
// Scales the session's lower bound on vertical velocity: a bound of -10 becomes -3 on the pole.
constexpr float kFlagSlideMinVelocityRatio = 0.3f;
/// How fast the sliding hero is pulled onto the pole (interpolation per second).
constexpr float kFlagSlidePullRate = 10;
/// Step back from the pole on landing (units).
constexpr float kFlagLandStepBack = 0.5f;
/// Footstep intervals on land and in water (s).
constexpr float kFootstepLand = 0.3f;
constexpr float kFootstepSea = 0.5f;

}  // namespace

// Controls are read before the dispatch, so everything in the frame works from one snapshot. While
// paused or generating the map the snapshot is still refreshed, but the hero is not moved.
void Player::Update() {
  GameScene* game = session();
  if (!game) return;
  ReadControls();
  const float dt = engine().clock().deltaTime();
  switch (game->state) {
    case GameState::PLAY: TickPlay(dt); break;
    case GameState::READY: TickReady(dt); break;
    case GameState::WIN: TickWin(dt); break;
    case GameState::GAME_OVER: TickGameOver(dt); break;
    case GameState::PAUSE:
    case GameState::GEN_MAP: break;
  }
}

// The order matters: velocity is worked out first, the controller moves by it, and AfterMove then
// reads what the move touched. Firing comes after that, so a shot leaves in the direction this
// frame's controls chose.
void Player::TickPlay(float dt) {
  if (state == PlayerState::DIE || state == PlayerState::JOIN_PIPE || state == PlayerState::IN_REVIVE) return;
  if (surroundings.numPlayerActionRun > 0) return;  // the zone moves the player
  const bool grounded = isGrounded();
  if (controls_.rightDown || controls_.leftDown) {
    playing = true;
    if (grounded) ChangeState(PlayerState::RUN);
  }
  TickHorizontal();
  if (surroundings.inSea) TickSea(dt);
  else TickLand(dt);
  // Move takes a distance, not a speed: 5 units/s over a 0.02 s frame is 0.1 units.
  if (controller_) controller_->Move(velocity * dt);
  AfterMove();
  if (controls_.fireDown) FireClick();
  if (controls_.firePriceDown) FirePriceClick();
  // A negative y means the hero has fallen below the bottom of the screen, which costs him the
  // attempt even if he touched nothing.
  if (GetScreenPos().y < 0) session()->PlayerDie(false);
}

// The steps are per frame and not scaled by the frame time. With the defaults, a start from rest
// reaches 5 in five frames, while turning from -5 to the right takes ten frames of 0.5 to reach
// zero and five more to reach 5.
void Player::TickHorizontal() {
  const float runUp = surroundings.inIce ? accelerationUpSpeedXIce : accelerationUpSpeedX;
  const float brake = surroundings.inIce ? accelerationBrakeXIce : accelerationBrakeX;
  const bool grounded = isGrounded();
  float v = velocity.x;
  if (controls_.rightHeld) {
    v += v < 0 ? brake : runUp;
    v = std::min(v, maxVelocityX);
    // Standing in water there is no run-up: the speed is set outright, 2.5 for a top speed of 5.
    if (surroundings.inSea && grounded) v = maxVelocityX * kSeaWalkRatio;
    if (direct == -1) Face(1);
  } else if (controls_.leftHeld) {
    // At the edge only the speed is cancelled; the hero still turns left below.
    if (gameObject().position().x < kLevelLeftEdgeX) {
      v = 0;
      if (grounded) ChangeState(PlayerState::IDLE);
    } else {
      v -= v < 0 ? runUp : brake;
      v = std::max(v, -maxVelocityX);
      if (surroundings.inSea && grounded) v = -maxVelocityX * kSeaWalkRatio;
    }
    if (direct == 1) Face(-1);
  } else if (direct == -1) {
    // With no direction held, the facing decides which way to brake. Stopping at zero prevents an
    // overshoot: facing left, -0.3 + 0.5 would be 0.2 and push him to the right.
    v += brake;
    if (v > 0) v = 0;
  } else {
    v -= brake;
    if (v < 0) v = 0;
  }
  velocity.x = v;
}

void Player::TickSea(float dt) {
  GameScene& game = *session();
  if (controls_.jumpHeld) {
    // In water isTouchJump marks a press whose sound has been played, so holding the button sounds
    // once and the next press plays the next of the three.
    if (!jump.isTouchJump) {
      static const char* const kSwimSounds[] = {"PLAYER_SWIM", "PLAYER_SWIM2", "PLAYER_SWIM3"};
      PlayGameSound(kSwimSounds[indexRunSoundSwim % 3]);
      ++indexRunSoundSwim;
    }
    jump.isTouchJump = true;
    jump.isFall = false;
    // Set again on every frame the button is held, so the hero keeps rising until release instead
    // of getting a single push.
    velocity.y = surroundings.inHeadSea ? velocityY : velocityYSwim;
  }
  if (controls_.jumpUp) jump.isTouchJump = false;
  velocity.y = std::max(velocity.y + game.gravitySea * dt, game.minVelocityYSwin);
  if (!isGrounded() && AppUtils::CurrentTimeMiliseconds() - jump.lastTimeInGround > kSwimAfterMs)
    ChangeState(PlayerState::SWIM);
}

void Player::TickLand(float dt) {
  GameScene& game = *session();
  const bool grounded = isGrounded();
  // The press counts on the ground or while at least one cling wall is registered, which is what
  // makes wall jumps possible.
  if (controls_.jumpDown && (grounded || surroundings.numCling > 0)) {
    ChangeState(PlayerState::JUMP, StateCause::TAKE_OFF);
    // Read after the state change, so that the take-off actions run before the jump speed is used.
    velocity.y = jump.jumpVelocityY;
    const auto& touched = controller_->collisionState;
    // A jump speed of 8 becomes 4.8 off a wall. The touched sides come from the previous move,
    // since this frame's move has not happened yet.
    if (!grounded && (touched.left || touched.right)) velocity.y = jump.jumpVelocityY * kWallJumpRatio;
  }
  // One gravity is chosen per frame: a held jump comes first, then plain gravity when grounded or
  // away from walls, and last the cling case in the air at a wall.
  float g = game.gravity;
  if (jump.isTouchJump) {
    g = game.gravityTouchJump;
  } else if (surroundings.numCling <= 0 || grounded) {
    // Handles letting go of a wall: without it the hero would stay in CLING after the last wall
    // contact ended.
    if (state == PlayerState::CLING) ChangeState(grounded ? PlayerState::IDLE : PlayerState::JUMP);
  } else {
    const bool facingWall = direct == (surroundings.clingInLeft ? -1 : 1);
    ChangeState(facingWall ? PlayerState::CLING : PlayerState::JUMP);
    // The wall's own gravity applies only on the way down; a hero still rising beside it slows
    // under normal gravity.
    g = velocity.y < 0 ? game.gravityClingWall : game.gravity;
  }
  velocity.y = std::max(velocity.y + g * dt, game.minVelocityY);
}

void Player::AfterMove() {
  const int64_t now = AppUtils::CurrentTimeMiliseconds();
  if (isGrounded()) {
    jump.lastPosYInGround = gameObject().position().y;
    if (jump.isFall) {
      // Ends the fall and stamps the landing time, from which isCollisionBottom allows a stomp for
      // a short while after touchdown.
      jump.isFall = false;
      jump.lastTimeInGround = now;
    }
    if (jump.isJump) {
      jump.isJump = false;
      PlayFx(fxJump);  // landing dust
    }
    // Gravity is added on every frame, standing included. Without this the fall speed would build
    // up on the ground and be released when the hero walks off a ledge.
    if (velocity.y < 0) velocity.y = 0;
    // The final word on the ground state each frame: a press that chose RUN earlier ends as IDLE
    // here if the speed is zero.
    ChangeState(velocity.x != 0 ? PlayerState::RUN : PlayerState::IDLE);
  } else {
    StopFx(fxRun);
  }
  // Tested after the ground block, so a landing, which has just zeroed the speed, does not start a
  // new fall. The time is stamped once per fall, and isCollisionTop measures from it.
  if (velocity.y < 0 && !jump.isFall) {
    jump.isFall = true;
    jump.timeStartFall = now;
  }
  if (controller_ && controller_->collisionState.above) {
    // In water the flag must survive a bump overhead: clearing it while the button is held would
    // play the stroke sound again on the next frame.
    if (!surroundings.inSea) jump.isTouchJump = false;
    velocity.y = 0;
  }
}

void Player::FireClick() {
  // Counted before any test, so refused shots are included.
  ++fireRequests_;
  GameScene* game = session();
  // UseBullet stands last because the tests stop at the first that fails: a press outside play or
  // without bullet mode never reaches it.
  if (!game || game->state != GameState::PLAY || !powerUps.isBullet || !game->UseBullet()) return;
  FireWeapon();
}

void Player::FirePriceClick() {
  ++fireRequests_;
  GameScene* game = session();
  if (!game || game->state != GameState::PLAY) return;
  // Having exactly the price is enough: at a price of 10, nine coins bring the toast and ten fire.
  // Bullet mode is not required here.
  if (GameManager::me.coin < game->coinFire) {
    if (SessionDialogs::current) SessionDialogs::current->ToastTerm("not_enough_coin");
    return;
  }
  game->UpdateCoin(-game->coinFire, "FirePrice");
  FireWeapon();
}

void Player::FireWeapon() {
  PlayGameSound("PLAYER_SHOOT");
  Weapon* gun = weapon ? weapon->GetBehaviour<Weapon>() : nullptr;
  if (!gun) return;
  gun->Fire(direct, gameObject().parent());
}

// Runs per physics step, so the length of a held lift does not depend on the frame rate. Water is
// excluded because TickSea uses isTouchJump for its strokes.
void Player::FixedUpdate() {
  GameScene* game = session();
  if (!game || !game->IsPlaying() || state == PlayerState::JOIN_PIPE || surroundings.inSea || !jump.isTouchJump) return;
  // Counting from 0 with a maximum of 30, steps 0 to 30 lift, which makes 31, and the next one
  // ends the hold.
  if (jump.numFrameUpSpeedJump > maxFrameUpSpeedJump) {
    jump.isTouchJump = false;
  } else {
    ++jump.numFrameUpSpeedJump;
    const float lift = jump.jumpVelocityY / ratioTouchJump;
    // Only raises the speed, never lowers it. A jump at 12 with ratio 1.5 slows freely down to 8
    // and is then kept there while the hold lasts.
    if (velocity.y < lift) velocity.y = lift;
  }
  // Releases are read as latched for the step: one in a frame without a step
  // still ends the lift here. A release followed by a new hold (a fresh
  // press before this step, possible on fast screens) is not the end of it.
  const eng::Input& in = engine().input();
  bool released = in.ReleasedSinceStep(eng::Key::Up);
  bool held = in.Held(eng::Key::Up);
  if (const BaseButton* b = game->btnJump) {
    released |= b->ReleasedSinceStep();
    held |= b->GetKeyPress();
  }
  // Key and button count together: letting go of one while the other is still down keeps the lift.
  if (released && !held) jump.isTouchJump = false;
}

// Applies gravity without reading the controls, so the hero can settle on the ground before play.
// The run to the castle uses it too, carried along by the velocity.x already set.
void Player::TickReady(float dt) {
  GameScene& game = *session();
  velocity.y = std::max(velocity.y + game.gravity * dt, game.minVelocityY);
  if (controller_ && controller_->enabled()) controller_->Move(velocity * dt);
}

void Player::TickWin(float dt) {
  GameScene& game = *session();
  switch (state) {
    case PlayerState::FALL_IN_FLAG: {
      const float g =
          surroundings.inSea ? game.gravitySea * kFlagSlideSeaGravityRatio : game.gravity * kFlagSlideGravityRatio;
      velocity.y = std::max(velocity.y + g * dt, game.minVelocityY * kFlagSlideMinVelocityRatio);
      if (controller_) controller_->Move(velocity * dt);
      if (const eng::GameObject* flagObject = game.FlagObject()) {
        eng::Vec3 p = gameObject().position();
        const float flagX = flagObject->position().x;
        // At 0.02 s per frame this closes a fifth of the remaining gap. The cap of 1 matters for
        // frames longer than 0.1 s, which would otherwise throw him past the pole.
        p.x += (flagX - p.x) * std::min(1.f, kFlagSlidePullRate * dt);
        gameObject().SetPosition(p);
      }
      // Dropping below the screen also ends the slide, so a pole with no ground beneath it cannot
      // hold up the win sequence.
      if (isGrounded() || GetScreenPos().y < 0) LandedAtFlagBottom();
      break;
    }
    case PlayerState::JUMP_FROM_FLAG: {
      const float g = surroundings.inSea ? game.gravitySea : game.gravity;
      velocity.y = std::max(velocity.y + g * dt, game.minVelocityY);
      if (controller_) controller_->Move(velocity * dt);
      // The speed test keeps a hero who is still moving upwards from being taken as landed while
      // he touches the ground.
      if (isGrounded() && velocity.y <= 0) {
        ChangeState(PlayerState::FINISH);
        velocity = {};
        game.CameraZoomInWin();
      }
      break;
    }
    case PlayerState::RUN_TO_CASTLE: {
      TickReady(dt);
      if (eng::Camera* cam = engine().render().mainCamera()) {
        const eng::CameraView view = cam->view();
        // Waits until he is a full unit past the right edge: with the view centred at 10 and a
        // half width of 8, he turns idle beyond x = 19.
        if (gameObject().position().x > view.center.x + view.halfWidth() + 1) ChangeState(PlayerState::IDLE);
      }
      break;
    }
    default: break;
  }
}

void Player::LandedAtFlagBottom() {
  // Needs the slide speed, so it must come before velocity.y is cleared below.
  session()->FlagFreeWaving(velocity.y);
  // Leaving FALL_IN_FLAG also stops TickWin from running this landing again on the next frame.
  ChangeState(PlayerState::IDLE, StateCause::FLAG_BOTTOM);
  gameObject().Translate({-kFlagLandStepBack, 0, 0});
  velocity.y = 0;
  flagRoutine_ = StartRoutine(JumpFromFlagRoutine());
}

void Player::TickGameOver(float dt) {
  if (state != PlayerState::FALL_WHEN_DIE) return;
  velocity.y += session()->gravity * dt;
  gameObject().Translate(velocity * dt);  // the dead hero falls through everything
}

// --- scripted-action zones ----------------------------------------------------------

void Player::PlayerAction(PlayerActionType type, float forceJump) {
  // A count rather than a flag, because zones may overlap: TickPlay stays off until every zone
  // entered has been finished.
  ++surroundings.numPlayerActionRun;
  switch (type) {
    case PlayerActionType::RUN: ChangeState(PlayerState::RUN); break;
    case PlayerActionType::JUMP:
      ChangeState(PlayerState::JUMP);
      // With velocityY at 8, a forceJump of 1.5 starts the jump at 12.
      velocity.y = velocityY * forceJump;
      break;
    case PlayerActionType::MOVE_RIGHT: velocity.x = maxVelocityX; break;
    case PlayerActionType::MOVE_LEFT: velocity.x = -maxVelocityX; break;
  }
  if (GameScene* game = session(); game && game->viewButton) game->viewButton->SetActive(false);
}

void Player::PlayerUpdateAction(PlayerActionType type) {
  GameScene* game = session();
  if (!game) return;
  const float dt = engine().clock().deltaTime();
  switch (type) {
    case PlayerActionType::RUN:
      velocity.x = maxVelocityX;
      // RUN goes on into the gravity step, so it falls while running; JUMP enters there directly
      // and keeps the horizontal speed it had.
      [[fallthrough]];
    case PlayerActionType::JUMP:
      velocity.y += game->gravity * dt;
      break;
    case PlayerActionType::MOVE_RIGHT: velocity.x = maxVelocityX; break;
    case PlayerActionType::MOVE_LEFT: velocity.x = -maxVelocityX; break;
  }
  if (controller_) controller_->Move(velocity * dt);
}

void Player::PlayerFinishAction(PlayerActionType type) {
  // The count before the decrease tells whether this was the last zone. Going from 2 to 1 keeps
  // the buttons hidden, 1 to 0 shows them, and a call at 0 changes neither count nor buttons.
  const int before = surroundings.numPlayerActionRun;
  surroundings.numPlayerActionRun = std::max(0, surroundings.numPlayerActionRun - 1);
  if (type != PlayerActionType::JUMP) velocity.x = 0;
  if (before == 1)
    if (GameScene* game = session(); game && game->viewButton) game->viewButton->SetActive(true);
}

// --- footsteps -------------------------------------------------------------------------

eng::Routine Player::FootstepRoutine() {
  for (;;) {
    // The interval is picked when each wait begins, so entering or leaving water changes the pace
    // from the following step.
    co_await eng::WaitSeconds(surroundings.inSea ? kFootstepSea : kFootstepLand);
    // RUN gives footsteps in water as well; only the run to the castle switches to the swimming
    // sound there.
    const bool walking = state == PlayerState::RUN || (state == PlayerState::RUN_TO_CASTLE && !surroundings.inSea);
    if (walking) {
      PlayGameSound(indexRunSoundWalk % 2 == 0 ? "PLAYER_FOOT_LEFT" : "PLAYER_FOOT_RIGHT");
      ++indexRunSoundWalk;
    } else if (state == PlayerState::RUN_TO_CASTLE) {
      PlayGameMusic("PLAYER_SWIM");
    }
  }
}
