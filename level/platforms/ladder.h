// Ladder: a platform ("ladder" in this game's words) that travels along a
// path of points, falls when stepped on, or tilts like a seesaw. Its solid
// piece (LadderOb) carries the trigger that finds the hero standing on it;
// moving and falling ladders take him as the piece's child, so he rides
// without sliding. Path movements are linear tweens, paused with the game.
//
// Types: MOVE_STEP goes back and forth along its points; MOVE_STEP_LOOP goes
// round them; MOVE_FORWARD waits for the hero and then carries him once from
// the first point to the last; FALL drops after `delayToRun` once stepped on
// and comes back `delayToReturn` after the step; SEESAW tilts towards the
// side the hero stands on.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "foundation/base_behaviour.h"

template <class T>
class HandlerList;
struct GamePauseEvent;
class PlatformRider;

class Ladder : public BaseBehaviour {
  GAME_BEHAVIOUR(Ladder, BaseBehaviour)
 public:
  enum class LadderType { NON = 0, FALL = 1, MOVE_STEP = 2, MOVE_STEP_LOOP = 3, SEESAW = 4, MOVE_FORWARD = 5 };

  /// Path speed is its length (about 2.83 units/s); for FALL the falling velocity, units/s.
  eng::Vec3 velocity{2, 2, 0};
  /// Lowest falling velocity (y used), units/s.
  eng::Vec3 minVelocity{-10, -10, 0};
  float seesawRotaionSpeed = 60;  ///< seesaw tilt, degrees per second
  /// The seesaw tilts no further than this either way, degrees (it would
  /// otherwise turn over under a hero who stays on it).
  float seesawMaxAngle = 35;
  LadderType ladderType = LadderType::NON;
  eng::ObjectRef ladderOb;        ///< the solid moving piece
  int moveStepDirect = 1;         ///< +1 or -1, direction along the path
  eng::ObjectRef followLadder;    ///< another ladder set going when the hero steps on this one
  float delayToRun = 0;           ///< s after the step before falling or tilting
  float delayToFollowRun = 0;     ///< s before followLadder is started
  float delayToReturn = 2;        ///< FALL: s after the step until the ladder is back
  eng::ObjectRef animator;        ///< plays "Shake" when stepped on, "Return" when back
  bool running = false;
  std::vector<eng::Vec2> moveStepPos;  ///< path points, world positions

  static void DescribeFields(eng::FieldList<Ladder>& f);
  static void DescribeHandlers(HandlerList<Ladder>& h);

  /// For FALL the velocity becomes zero; stores the type and the path.
  void Init(LadderType type, std::vector<eng::Vec2> path);
  /// The hero stepped on the piece.
  void PlayerIn(PlatformRider* rider);
  /// The hero stands on a ladder that already runs: it carries him without
  /// starting again (a seesaw tilts under him once more).
  void MarkRider(PlatformRider* rider);
  void PlayerOut() { player_ = nullptr; }
  bool IsPlayerIn() const { return player_ != nullptr; }
  /// The piece, or this object when the template names none.
  eng::GameObject* Piece();
  /// How the hero is carried: as the piece's child for every type that moves.
  bool CarriesAsChild() const;
  /// The path point the piece heads for, -1 when it does not travel.
  int targetStep() const { return target_; }
  const eng::Tween& movement() const { return movement_; }
  /// Game time at which the hero stepped on, s.
  float timeRun() const { return timeRun_; }

  void Start() override;
  void Update() override;

 protected:
  void OnCreate() override;
  void OnDestroying() override { movement_.Kill(); }

 private:
  void Run();
  void MoveToStep(int i);
  void TickSeesaw(float dt);
  void TickFall(float dt);
  eng::Routine ReturnAfterFall();
  eng::Routine StartFollower(PlatformRider* rider);
  void EventGamePause(const GamePauseEvent& e);
  void PlayAnimation(const char* state);

  PlatformRider* player_ = nullptr;
  bool playerInLeft_ = false;
  bool fallStarted_ = false;
  float timeRun_ = 0;
  eng::Tween movement_;
  int target_ = -1;
  eng::Vec3 startPos_{};
  eng::RoutineId returnRoutine_;
};
