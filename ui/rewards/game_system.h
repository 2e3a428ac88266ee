// GameSystem: the lucky wheel's free-spin timer, one for the whole run of the
// app. It counts play time (the frame time, so a paused level does not count)
// down from WheelConfig.timeToNextFreeSpin; at zero it gives one free spin and
// stops until the wheel starts it again. The time left is stored every 30 s
// and when the timer goes, so a restart continues where the last run stopped
// (at most 30 s back). The wall clock plays no part: setting the device's
// clock back or forth gives no spin.
//
//   GameSystem::Instance();                // start-up: made, and counting
//   GameSystem::Instance()->RunNextFreeSpin();  // the last free spin was used
#pragma once

#include "engine/routines/routine.h"
#include "foundation/singleton.h"

class GameSystem : public Singleton<GameSystem> {
  GAME_BEHAVIOUR(GameSystem, Singleton<GameSystem>)
 public:
  /// Seconds between two stores of the time left.
  static constexpr float kStoreEverySeconds = 30;

  /// Seconds left until the next free spin.
  float timeToNextFreeSpin = 0;
  /// Counting down.
  bool runNextFreeSpin = false;

  /// Made by Instance(): starts counting (RunNextFreeSpin).
  void Init() override;
  /// Counts from the stored time left when there is one (and clears it),
  /// else from the full period.
  void RunNextFreeSpin();

  void Update() override;

 protected:
  void OnSingletonDestroy() override;

 private:
  eng::Routine StoreTimeLeft();
  void Store() const;
};
