// The window's frame pacer: early frames wait for their slot one period
// after the previous one, late frames are not held, and a stall is not made
// up with a burst of frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/frame_pacer.h"

namespace eng {
namespace {

constexpr double kPeriod = 1.0 / 60;

// Runs frames that each take `work` seconds after one presented at time 0,
// and returns their start times.
std::vector<double> FrameStarts(const std::vector<double>& work) {
  FramePacer pacer(kPeriod);
  std::vector<double> starts;
  double now = pacer.WaitBeforeNextFrame(0);
  for (double w : work) {
    starts.push_back(now);
    now += w;
    now += pacer.WaitBeforeNextFrame(now);
  }
  return starts;
}

TEST(FramePacer, HoldsFramesToOnePeriodWithoutHoldingLateOnes) {
  struct Case {
    const char* name;
    double work;          // seconds each frame takes
    double wantInterval;  // seconds between frame starts
  };
  const Case cases[] = {
      {"no work", 0, kPeriod},
      {"light", 0.004, kPeriod},
      {"just under", kPeriod * 0.99, kPeriod},
      {"slow", 0.025, 0.025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> s = FrameStarts(std::vector<double>(120, c.work));
    for (size_t i = 1; i < s.size(); ++i) EXPECT_NEAR(s[i] - s[i - 1], c.wantInterval, 1e-9) << i;
  }
}

TEST(FramePacer, ALateFrameIsMadeUpOnceAndAStallNotAtAll) {
  // Frame 10 takes 1.5 periods: frame 11 starts as it ends, frame 12 is back
  // on its slot, so the rate over the run stays one frame a period.
  std::vector<double> work(60, 0.004);
  work[10] = kPeriod * 1.5;
  std::vector<double> s = FrameStarts(work);
  EXPECT_NEAR(s[11] - s[10], kPeriod * 1.5, 1e-9);
  EXPECT_NEAR(s[12], 12 * kPeriod, 1e-9);
  EXPECT_NEAR(s[40], 40 * kPeriod, 1e-9);

  // Half a second stalled: no burst after it, one frame a period again.
  work.assign(60, 0.004);
  work[10] = 0.5;
  s = FrameStarts(work);
  EXPECT_NEAR(s[11] - s[10], 0.5, 1e-9);
  for (size_t i = 12; i < s.size(); ++i) EXPECT_NEAR(s[i] - s[i - 1], kPeriod, 1e-9) << i;
}

}  // namespace
}  // namespace eng
