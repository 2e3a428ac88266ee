// FramePacer: keeps the window's frames to at most one per period (60 a
// second). Waiting for the display's refresh paces frames on most screens,
// but not on all: a virtual X server refreshes near 63 Hz and a window drawn
// in software may not wait at all, while the game's frame ticks are meant
// at 60 Hz. Frames get slots one period apart; a frame that comes early
// waits for its slot, one a little late starts at once and the next is back
// on its slot, and one more than a period late drops the missed slots
// instead of bursting to catch up.
#pragma once

namespace eng {

class FramePacer {
 public:
  explicit FramePacer(double periodSeconds) : period_(periodSeconds) {}

  /// Seconds to wait before starting the next frame, given the monotonic
  /// time now in seconds. Call once per frame, after presenting it.
  double WaitBeforeNextFrame(double nowSeconds);

  double period() const { return period_; }

 private:
  double period_;
  double nextSlot_ = 0;
  bool started_ = false;
};

}  // namespace eng
