/*
 * Accumulates scaled, unscaled and fixed time, and reads the wall clock from the system or from
 * simulated time.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace eng {

int64_t RealWallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Replacing the whole object also puts the time scale back to 1 and the counters to 0.
void Clock::Reset(bool simulated, int64_t startWallMs) {
  *this = Clock{};
  simulated_ = simulated;
  wallOriginMs_ = startWallMs;
}

int64_t Clock::wallMs() const {
  if (!simulated_) return RealWallMs();
  // Origin 5000 and 1.5 s elapsed give 6500; fractions of a millisecond are cut off.
  return wallOriginMs_ + static_cast<int64_t>(unscaledTime_ * 1000.0);
}

void Clock::BeginFrame(float unscaledDelta) {
  ++frameCount_;
  unscaledDelta_ = unscaledDelta;
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDelta;
  time_ += deltaTime_;
}

void Clock::BeginFixedStep() {
  inFixedStep_ = true;
  fixedTime_ += kFixedDelta;
  ++fixedStepCount_;
}

void Clock::EndFixedStep() { inFixedStep_ = false; }

}  // namespace eng
