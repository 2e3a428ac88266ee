// EnemyCaChim: the leaping fish's arcs (see the header).
#include "enemies/enemy_ca_chim.h"

#include <cmath>
#include <numbers>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyCaChim)

namespace {
/// A leap falls back under this fraction of the level's gravity.
constexpr float kLeapGravityRatio = 0.1f;
/// It dives back in within this distance of its start along x, units.
constexpr float kReentrySpread = 2;
/// Each leap's velocity is the take-off velocity times a factor in this range.
constexpr float kLeapFactorMin = 0.8f, kLeapFactorMax = 1.2f;
/// A dead fish is gone once it is this far below the screen, pixels.
constexpr float kGoneBelowScreen = -10;
}  // namespace

void EnemyCaChim::DescribeFields(eng::FieldList<EnemyCaChim>& f) {
  f.add("velocityJump", &EnemyCaChim::velocityJump).add("period", &EnemyCaChim::period);
  f.add("startPos", &EnemyCaChim::startPos).add("waitingToJump", &EnemyCaChim::waitingToJump);
}

void EnemyCaChim::FirstFrame() {
  Enemy::FirstFrame();
  startPos = gameObject().position().xy();
  currentVelocity = {};
  waitingToJump = false;
}

void EnemyCaChim::Run() {
  if (!RunAble()) return;
  Enemy::Run();
  currentVelocity = {velocityJump.x, velocityJump.y, 0};
}

void EnemyCaChim::Walk() {
  PlayAnim("Move");
  currentVelocity = {};
}

void EnemyCaChim::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning()) return;
  if (runEffectDie) FallDead(game, dt);
  else if (running && !died) Leap(game, dt);
}

void EnemyCaChim::Leap(LevelSession& game, float dt) {
  if (!waitingToJump) currentVelocity.y += game.Gravity() * kLeapGravityRatio * dt;
  if (gameObject().position().y < startPos.y) {
    const eng::Vec3 p = gameObject().position();
    gameObject().SetPosition({startPos.x + AppUtils::RandomFloat(-kReentrySpread, kReentrySpread), startPos.y, p.z});
    currentVelocity = {};
    waitingToJump = true;
    StopAllRoutines();
    StartRoutine(NextLeap());
  }
  gameObject().Translate(currentVelocity * dt);
  if (currentVelocity.x != 0 || currentVelocity.y != 0)
    gameObject().SetLocalRotation(std::atan2(currentVelocity.y, currentVelocity.x) * 180.f / std::numbers::pi_v<float>);
}

eng::Routine EnemyCaChim::NextLeap() {
  co_await eng::WaitSeconds(AppUtils::RandomFloat(0, period));
  currentVelocity = {velocityJump.x * AppUtils::RandomFloat(kLeapFactorMin, kLeapFactorMax),
                     velocityJump.y * AppUtils::RandomFloat(kLeapFactorMin, kLeapFactorMax), 0};
  waitingToJump = false;
}

void EnemyCaChim::FallDead(LevelSession& game, float dt) {
  StopAllRoutines();
  Fall(game.Gravity(), dt);
  gameObject().Translate(currentVelocity * dt);
  if (GetScreenPos().y < kGoneBelowScreen || OutsideLevel()) Remove();
}

void EnemyCaChim::PlayerJumpOnTop(LevelHero&) {
  if (died) return;
  // It drops from where it was flying, right side up, and keeps no star.
  const eng::Vec3 velocity = currentVelocity, scale = gameObject().localScale();
  const bool carried = hasStar;
  hasStar = false;
  Enemy::EnemyDie(1);
  hasStar = carried;
  gameObject().SetLocalScale(scale);
  currentVelocity = velocity;
  PlayAnim("Move");
  StopAllRoutines();
}
