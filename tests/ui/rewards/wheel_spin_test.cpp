// The wheel's motion: every spin turns its whole turns plus the way to the
// target and rests exactly on the target's angle, at any frame rate.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/rewards/wheel_spin.h"

namespace {

// Runs a spin to its end; returns the rotation reached just before the stop snaps it.
float RunToStop(WheelSpin& spin, int* steps = nullptr) {
  float beforeSnap = spin.rotation();
  int n = 0;
  while (spin.spinning() && n < 100000) {
    beforeSnap = spin.rotation();
    spin.Tick();
    ++n;
  }
  if (steps) *steps = n;
  return beforeSnap;
}

TEST(WheelSpin, FromSegmentOneToFiveTurnsTwentyTurnsAndAHalfAndRestsAt180) {
  WheelSpin spin;
  spin.SetSegments(8);
  spin.Start(5, 1.f / 60);
  EXPECT_FLOAT_EQ(spin.travel(), 20 * 360 + 180);
  const float reached = RunToStop(spin);
  EXPECT_FALSE(spin.spinning());
  EXPECT_FLOAT_EQ(spin.rotation(), 180);
  EXPECT_EQ(spin.currentGateId(), 5);
  // The snap at the end is a small correction, not a jump to another segment.
  EXPECT_NEAR(reached, 7380, 22.5f);
}

TEST(WheelSpin, EverySegmentIsReachedFromEveryOtherAtSeveralFrameRates) {
  for (float frame : {1.f / 30, 1.f / 60, 1.f / 144}) {
    WheelSpin spin;
    spin.SetSegments(8);
    for (int from = 1; from <= 8; ++from) {
      for (int to = 1; to <= 8; ++to) {
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to) + " at " + std::to_string(frame));
        spin.Start(from, frame);
        RunToStop(spin);
        const float start = spin.rotation();
        spin.Start(to, frame);
        const float reached = RunToStop(spin);
        EXPECT_FLOAT_EQ(spin.rotation(), (to - 1) * 45.f);
        EXPECT_NEAR(reached - start, spin.travel(), 22.5f);
        EXPECT_GT(spin.travel(), 19 * 360);
      }
    }
  }
}

TEST(WheelSpin, SpeedsUpThenSlowsDownWithTheirAccelerations) {
  WheelSpin spin;
  spin.SetSegments(8);
  spin.Start(3, 0.01f);
  float peak = 0;
  int steps = 0;
  while (spin.spinning()) {
    peak = std::max(peak, spin.velocity());
    spin.Tick();
    ++steps;
  }
  // v peak = aUp · timeUp; the whole spin lasts timeUp + vPeak / |aDown|.
  EXPECT_NEAR(peak, 15000 * spin.timeUp(), 1);
  EXPECT_NEAR(steps * 0.01f, spin.timeUp() + peak / 5000, 0.03f);
}

}  // namespace
