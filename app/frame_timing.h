// FrameTiming: how fast a run starts and how smooth its frames are, as a
// player would feel them: from the process's start to the first frame drawn
// and to the first frame showing a level, and the longest frame after the
// first. The process's start is the kernel's record of it, kept in clock
// ticks (10 ms), rounded down: start-up figures are never shorter than the
// truth, at most a tick longer.
#pragma once

#include <cstdint>

namespace app {

/// Milliseconds since this process started.
double ProcessAgeMs();
/// The most resident memory this process has had, MB.
double PeakResidentMb();

class FrameTiming {
 public:
  /// Call after each frame, with whether it showed a level.
  void FrameDone(bool showsLevel);

  double startMs() const { return startMs_; }            ///< to the first frame; 0 before it
  double firstLevelFrameMs() const { return levelMs_; }  ///< to the first frame with a level; 0 before it
  double longestFrameMs() const { return longestMs_; }   ///< after the first frame
  uint64_t frames() const { return frames_; }

 private:
  uint64_t frames_ = 0;
  double lastEndMs_ = 0;
  double startMs_ = 0, levelMs_ = 0, longestMs_ = 0;
};

}  // namespace app
