// Player: creation and reset, the data fields, the per-frame controls
// snapshot (on-screen buttons merged with the keyboard), facing and scale,
// and collecting coins, leaves, pine cones and magnets.
#include "game/player/player.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_animator.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "progress/game_manager.h"
#include "ui/widgets/base_button.h"

// Prepares the hero and supplies the rest of the class with input and pickups. Creation caches the
// controller, box and spawn parent, and enabling runs a reset that clears leftovers and starts the
// footstep loop. On each Update with a session, keyboard and buttons are folded into controls_,
// which the play tick reads for moving, jumping and firing. Facing is held in direct and size in
// currentScale; ApplyScale joins them, so a change to either shows after that call. Pickups go to
// the session, which may be null.
GAME_DEFINE_BEHAVIOUR(Player)

void Player::DescribeFields(eng::FieldList<Player>& f) {
  // Tuning values and presentation references are listed here. Motion state such as velocity, jump
  // and direct is left out, because the code sets it while playing.
  f.add("maxVelocityX", &Player::maxVelocityX)
      .add("velocityY", &Player::velocityY)
      .add("velocityYWhenRun", &Player::velocityYWhenRun)
      .add("ratioTouchJump", &Player::ratioTouchJump)
      .add("maxFrameUpSpeedJump", &Player::maxFrameUpSpeedJump)
      .add("velocityYSwim", &Player::velocityYSwim)
      .add("accelerationUpSpeedX", &Player::accelerationUpSpeedX)
      .add("accelerationBrakeX", &Player::accelerationBrakeX)
      .add("accelerationUpSpeedXIce", &Player::accelerationUpSpeedXIce)
      .add("accelerationBrakeXIce", &Player::accelerationBrakeXIce)
      .add("bubbleReviveSpeed", &Player::bubbleReviveSpeed)
      .add("timeMagnet", &Player::timeMagnet)
      .add("animBig", &Player::animBig)
      .add("animSmall", &Player::animSmall)
      .add("colider2DSizeBig", &Player::colider2DSizeBig)
      .add("colider2DSizeSmall", &Player::colider2DSizeSmall)
      .add("colider2DSizeBigSwim", &Player::colider2DSizeBigSwim)
      .add("colider2DSizeSmallSwim", &Player::colider2DSizeSmallSwim)
      .add("collider2DPosBig", &Player::collider2DPosBig)
      .add("collider2DPosSmall", &Player::collider2DPosSmall)
      .add("collider2DPosBigSwim", &Player::collider2DPosBigSwim)
      .add("collider2DPosSmallSwim", &Player::collider2DPosSmallSwim)
      .add("fxJump", &Player::fxJump)
      .add("fxRun", &Player::fxRun)
      .add("fxBrake", &Player::fxBrake)
      .add("fxJumpInEnemy", &Player::fxJumpInEnemy)
      .add("fxJumpInEnemy2", &Player::fxJumpInEnemy2)
      .add("fxBubbleExplosive", &Player::fxBubbleExplosive)
      .add("bubbleRevive", &Player::bubbleRevive)
      .add("bubbleBox", &Player::bubbleBox)
      .add("magnetCollect", &Player::magnetCollect)
      .add("swimBubble", &Player::swimBubble)
      .add("weapon", &Player::weapon);
}

GameScene* Player::session() const { return GameManager::game; }

void Player::OnCreate() {
  controller_ = gameObject().GetBehaviour<eng::CharacterController>();
  box_ = gameObject().GetBehaviour<eng::BoxCollider>();
  if (!controller_) eng::LogError("Player: no CharacterController on " + gameObject().name());
  // Kept so that InLadder can hang the hero back here after a platform has carried him as its
  // child.
  parent_.Reset(gameObject().parent());
  normalScale = currentScale = gameObject().localScale();
  // The base scale must be positive because ApplyScale multiplies it by direct. A template with x
  // = -1.5 is stored as 1.5; left negative, it would show the hero mirrored against his facing.
  if (currentScale.x < 0) normalScale.x = currentScale.x = -currentScale.x;
  ToSmall();
  // The state already starts as IDLE, so without force this call would do nothing and the small
  // form just chosen would not play its animation.
  ChangeState(PlayerState::IDLE, true);
}

void Player::OnEnable() { ResetPlayer(); }

void Player::ResetPlayer() {
  // Comes before the footstep loop is started, or every enabling would add another loop. It also
  // ends any magnet timer, so the magnet flag and its object have to be switched off by hand
  // below.
  StopAllRoutines();
  if (controller_) controller_->SetEnabled(true);
  if (box_) box_->SetEnabled(true);
  jump.isJump = jump.isTouchJump = playing = powerUps.isMagnet = false;
  jump.numFrameUpSpeedJump = 0;
  // TickLand allows a jump in the air while this count is above zero, so a count left from earlier
  // walls would carry over into the new run.
  surroundings.numCling = 0;
  ShowObject(magnetCollect, false);
  ChangeState(PlayerState::IDLE);
  footstepRoutine_ = StartRoutine(FootstepRoutine());
}

