// Start-up and smoothness figures of a run: the start is the first frame,
// the level's the first frame showing one, and the longest frame leaves out
// the first (which waits for the pictures of the opening).
#include <gtest/gtest.h>

#include <unistd.h>

#include "app/frame_timing.h"

namespace app {
namespace {

TEST(FrameTiming, TheFirstFrameStartsTheRunAndIsLeftOutOfTheLongest) {
  EXPECT_GT(ProcessAgeMs(), 0);
  EXPECT_GT(PeakResidentMb(), 1);
  FrameTiming t;
  usleep(40'000);  // a long first frame
  t.FrameDone(false);
  const double start = t.startMs();
  EXPECT_GT(start, 40);
  EXPECT_EQ(t.firstLevelFrameMs(), 0);
  EXPECT_EQ(t.longestFrameMs(), 0);
  usleep(5'000);
  t.FrameDone(true);
  usleep(15'000);
  t.FrameDone(true);
  EXPECT_EQ(t.startMs(), start);
  EXPECT_GE(t.firstLevelFrameMs(), start + 5);
  EXPECT_GE(t.longestFrameMs(), 15);
  EXPECT_LT(t.longestFrameMs(), 40);
  EXPECT_LT(t.longestFrameCpuMs(), 10) << "asleep, the thread spent no CPU time";
  for (const double from = ThreadCpuMs(); ThreadCpuMs() - from < 20;) {
  }
  t.FrameDone(true);
  EXPECT_GE(t.longestFrameCpuMs(), 20);
  EXPECT_EQ(t.frames(), 4u);
}

TEST(FrameTiming, ATapOnAMenuIsTimedToTheFirstFrameOfTheLevelItAsksFor) {
  FrameTiming t;
  t.FrameDone(false);
  t.FrameDone(false);
  EXPECT_EQ(t.tapToLevelFrameMs(), 0);
  usleep(10'000);  // the frame the tap is read in
  t.FrameDone(false, true);
  usleep(20'000);  // the level is built
  t.FrameDone(false, true);
  t.FrameDone(true);
  const double tap = t.tapToLevelFrameMs();
  EXPECT_GE(tap, 30);
  EXPECT_LT(tap, t.firstLevelFrameMs());
  EXPECT_LT(t.tapToLevelFrameCpuMs(), 10) << "asleep, the thread spent no CPU time";
  usleep(5'000);
  t.FrameDone(true);
  EXPECT_EQ(t.tapToLevelFrameMs(), tap) << "the first level frame only";

  FrameTiming straight;  // a level opened from the command line: no tap
  straight.FrameDone(true, true);
  straight.FrameDone(true);
  EXPECT_EQ(straight.tapToLevelFrameMs(), 0);
}

}  // namespace
}  // namespace app
