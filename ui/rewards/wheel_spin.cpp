// The lucky wheel's speed-up, slow-down and stop.
#include "ui/rewards/wheel_spin.h"

#include <algorithm>
#include <cmath>

// Plays a wheel spin in fixed steps. SetSegments sets the angle grid, Start works out the distance
// and the speed-up time from it, and Tick speeds up, slows down and finally snaps to the target's
// angle.
void WheelSpin::SetSegments(int count) {
  segments_ = std::max(1, count);
  step_ = 360 / segments_;
}

void WheelSpin::Start(int targetId, float fixedStep) {
  // With 45-degree segments, 1 to 3 turns 2 · 45 + 20 · 360 = 7290 degrees.
  travel_ = static_cast<float>(step_ * (targetId - currentGateId_) + 360 * numRound);
  rotation_ = static_cast<float>((currentGateId_ - 1) * step_);
  currentGateId_ = targetId;
  time_ = 0;
  velocity_ = 0;
  dTime_ = fixedStep > 0 ? fixedStep : 1.f / 60;
  // Speeding up for timeUp, then slowing down to rest, covers exactly travel_.
  timeUp_ = std::sqrt(travel_ * 2 * accelerationDown / accelerationUp / (accelerationDown - accelerationUp));
  spinning_ = true;
}

void WheelSpin::Rotate(float dt) { rotation_ += dt * velocity_; }

bool WheelSpin::Tick() {
  if (!spinning_) return false;
  if (time_ < timeUp_) {
    // The last speed-up step is cut short to end exactly at timeUp_, which keeps the peak speed as
    // planned.
    const float dt = std::min(dTime_, timeUp_ - time_);
    time_ += dt;
    velocity_ += accelerationUp * dt;
    Rotate(dt);
    return false;
  }
  time_ += dTime_;
  velocity_ += accelerationDown * dTime_;
  if (velocity_ < 0) {
    velocity_ = 0;
    spinning_ = false;
    rotation_ = static_cast<float>((currentGateId_ - 1) * step_);
    return true;
  }
  Rotate(dTime_);
  return false;
}
