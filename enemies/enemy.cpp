// Enemy: creation, the first frame, activation, the per-frame work, walking,
// turning and the contacts (see the header). The deaths and rewards are in
// enemy_death.cpp.
#include "enemies/enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/bricks/base_brick.h"
#include "level/level.h"
#include "level/level_hero.h"
#include "level/level_session.h"

// Carries an enemy from creation to the contacts that kill it. OnCreate finds the components and
// marks a faulty template inert; Start, on the first frame, derives the ids from the placed
// position and lets FirstFrame set facing and speed. Once Run has woken it, Update hands each
// frame to Tick, which moves it and then checks the screen and the level bounds. `direct`,
// `currentVelocity.x` and the x scale must agree, so turning goes through ChangeDirect, which
// changes all three.
GAME_DEFINE_BEHAVIOUR(Enemy)

namespace {

/// While the ready sequence runs, walkers sink this fast onto the ground, units/s.
constexpr float kSettleSpeed = 2;
/// Row 0 of a level spans y -7..-6: nothing stands lower.
constexpr float kLevelBottomY = -7;
/// An enemy this far beyond the level's bottom or its sides has left it, units.
constexpr float kOutsideMargin = 3;

}  // namespace

void Enemy::DescribeFields(eng::FieldList<Enemy>& f) {
  f.add("id", &Enemy::id).add("x2WhenDie", &Enemy::x2WhenDie).add("ignoreStar", &Enemy::ignoreStar);
  f.add("walkVelocity", &Enemy::walkVelocity).add("followEnemyList", &Enemy::followEnemyList);
  f.add("ignoreTrap", &Enemy::ignoreTrap).add("score", &Enemy::score).add("hasStar", &Enemy::hasStar);
  f.add("starId", &Enemy::starId).add("challengeAddStarAble", &Enemy::challengeAddStarAble);
  f.add("alwayDie", &Enemy::alwayDie).add("notDieInSea", &Enemy::notDieInSea).add("animator", &Enemy::animator);
  f.add("templatePath", &Enemy::templatePath).add("running", &Enemy::running).add("died", &Enemy::died);
  f.add("runEffectDie", &Enemy::runEffectDie).add("normalScale", &Enemy::normalScale);
  f.add("currentVelocity", &Enemy::currentVelocity).add("direct", &Enemy::direct);
}

LevelSession* Enemy::session() const { return LevelSession::current; }

LevelHero* Enemy::hero() const {
  LevelSession* game = session();
  return game ? game->Hero() : nullptr;
}

float Enemy::HeroX() const {
  LevelHero* h = hero();
  return h ? h->Position().x : gameObject().position().x;
}

// One flag serves all faults, so only the first message of an enemy is logged, even if a different
// fault follows.
void Enemy::LogOnce(const std::string& what) {
  if (loggedOnce_) return;
  loggedOnce_ = true;
  eng::LogError("Enemy " + gameObject().name() + ": " + what);
}

// --- creation and the first frame ---------------------------------------------------------

void Enemy::OnCreate() {
  character_ = gameObject().GetBehaviour<eng::CharacterController>();
  box_ = gameObject().GetBehaviour<eng::BoxCollider>();
  // Without an `animator` reference the animation and picture are looked up on this object itself;
  // either may be missing, and PlayAnim then does nothing.
  eng::GameObject* animated = animator ? animator.get() : &gameObject();
  anim_ = animated->GetBehaviour<eng::SpriteAnimator>();
  picture_ = animated->GetBehaviour<eng::SpriteRenderer>();
  if (!box_) {
    LogOnce("the template has no BoxCollider; it stays inert");
    inert_ = true;
  } else if (!character_ && needsController()) {
    LogOnce("the template has no CharacterController; it stays inert");
    inert_ = true;
  }
}

void Enemy::Start() {
  // The engine places a copy after creating it, so what depends on where it
  // was placed waits for the first frame (before any contact can reach it).
  const eng::Vec3 p = gameObject().position();
  // Taken before the lift below, so the id reflects the placed position. The cast truncates:
  // (12.5, -3) gives 1250 - 30 = 1220, and so does (12, 2).
  id = static_cast<int>(p.x * 100 + p.y * 10);
  // A star given by CarryStar before the first frame keeps its own id; otherwise x 12.5 gives
  // 1012.
  if (!hasStar) starId = static_cast<int>(p.x) + 1000;
  level_ = gameObject().GetBehaviourInParent<Level>();
  if (inert_) return;
  if (liftAtStart != 0) gameObject().Translate({0, liftAtStart, 0});
  FirstFrame();
}