// Builds the snapshot in a local and stores it whole at the end. Each source is OR-ed in, so key
// and button work together and opposite directions can both be held; TickHorizontal then lets
// right win.
void Player::ReadControls() {
  const eng::Input& in = engine().input();
  PlayerControls c;
  c.rightHeld = in.Held(eng::Key::Right);
  c.leftHeld = in.Held(eng::Key::Left);
  c.rightDown = in.Pressed(eng::Key::Right);
  c.leftDown = in.Pressed(eng::Key::Left);
  c.jumpHeld = in.Held(eng::Key::Up);
  c.jumpDown = in.Pressed(eng::Key::Up);
  c.jumpUp = in.Released(eng::Key::Up);
  c.fireDown = in.Pressed(eng::Key::B);
  if (GameScene* game = session()) {
    if (BaseButton* b = game->btnMoveRight) {
      c.rightHeld |= b->GetKeyPress();
      c.rightDown |= b->GetKeyDown();
    }
    if (BaseButton* b = game->btnMoveLeft) {
      c.leftHeld |= b->GetKeyPress();
      c.leftDown |= b->GetKeyDown();
    }
    if (BaseButton* b = game->btnJump) {
      c.jumpHeld |= b->GetKeyPress();
      c.jumpDown |= b->GetKeyDown();
      c.jumpUp |= b->GetKeyUp();
    }
    // Only one of the two fire buttons shows at a time: bullets left, or
    // coins to pay for a shot.
    if (game->btnFire) c.fireDown |= game->btnFire->GetKeyDown();
    if (game->btnFireForCoin) c.firePriceDown |= game->btnFireForCoin->GetKeyDown();
  }
  controls_ = c;
}

// With currentScale.x = 1.5 and direct = -1 the local x scale becomes -1.5, which mirrors the
// picture and leaves the base scale untouched.
void Player::ApplyScale() {
  gameObject().SetLocalScale({currentScale.x * static_cast<float>(direct), currentScale.y, currentScale.z});
}

// Zero counts as facing right, so direct stays 1 or -1 and can be used as a factor.
void Player::Face(int newDirect) {
  direct = newDirect < 0 ? -1 : 1;
  ApplyScale();
}

void Player::PlayFx(const eng::ObjectRef& fx) {
  if (!fx) return;
  if (auto* ps = fx->GetBehaviour<eng::ParticleSystem>()) ps->Play();
}

void Player::StopFx(const eng::ObjectRef& fx) {
  if (!fx) return;
  if (auto* ps = fx->GetBehaviour<eng::ParticleSystem>(); ps && ps->isPlaying()) ps->Stop();
}

void Player::ShowObject(const eng::ObjectRef& ref, bool show) {
  if (ref) ref->SetActive(show);
}

bool Player::isGrounded() const { return controller_ && controller_->isGrounded(); }

eng::Vec3 Player::Position() const { return gameObject().position(); }

// Without a box the result is a zero-sized rectangle at the hero's position.
eng::Aabb Player::ColliderBounds() const {
  if (box_) return box_->bounds();
  const eng::Vec2 p = gameObject().position().xy();
  return {p, p};
}

eng::Vec3 Player::GetScreenPos() const {
  const eng::Vec3 p = gameObject().position();
  eng::Camera* cam = const_cast<Player*>(this)->engine().render().mainCamera();
  if (!cam) return p;
  const eng::CameraView view = cam->view();
  const eng::Vec2 px = view.WorldToScreen(p.xy());
  // The projected y grows downwards, so it is flipped: on a screen 1080 high, a projected y of
  // 1100 gives -20, which the motion code takes as having dropped below the screen.
  return {px.x, view.screenHeight - px.y, p.z};
}

// --- collecting -----------------------------------------------------------------

void Player::EatCoin(int n) {
  PlayGameSound("COIN");
  // The sound has already played by now; with no session nothing is counted.
  if (GameScene* game = session()) {
    game->UpdateCoin(n, Constant::LogResource::ItemId::EAT_COIN_IN_GAME);
    game->CollectedCoin(n);
  }
}

void Player::EatHeart(int n) {
  if (GameScene* game = session()) game->UpdateLeaf(n, false);
}

void Player::EatPineal(int n) {
  if (GameScene* game = session()) game->UpdateBullet(n);
}

void Player::EatMagnet() {
  powerUps.isMagnet = true;
  ShowObject(magnetCollect, true);
  // Each magnet runs its own timer; the first to end switches the magnet off.
  StartRoutine(MagnetRoutine());
}

// With timeMagnet at 8, a second magnet taken 5 s after the first still ends at 8 s, when the
// first timer fires. A reset stops the wait before it finishes.
eng::Routine Player::MagnetRoutine() {
  co_await eng::WaitSeconds(timeMagnet);
  powerUps.isMagnet = false;
  ShowObject(magnetCollect, false);
}
