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

#include <map>
#include <optional>

#include "engine/core/behaviour.h"
#include "game/autopilot/planner.h"

class GameScene;
class Player;

namespace autopilot {

class Autopilot : public eng::Behaviour {
  ENGINE_BEHAVIOUR(Autopilot, eng::Behaviour)
 public:
  /// Frames between two full re-plans while the current plan stays safe.
  int replanEvery = 4;
  /// How far around the hero the level is read (world units).
  float lookBehind = 3, lookAhead = 14, lookBelow = 12, lookAbove = 9;
  static void DescribeFields(eng::FieldList<Autopilot>& f);

  void LateUpdate() override;
  void OnDisable() override;

  /// Full re-plans made so far (for benchmarks).
  int replans() const { return replans_; }

 private:
  void Drive(GameScene& game, Player& hero);
  void Swim(GameScene& game, Player& hero);
  /// Taps Enter while a tutorial panel is up; true while one is.
  bool CloseTutorial();
  WorldView ReadWorld(GameScene& game, Player& hero);
  void Press(const FrameKeys& keys);

  std::optional<Plan> plan_;
  int planAge_ = 0;
  int replans_ = 0;
  /// A boss was in the last view: the next one looks further behind.
  bool fighting_ = false;
  /// Last seen centre of each hazard collider, to estimate its speed.
  std::map<const void*, eng::Vec2> lastHazardCentre_, hazardCentre_;
};

}  // namespace autopilot