void Enemy::FirstFrame() {
  normalScale = gameObject().localScale();
  // Walk uses this sign, and a right-facing enemy is then turned. With scale x 1 and walking speed
  // 2, the velocity goes from 2 to -2 and the shown scale to -1.
  direct = normalScale.x > 0 ? 1 : -1;
  Walk();
  if (direct == 1) ChangeDirect(nullptr);
  ApplyFacing();
}

// --- activation, walking, turning ------------------------------------------------------------

void Enemy::Run() {
  if (died || running || inert_) return;
  // Enters AWAKE before waking the followers, so that two enemies listing each other stop at the
  // `running` test instead of calling each other endlessly.
  SetLife(EnemyLife::AWAKE);
  for (const eng::ObjectRef& ref : followEnemyList) {
    eng::GameObject* o = ref.get();
    Enemy* follower = o ? o->GetBehaviour<Enemy>() : nullptr;
    if (follower && !follower->died) follower->Run();
  }
}

void Enemy::Pause() {
  if (running) SetLife(EnemyLife::ASLEEP);
}

void Enemy::Walk() {
  if (!died) currentVelocity = {walkVelocity.x * direct, walkVelocity.y, 0};
}

void Enemy::ApplyFacing() {
  gameObject().SetLocalScale({direct * normalScale.x, normalScale.y, normalScale.z});
}

void Enemy::ChangeDirect(EnemyChangeDirect* marker) {
  if (died) return;
  if (marker) {
    const float x = gameObject().position().x, mx = marker->gameObject().position().x;
    // With a marker at x 10, an enemy going right turns at 9.8 but not at 10.2. Without this test,
    // a second contact on the way out would send it back.
    if ((direct == 1 && x > mx) || (direct == -1 && x < mx)) return;  // already leaving it
  }
  direct = -direct;
  // Mirrored rather than set again through Walk, so a changed speed and the vertical velocity
  // survive the turn.
  currentVelocity.x = -currentVelocity.x;
  ApplyFacing();
}

// `towards` must be +1 or -1. With the hero at 8 and the enemy at 5, -1 makes it face left. An
// equal x, which is also what HeroX gives when there is no hero, counts as the hero being on the
// left.
void Enemy::Face(int towards) {
  const bool heroRight = HeroX() > gameObject().position().x;
  const int wanted = (heroRight ? 1 : -1) * towards;
  if (direct != wanted) ChangeDirect(nullptr);
}

void Enemy::CarryStar(int carried) {
  hasStar = true;
  starId = carried;
}

void Enemy::CollisionBrick(BaseBrick& bumped) {
  // The inert test also protects `box_`, which is null when the template had no collider.
  if (died || inert_) return;
  const eng::GameObject& brick = bumped.gameObject();
  const auto* brickBox = brick.GetBehaviour<eng::BoxCollider>();
  const float bx = brickBox ? brickBox->bounds().center().x : brick.position().x;
  // Reach to each side of the brick's centre: a brick 1 wide at x 10 kills between 9.45 and 10.55,
  // both ends excluded. A brick without a box counts as 1 wide.
  const float halfReach = 0.55f * (brickBox ? brickBox->bounds().size().x : 1.f);
  const float cx = box_->bounds().center().x;
  if (cx > bx - halfReach && cx < bx + halfReach) {
    CheckToAddStar();
    EnemyDie(1);
    return;
  }
  const float x = gameObject().position().x;
  if ((x > bx && direct == -1) || (x < bx && direct == 1)) ChangeDirect(nullptr);
}

// --- the frame ----------------------------------------------------------------------------------

void Enemy::Update() {
  if (inert_) return;
  if (LevelSession* game = session()) Tick(*game, engine().clock().deltaTime());
}

// Settling comes before the running test because it belongs to the ready sequence. The death fall
// comes last and outside the `running` test, since a dead enemy still has to drop; it too halts
// while the level is not running.
void Enemy::Tick(LevelSession& game, float dt) {
  if (game.InReadyState() && settlesWhileReady) SettleWhileReady(dt);
  if (!game.LevelRunning()) return;
  if (!died && running) {
    Move(dt);
    if (GetScreenPos().y < 0) EnemyDieByOutScreen();
    if (OutsideLevel()) Remove();
  }
  CheckToRunEffectDie(dt);
}

void Enemy::SettleWhileReady(float dt) {
  if (character_ && character_->enabled()) character_->Move({0, -kSettleSpeed * dt, 0});
}

void Enemy::Fall(float gravity, float dt) {
  LevelSession* game = session();
  const float floor = game ? game->MinVelocityY() : LevelSession::kDefaultMinVelocityY;
  // Gravity is negative, so the larger value is the slower fall. With gravity -30, a floor of -15
  // and dt 0.02, a speed of -14.8 would become -15.4 and is held at -15.
  currentVelocity.y = std::max(currentVelocity.y + gravity * dt, floor);
}

