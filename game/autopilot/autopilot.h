// Autopilot: a built-in player for demos, benchmarks and level checks. Each
// frame, after everything has moved, it looks at the level around the hero
// (the terrain boxes the hero collides with, hazards and enemies by tag or
// behaviour, the flag), picks a plan with the look-ahead of planner.h and
// presses that plan's keys for the next frame through the engine's input
// injection, exactly as a player's keys would arrive, so a recording of an
// autopilot run replays to the same end. In water it swims towards the far
// side near the surface; when a tutorial panel pauses the game it taps a key
// to close it. It only plays while the session is in PLAY.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/autopilot/planner.h"

class Enemy;
class EnemyRua;
class LadderOb;
class Trampoline;
class GameScene;
class Player;
class WaterColumn;

namespace autopilot {

class Autopilot : public eng::Behaviour {
  ENGINE_BEHAVIOUR(Autopilot, eng::Behaviour)
 public:
  /// What it plays for: the flag by the quickest way, or first every star
  /// of the level it can reach.
  enum class Goal { Finish, Stars };
  Goal goal = Goal::Finish;
  /// A star it has gone for this long (s) without getting it is given up.
  float giveUpStarAfter = 12;
  /// Frames between two full re-plans while the current plan stays safe.
  int replanEvery = 8;
  /// How far around the hero the level is read (world units).
  float lookBehind = 3, lookAhead = 14, lookBelow = 12, lookAbove = 9;
  static void DescribeFields(eng::FieldList<Autopilot>& f);

  void LateUpdate() override;
  void OnDisable() override;

  /// Full re-plans made so far (for benchmarks).
  int replans() const { return replans_; }

 private:
  /// Plans and presses; `target` is what to fetch first, if anything.
  void Drive(GameScene& game, Player& hero, const std::optional<eng::Aabb>& target);
  void Swim(GameScene& game, Player& hero);
  /// Taps Enter while a tutorial panel is up; true while one is.
  bool CloseTutorial();
  /// Finds the tutorial objects and the stars of the scene again when the
  /// level changed.
  void ListTutorials();
  /// The box of the star to fetch next, if any.
  std::optional<eng::Aabb> NextStar(const GameScene& game, const Player& hero);
  WorldView ReadWorld(GameScene& game, Player& hero);
  void Press(const FrameKeys& keys);

  std::optional<Plan> plan_;
  int planAge_ = 0;
  int replans_ = 0;
  /// A boss was in the last view: the next one looks further behind.
  bool fighting_ = false;
  /// What the behaviours of one object make it, found once: the look-up
  /// by type is the dear part of reading the world, and objects seldom
  /// gain behaviours. A new life or a new behaviour finds it again.
  struct Kind {
    std::weak_ptr<char> life;
    size_t behaviours = 0;
    const WaterColumn* spout = nullptr;
    const Enemy* enemy = nullptr;
    const EnemyRua* turtle = nullptr;
    const LadderOb* piece = nullptr;
    const Trampoline* spring = nullptr;
    bool hurting = false;  ///< carries a hazard behaviour without a hurting tag
  };
  const Kind& KindOf(const eng::GameObject& o);
  bool IsHazard(const eng::GameObject& o);
  std::unordered_map<const eng::GameObject*, Kind> kinds_;

  /// Last seen centre of each hazard collider, to estimate its speed (a
  /// handful each frame: a flat list keeps its room from frame to frame).
  struct Seen {
    const void* what;
    eng::Vec2 centre, velocity;
  };
  std::vector<Seen> lastHazardCentre_, hazardCentre_;

  /// The tutorial objects of the current level, and what they were found for.
  std::vector<eng::ObjectHandle> tutorials_;
  const void* tutorialsScene_ = nullptr;
  const void* tutorialsLevel_ = nullptr;
  std::vector<eng::ObjectHandle> stars_;
  /// The star gone for, since when (game clock, s), and those given up.
  const void* targetStar_ = nullptr;
  double targetSince_ = 0;
  std::vector<const void*> givenUp_;
  /// The furthest right the hero has come, and since when (game clock, s)
  /// he has been riding pieces without getting further.
  float furthestX_ = -1e9f;
  double furthestSince_ = 0;
};

}  // namespace autopilot
