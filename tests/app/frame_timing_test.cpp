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
  EXPECT_EQ(t.frames(), 3u);
}

}  // namespace
}  // namespace app