void Enemy::Move(float dt) {
  if (!character_) return;
  if (character_->isGrounded()) {
    // Clears the fall speed gathered in the air; otherwise the next ledge would be left at that
    // speed instead of from rest.
    currentVelocity.y = 0;
  } else {
    LevelSession* game = session();
    Fall(game ? game->Gravity() : LevelSession::kDefaultGravity, dt);
  }
  character_->Move(currentVelocity * dt);
}

eng::Vec3 Enemy::GetScreenPos() const {
  const eng::Vec3 p = gameObject().position();
  const eng::Camera* cam = engine().render().mainCamera();
  // Without a camera nothing is off screen; the level's bounds still hold.
  if (!cam) return {0, 1, p.z};
  const eng::CameraView view = cam->view();
  const eng::Vec2 s = view.WorldToScreen(p.xy());
  // WorldToScreen counts y down from the top, so it is flipped: on a screen 720 high, 700 becomes
  // 20 and 730 becomes -10, which is below the screen.
  return {s.x, view.screenHeight - s.y, p.z};
}

bool Enemy::OutsideLevel() const {
  const eng::Vec3 p = gameObject().position();
  // The limit is -7 - 3 = -10. This test needs no level, while the side test is skipped for an
  // enemy without a Level among its parents.
  if (p.y < kLevelBottomY - kOutsideMargin) return true;
  return level_ && (p.x < level_->cameraXMin - kOutsideMargin || p.x > level_->cameraXMax + kOutsideMargin);
}

void Enemy::Remove() {
  // Several paths can ask for removal in one frame; only the first reaches the scene.
  if (!gameObject().destroyPending()) gameObject().scene()->Destroy(&gameObject());
}

void Enemy::PlayAnim(const std::string& name, bool /*loop*/, float speed) {
  if (!anim_) return;
  // Our kinds are all sprite-animated: the clip's looping is its own data,
  // and the rate a skeletal clip would take is given to the animator.
  if (speed > 0) anim_->speed = speed;
  anim_->Play(name);
}

// --- contacts --------------------------------------------------------------------------------------

void Enemy::OnTriggerEnter(eng::Collider& other) {
  if (inert_ || died) return;
  eng::GameObject& o = other.gameObject();
  if (!o.CompareTag(Tag::ENEMY)) return;
  LevelSession* game = session();
  if (!game || !game->LevelRunning()) return;
  Enemy* e = o.GetBehaviour<Enemy>();
  if (e && !e->died && !e->inert_) OnEnemyContact(*e);
}

// The order of the tests sets the priority from above: star power kills even an enemy that would
// split, and splitting replaces the kind's own stomp. The hero is thrown off in all three cases,
// also when the stomp hurt him. `alwayDie` matters only for touches that are not from above.
void Enemy::PlayerCollision(LevelHero& h) {
  if (died || inert_) return;
  if (h.isCollisionBottom()) {
    if (h.HasStarPower()) EnemyDie(1);
    else if (x2WhenDie) X2WhenDie();
    else PlayerJumpOnTop(h);
    h.PlayerJumpAfterCollisionEnemy();
  } else if (h.HasStarPower() || alwayDie) {
    EnemyDie(1);
  } else {
    PlayerHitByEnemy(h);
  }
}

void Enemy::PlayerHitByEnemy(LevelHero& h) { h.HitByEnemy(); }

void Enemy::HarmfulStomp(LevelHero& h) {
  if (!died) h.HitByEnemy();
}

void Enemy::X2WhenDie() {
  if (templatePath.empty()) {
    LogOnce("x2WhenDie without a templatePath to copy; it is not split");
    return;
  }
  eng::GameObject* copy = nullptr;
  try {
    // A failed copy is logged and leaves this enemy alive and unchanged; a successful one does
    // too, so afterwards there are two.
    copy = gameObject().scene()->Instantiate(templatePath, gameObject().parent());
  } catch (const std::exception& e) {
    LogOnce(std::string("cannot split: ") + e.what());
    return;
  }
  // Must be set before the copy's first frame, when Start derives its id from the position. A
  // split at (10, -6) places the copy at (12, -1).
  copy->SetPosition(gameObject().position() + eng::Vec3{2, 5, 0});
  eng::Vec3 s = gameObject().localScale();
  // Undoes the facing, because the copy's FirstFrame takes its scale as the unflipped one. An
  // enemy with normal scale 1 facing left shows -1, and the copy gets 1 again.
  if (direct == -1) s.x = -s.x;
  copy->SetLocalScale(s);
  if (Enemy* e = copy->GetBehaviour<Enemy>()) e->Run();
}
