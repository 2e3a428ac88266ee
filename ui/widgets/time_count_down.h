// TimeCountDown: a text that counts down from a number of seconds (the level
// timer, dialog countdowns) or up from the moment it started. While it runs
// it can pulse its object's scale, fill a progress image with the time left,
// and call back once when a count-down passes zero. Time is the engine's
// scaled frame time, so pauses by time scale hold it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"

namespace eng {
class UiText;
class UiImage;
}  // namespace eng

class TimeCountDown : public eng::Behaviour {
  ENGINE_BEHAVIOUR(TimeCountDown, eng::Behaviour)
 public:
  static constexpr int RUN_DOWN = 0;
  static constexpr int RUN_UP = 1;
  /// Seconds of each half of a pulse (out to scaleTo, back to normal).
  static constexpr float kPulseHalfSeconds = 0.5f;

  /// Object with the UiImage whose fill shows timeRemain / totalTime; unset: none.
  eng::ObjectRef imgProgress;
  /// Counting; setting it false stops the count (and the pulse after its current half).
  bool running = false;
  /// Pulse scale factor while running; 1 means no pulse.
  float scaleTo = 1;
  int mode = RUN_DOWN;
  float timeRemain = 0;  ///< seconds left of a count-down
  float totalTime = 0;   ///< seconds the count-down started from
  int64_t timeStart = 0;  ///< wall-clock whole seconds (UTC) when a count-up started
  /// Called once when a count-down passes zero.
  std::function<void()> finishAction;
  /// Show the whole seconds left plus one, so the display ends at 1, not 0.
  bool countDownTo1 = false;
  /// The object's local scale at creation: the rest size of the pulse.
  eng::Vec3 normalScale{1, 1, 1};
  /// Show days, hours, minutes and seconds instead of plain seconds.
  bool clockMode = false;
  /// Object with the UiText written to; unset: the UiText on this object.
  eng::ObjectRef text2;

  static void DescribeFields(eng::FieldList<TimeCountDown>& f);

  void RunDown(float seconds, std::function<void()> finish, bool toOne);
  void RunUp();
  /// Count-up: whole seconds since timeStart; count-down: timeRemain.
  float GetRemainTime() const;
  void SetText(const std::string& text);
  void SetModeClock(bool clock) { clockMode = clock; }
  /// Writes the text for `secondsLeft` of a count-down in the current mode,
  /// without counting (a display driven by another clock uses this).
  void ShowRemain(float secondsLeft);

  /// The count-down text for `secondsLeft` (countDownTo1 and clockMode as given).
  static std::string FormatRemain(float secondsLeft, bool toOne, bool clock);
  /// A whole number of seconds as days and hours, hours and minutes, minutes
  /// and seconds, or seconds ("2Day 03h", "01h:05m", "04m:09s", "07s").
  static std::string FormatClock(int64_t seconds);

  void Awake() override;
  void Update() override;

 private:
  eng::UiText* Text() const;
  eng::UiImage* Progress() const;
  void StartPulse();
  eng::Routine PulseRoutine();
  int64_t NowSeconds() const;

  eng::RoutineId pulse_;
};
