// FrameTiming: how fast a run starts and how smooth its frames are, as a
// player would feel them: from the process's start to the first frame drawn
// and to the first frame showing a level, from the frame a level was asked
// for in (a tap on a menu) to the first frame showing it, and the longest
// frame after the first, in wall time and in the main thread's own CPU
// time (which a busy machine does not lengthen). The process's start is the kernel's record of it, kept in clock
// ticks (10 ms), rounded down: start-up figures are never shorter than the
// truth, at most a tick longer.
#pragma once

#include <cstdint>

namespace app {

/// Milliseconds since this process started.
double ProcessAgeMs();
/// CPU milliseconds the calling thread has used.
double ThreadCpuMs();
/// The most resident memory this process has had, MB.
double PeakResidentMb();

class FrameTiming {
 public:
  /// Call after each frame, with whether it showed a level and whether a
  /// level was asked for during it (a tap on the home's play button).
  void FrameDone(bool showsLevel, bool levelAsked = false);

  double startMs() const { return startMs_; }            ///< to the first frame; 0 before it
  double firstLevelFrameMs() const { return levelMs_; }  ///< to the first frame with a level; 0 before it
  double longestFrameMs() const { return longestMs_; }   ///< after the first frame
  /// The most CPU time the calling (main) thread spent on a frame after the first.
  double longestFrameCpuMs() const { return longestCpuMs_; }
  /// From the start of the frame the first level was asked for in to the
  /// end of the first frame showing it; 0 unless a level was asked for.
  double tapToLevelFrameMs() const { return tapToLevelMs_; }
  /// The main thread's CPU time over the same frames.
  double tapToLevelFrameCpuMs() const { return tapToLevelCpuMs_; }
  uint64_t frames() const { return frames_; }

 private:
  uint64_t frames_ = 0;
  double lastEndMs_ = 0;
  double startMs_ = 0, levelMs_ = 0, longestMs_ = 0;
  double askedAtMs_ = -1, tapToLevelMs_ = 0;
  double lastCpuMs_ = 0, longestCpuMs_ = 0;
  double askedAtCpuMs_ = 0, tapToLevelCpuMs_ = 0;
};

}  // namespace app
