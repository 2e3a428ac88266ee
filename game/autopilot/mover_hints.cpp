// The autopilot's pipe and ladder hints (see the header).
#include "game/autopilot/mover_hints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/player/player.h"
#include "level/pipes/pipe.h"
#include "level/platforms/ladder.h"
#include "level/platforms/ladder_ob.h"

namespace autopilot {

namespace {

/// A pipe is taken when its exit lies at least this far to the right (units).
constexpr float kMinShortcut = 3;
/// The hint starts this far before the pipe's middle, and holds until this
/// far past it (units).
constexpr float kReachBefore = 4.5f, kReachAfter = 1.2f;
/// The mouth may be this far above or below the hero's feet (units).
constexpr float kReachUp = 4.5f, kReachDown = 1.5f;
/// A pipe whose exit is this close to a star leads into its room, and is
/// looked for this far from the hero (units).
constexpr float kRoomReach = 6, kPipeSight = 24;
/// Close enough to the middle of the mouth to stop steering (units).
constexpr float kCentreTolerance = 0.25f;

const Pipe* ShortcutAhead(const Player& hero, float feet, const Pipe* wanted) {
  const float x = hero.gameObject().position().x;
  const Pipe* best = nullptr;
  hero.engine().activeScene().ForEach([&](eng::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    const auto* pipe = o.GetBehaviour<Pipe>();
    if (!pipe || !pipe->Open()) return;
    const Pipe* exit = pipe->Exit();
    const eng::Vec3 mouth = o.position();
    if (!exit || (pipe != wanted && exit->gameObject().position().x < mouth.x + kMinShortcut)) return;
    if (x < mouth.x - kReachBefore || x > mouth.x + kReachAfter) return;
    if (mouth.y > feet + kReachUp || mouth.y < feet - kReachDown) return;
    if (!best || mouth.x < best->gameObject().position().x) best = pipe;
  });
  return best;
}

/// A ladder on the move whose route starts this close ahead of the hero
/// (units) takes over from the planner, which sees its piece standing still:
/// he walks up to the edge, or waits on the piece he rides, until the next
/// piece comes alongside at his feet's height.
constexpr float kBoardingReach = 4, kRidingReach = 6.5f;
/// The piece may be boarded when its near end is this close (units) and its
/// top this close to his feet.
constexpr float kBoardAhead = 1.6f, kBoardBehind = 1.0f, kBoardLevel = 0.6f;
/// A piece this far above his feet on its way down is hopped onto (units).
constexpr float kHopReach = 1.2f;
/// A route narrower than this (units) only goes up and down.
constexpr float kLiftWidth = 0.5f;
/// Walking up to a route, he stops this far before its first point (units).
constexpr float kEdgeStop = 1.8f;

/// Keys while a moving ladder lies just ahead, or nullopt when the planner
/// may drive (or there is none).
std::optional<FrameKeys> ApproachLadder(Player& hero, float feet) {
  const bool riding = hero.surroundings.inLadder;
  const bool grounded = hero.isGrounded();
  const float x = hero.gameObject().position().x;
  std::optional<FrameKeys> keys;
  float nearest = 1e9f;
  hero.engine().activeScene().ForEach([&](eng::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    auto* ladder = o.GetBehaviour<Ladder>();
    if (!ladder || !ladder->running || ladder->moveStepPos.size() < 2) return;
    using T = Ladder::LadderType;
    if (ladder->ladderType != T::MOVE_STEP && ladder->ladderType != T::MOVE_STEP_LOOP) return;
    eng::GameObject* piece = ladder->Piece();
    if (riding && hero.gameObject().parent() == piece) return;
    float start = ladder->moveStepPos[0].x, end = start;
    for (const eng::Vec2& p : ladder->moveStepPos) {
      start = std::min(start, p.x);
      end = std::max(end, p.x);
    }
    // A lift going only up and down is boarded by the planner, which
    // follows its route.
    if (end - start < kLiftWidth) return;
    const bool over = !riding && x >= start - 1 && x <= end + 1;
    const bool ahead = start >= x && start <= x + (riding ? kRidingReach : kBoardingReach);
    if ((!over && !ahead) || start > nearest) return;
    nearest = start;
    const float px = piece->position().x;
    if (!grounded) {
      // In the air after a take-off from the near edge, over a piece a
      // little below or beside his feet: come down on it, rising as long as he can.
      const float below = feet - piece->position().y;
      if (!over || riding || x > start + 1 || below < -0.5f || below > 2.5f) return;
      keys = FrameKeys{x < px - 0.2f, x > px + 0.2f, hero.velocity.y > 0};
      return;
    }
    const auto* solid = piece->GetBehaviour<eng::BoxCollider>();
    const float nearEnd = solid ? solid->bounds().min.x : px - 1;
    const float reachAhead = riding ? start - x : kBoardAhead;
    const bool close = nearEnd <= x + reachAhead + 0.5f && nearEnd >= x - kBoardBehind - 0.6f;
    // Level with his feet, or a little above them and on its way down: he
    // jumps and comes down on it (a one-way piece rising into his feet
    // would pass through him).
    const int target = ladder->targetStep();
    const bool descending = target >= 0 && ladder->moveStepPos[target].y < piece->position().y - 0.01f;
    const float above = piece->position().y - feet;
    const bool level = std::fabs(above) <= 0.15f || (above > 0 && above < kHopReach && descending);
    // A jump just begun is held for its full lift.
    const bool lifting = hero.velocity.y > 0;
    if (close && level && riding) keys.reset();
    else if (close && level) keys = FrameKeys{x < px - 0.3f, false, above > 0.15f || lifting};
    else keys = FrameKeys{!riding && x < start - kEdgeStop, false, lifting && over};
  });
  return keys;
}

}  // namespace

std::optional<Route> RouteOf(const LadderOb* piece, size_t solid) {
  Ladder* ladder = piece ? piece->GetLadder() : nullptr;
  if (!ladder || !ladder->running || ladder->targetStep() < 0 || ladder->moveStepPos.size() < 2) return std::nullopt;
  using T = Ladder::LadderType;
  Route r;
  switch (ladder->ladderType) {
    case T::MOVE_STEP: r.kind = Route::Kind::BackAndForth; break;
    case T::MOVE_STEP_LOOP: r.kind = Route::Kind::Loop; break;
    case T::MOVE_FORWARD: r.kind = Route::Kind::Once; break;
    default: return std::nullopt;
  }
  if (static_cast<size_t>(ladder->targetStep()) >= ladder->moveStepPos.size()) return std::nullopt;
  r.solid = solid;
  r.points = ladder->moveStepPos;
  const eng::Vec3 at = ladder->Piece()->position();
  r.at = {at.x, at.y};
  r.target = ladder->targetStep();
  r.direct = ladder->moveStepDirect;
  r.speed = ladder->velocity.Length();
  // Where the leg under way began, from how far its movement has run.
  const eng::Tween& leg = ladder->movement();
  r.legElapsed = leg.Elapsed();
  r.legDuration = leg.Duration();
  const eng::Vec2 to = r.points[static_cast<size_t>(r.target)];
  const float done = r.legDuration > 0 ? static_cast<float>(r.legElapsed) / r.legDuration : 1;
  r.legFrom = done < 0.999f ? (r.at - to * done) * (1 / (1 - done)) : r.at;
  return r;
}

const Pipe* PipeTowards(const Player& hero, const eng::Aabb& star) {
  const eng::Vec2 at = hero.gameObject().position().xy();
  const eng::Vec2 goal = star.center();
  const auto distance = [](eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const Pipe* best = nullptr;
  float nearest = kPipeSight;
  hero.engine().activeScene().ForEach([&](eng::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    const auto* pipe = o.GetBehaviour<Pipe>();
    if (!pipe || !pipe->Open()) return;
    const Pipe* exit = pipe->Exit();
    if (!exit) return;
    const float fromExit = distance(exit->gameObject().position().xy(), goal);
    if (fromExit > kRoomReach || distance(at, goal) < fromExit + 1) return;
    const float away = distance(at, o.position().xy());
    if (away < nearest) {
      nearest = away;
      best = pipe;
    }
  });
  return best;
}

std::optional<FrameKeys> MoverHint(Player& hero, const Pipe* wanted) {
  eng::Input& in = hero.engine().input();
  if (hero.state == Player::PlayerState::JOIN_PIPE) {
    in.InjectKey(eng::Key::Down, false);
    return FrameKeys{};
  }
  if (!hero.box()) return std::nullopt;
  const float feet = hero.box()->bounds().min.y;
  const Pipe* pipe = ShortcutAhead(hero, feet, wanted);
  if (!pipe) {
    in.InjectKey(eng::Key::Down, false);
    std::optional<FrameKeys> keys = ApproachLadder(hero, feet);
    // A hop up onto a piece a little above the feet: a tap, as a held key jumps once.
    if (keys && keys->jump && hero.isGrounded() && hero.velocity.y <= 0 && in.Held(eng::Key::Up)) keys->jump = false;
    return keys;
  }
  const eng::Vec3 mouth = pipe->gameObject().position();
  const float dx = mouth.x - hero.gameObject().position().x;
  FrameKeys k;
  if (pipe->playerInPipe && hero.isGrounded() && feet >= mouth.y - 0.05f) {
    // On the mouth: a tap of Down, released the next frame.
    in.InjectKey(eng::Key::Down, !in.Held(eng::Key::Down));
    return k;
  }
  in.InjectKey(eng::Key::Down, false);
  // Up first when the mouth is above the feet, then across to its middle.
  const bool below = feet < mouth.y + 0.1f;
  if (below && hero.isGrounded() && std::fabs(dx) < 2.5f) k.jump = true;
  if (below && !hero.isGrounded() && hero.velocity.y > 0) k.jump = true;
  if (dx > kCentreTolerance) k.right = true;
  else if (dx < -kCentreTolerance) k.left = true;
  // Do not run up the mouth's side before the hero is high enough.
  if (below && !hero.isGrounded() && feet < mouth.y - 0.2f && std::fabs(dx) < 1.3f) k.right = k.left = false;
  return k;
}

}  // namespace autopilot
