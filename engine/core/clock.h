// The engine clock: frame time, the fixed physics step, a global time scale,
// and a UTC wall clock in milliseconds. In simulated (headless) runs the wall
// clock advances with unscaled simulated time, so runs repeat exactly.
#pragma once

#include <cstdint>

namespace eng {

class Clock {
 public:
  /// Fixed physics step in seconds (50 steps per second).
  static constexpr float kFixedDelta = 0.02f;

  /// simulated: the wall clock follows the frames; startWallMs: its origin.
  void Reset(bool simulated, int64_t startWallMs);

  /// Scaled seconds since start; `deltaTime` is the scaled frame time. Inside
  /// FixedUpdate both report the fixed step, as game code expects.
  double time() const { return time_; }
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double unscaledTime() const { return unscaledTime_; }
  /// The physics step in scaled time; the time scale changes how many steps
  /// run per real second, not their length.
  float fixedDeltaTime() const { return kFixedDelta; }
  double fixedTime() const { return fixedTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  uint64_t frameCount() const { return frameCount_; }
  uint64_t fixedStepCount() const { return fixedStepCount_; }
  /// True from the start of a physics step to its end (FixedUpdate, trigger
  /// contacts and the routines resumed after the step).
  bool inFixedStep() const { return inFixedStep_; }
  /// UTC milliseconds since 1970.
  int64_t wallMs() const;
  bool simulated() const { return simulated_; }

  // --- driven by the engine loop ---------------------------------------------
  void BeginFrame(float unscaledDelta);
  void BeginFixedStep();
  void EndFixedStep();

 private:
  bool simulated_ = true;
  int64_t wallOriginMs_ = 0;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  float deltaTime_ = 0, unscaledDelta_ = 0;
  float timeScale_ = 1;
  bool inFixedStep_ = false;
  uint64_t frameCount_ = 0;
  uint64_t fixedStepCount_ = 0;
};

/// The real UTC time in milliseconds (for the engine only).
int64_t RealWallMs();

}  // namespace eng
