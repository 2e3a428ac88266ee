// StepLatch: keeps an input edge (a press, a release) for the physics step.
// Frames run at 60 Hz and physics steps at 50 Hz, so about one frame in six
// has no step: an edge that only lived for its frame would never reach the
// code that reads it per step (the hold-to-jump lift). A latched edge is seen
// by the first physics step that begins after it, and by no later one.
#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace eng {

class StepLatch {
 public:
  /// Records an edge now (between steps or inside one: either way the next
  /// step to begin is the one that sees it).
  void Set(const Clock& clock) { step_ = clock.fixedStepCount() + 1; }
  /// Inside a physics step: the edge came after the previous step ended.
  /// Between steps: the edge came after the last step and waits for the next.
  bool Get(const Clock& clock) const {
    if (step_ == 0) return false;
    const uint64_t n = clock.fixedStepCount();
    return n < step_ || (clock.inFixedStep() && n == step_);
  }
  void Clear() { step_ = 0; }

 private:
  uint64_t step_ = 0;  // number of the step that sees the edge; 0 none
};

}  // namespace eng
