#include "engine/render/frame_pacer.h"

namespace eng {

double FramePacer::WaitBeforeNextFrame(double now) {
  if (!started_) {
    started_ = true;
    nextSlot_ = now + period_;
    return 0;
  }
  const double wait = nextSlot_ > now ? nextSlot_ - now : 0;
  const double start = now + wait;
  nextSlot_ += period_;
  // This frame starts more than a period late: the missed slots are not
  // owed, the next one comes a period after it.
  if (nextSlot_ < start) nextSlot_ = start + period_;
  return wait;
}

}  // namespace eng
