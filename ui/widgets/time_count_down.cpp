// TimeCountDown: counting, text formats, the pulse and the progress fill.
#include "ui/widgets/time_count_down.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

// Counts time and shows it as text, with an optional progress fill and scale pulse. RunDown and
// RunUp set the mode and starting values, then Update does the work each frame: a count-down
// subtracts frame time from timeRemain, while a count-up recomputes the difference between the
// wall clock and timeStart. Both modes share the running flag, which gates Update and the pulse
// routine alike.
ENGINE_DEFINE_BEHAVIOUR(TimeCountDown)

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// Both arguments are always passed; a format with one conversion ignores the second. Output is cut
// at 47 characters.
std::string Printf(const char* format, long long a, long long b) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

}  // namespace

void TimeCountDown::DescribeFields(eng::FieldList<TimeCountDown>& f) {
  f.add("imgProgress", &TimeCountDown::imgProgress)
      .add("running", &TimeCountDown::running)
      .add("scaleTo", &TimeCountDown::scaleTo)
      .add("mode", &TimeCountDown::mode)
      .add("timeRemain", &TimeCountDown::timeRemain)
      .add("totalTime", &TimeCountDown::totalTime)
      .add("timeStart", &TimeCountDown::timeStart)
      .add("countDownTo1", &TimeCountDown::countDownTo1)
      .add("clockMode", &TimeCountDown::clockMode)
      .add("text2", &TimeCountDown::text2);
}

void TimeCountDown::Awake() { normalScale = gameObject().localScale(); }

// A set text2 wins outright: if that object has no UiText the result is null, with no fallback to
// this object.
eng::UiText* TimeCountDown::Text() const {
  if (text2) return text2->GetBehaviour<eng::UiText>();
  return gameObject().GetBehaviour<eng::UiText>();
}

eng::UiImage* TimeCountDown::Progress() const {
  return imgProgress ? imgProgress->GetBehaviour<eng::UiImage>() : nullptr;
}

int64_t TimeCountDown::NowSeconds() const { return engine().clock().wallMs() / 1000; }

void TimeCountDown::RunDown(float seconds, std::function<void()> finish, bool toOne) {
  mode = RUN_DOWN;
  timeRemain = totalTime = seconds;
  finishAction = std::move(finish);
  countDownTo1 = toOne;
  // Set before StartPulse because the pulse loop tests it.
  running = true;
  StartPulse();
  if (eng::UiImage* img = Progress()) img->fillAmount = 1;
}

void TimeCountDown::RunUp() {
  mode = RUN_UP;
  timeStart = NowSeconds();
  SetText(Printf("00:%02lld", 0, 0));
  running = true;
  StartPulse();
}

float TimeCountDown::GetRemainTime() const {
  if (mode == RUN_UP) return static_cast<float>(NowSeconds() - timeStart);
  return timeRemain;
}

void TimeCountDown::SetText(const std::string& text) {
  if (eng::UiText* t = Text()) t->text = text;
}

void TimeCountDown::ShowRemain(float secondsLeft) { SetText(FormatRemain(secondsLeft, countDownTo1, clockMode)); }

std::string TimeCountDown::FormatRemain(float secondsLeft, bool toOne, bool clock) {
  // The fraction is dropped before the extra one is added: 2.4 seconds left gives 3 with toOne and
  // 2 without. Negative time counts as 0.
  int64_t whole = static_cast<int64_t>(std::max(0.f, secondsLeft)) + (toOne ? 1 : 0);
  return clock ? FormatClock(whole) : std::to_string(whole);
}

// Keeps only the two largest units: 93784 seconds is 1 day, 2 hours, 3 minutes and 4 seconds, and
// gives "1Day 02h".
std::string TimeCountDown::FormatClock(int64_t seconds) {
  const int64_t days = seconds / kSecondsPerDay;
  const int64_t hours = seconds % kSecondsPerDay / kSecondsPerHour;
  const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const int64_t secs = seconds % kSecondsPerMinute;
  if (days >= 10) return Printf("%02lldDay %02lldh", days, hours);
  if (days >= 1) return Printf("%01lldDay %02lldh", days, hours);
  if (hours > 0) return Printf("%02lldh:%02lldm", hours, minutes);
  if (minutes > 0) return Printf("%02lldm:%02llds", minutes, secs);
  return Printf("%02llds", secs, 0);
}

void TimeCountDown::Update() {
  if (!running) return;
  if (mode == RUN_UP) {
    SetText(std::to_string(NowSeconds() - timeStart));
    return;
  }
  timeRemain -= engine().clock().deltaTime();
  // Exactly zero still counts as running. On the frame that passes zero, the text and fill keep
  // their last values unless the callback changes them.
  if (timeRemain < 0) {
    running = false;
    // The callback may start a new count at once: take it first.
    if (std::function<void()> finish = finishAction) finish();
    return;
  }
  ShowRemain(timeRemain);
  // The totalTime test avoids dividing by zero; 2.5 seconds left of 10 fills 0.25.
  if (eng::UiImage* img = Progress(); img && totalTime > 0) img->fillAmount = timeRemain / totalTime;
}

void TimeCountDown::StartPulse() {
  // A restart during a pulse keeps the routine already running, so two never scale the object at
  // once.
  if (scaleTo == 1 || (pulse_ && engine().routines().IsRunning(pulse_))) return;
  pulse_ = StartRoutine(PulseRoutine());
}

eng::Routine TimeCountDown::PulseRoutine() {
  eng::GameObject* obj = &gameObject();
  // Tested once per full pulse, so a stop midway still lets the object scale back to normal.
  while (running) {
    engine().tweens().Scale(obj, normalScale * scaleTo, kPulseHalfSeconds);
    co_await eng::WaitSeconds(kPulseHalfSeconds);
    engine().tweens().Scale(obj, normalScale, kPulseHalfSeconds);
    co_await eng::WaitSeconds(kPulseHalfSeconds);
  }
}
