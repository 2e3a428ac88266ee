/*
 * Ticks behaviours from a list whose entries are nulled, not erased, when a behaviour leaves, so
 * running passes keep their indexes. Each behaviour carries its own index into both lists, which
 * makes leaving constant time. StartPending has to run before a newly enabled behaviour gets
 * ticks, because passes skip those not started.
 */
#include "engine/core/behaviour_runner.h"

#include <algorithm>

#include "engine/core/behaviour.h"

namespace eng {

void BehaviourRunner::Enabled(Behaviour* b) {
  b->runnerSlot_ = static_cast<long>(enabled_.size());
  enabled_.push_back(b);
  if (!b->started_ && b->startSlot_ < 0) {
    b->startSlot_ = static_cast<long>(pendingStart_.size());
    pendingStart_.push_back(b);
  }
}

void BehaviourRunner::Disabled(Behaviour* b) {
  // The slot must still hold b: a second call finds -1 and clears nothing.
  if (b->runnerSlot_ >= 0 && b->runnerSlot_ < static_cast<long>(enabled_.size()) && enabled_[b->runnerSlot_] == b)
    enabled_[b->runnerSlot_] = nullptr;
  b->runnerSlot_ = -1;
  dirty_ = true;
  if (b->startSlot_ >= 0 && b->startSlot_ < static_cast<long>(pendingStart_.size()) &&
      pendingStart_[b->startSlot_] == b)
    pendingStart_[b->startSlot_] = nullptr;
  b->startSlot_ = -1;
}

void BehaviourRunner::StartPending() {
  // Start may enable further behaviours; they start in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b) continue;
    // Forgotten before Start runs, so a Disabled call from inside it leaves this list alone.
    b->startSlot_ = -1;
    if (b->started_ || !b->enabledCalled_) continue;
    b->started_ = true;
    b->Start();
  }
  pendingStart_.clear();
}

template <class Fn>
void BehaviourRunner::Each(Fn fn) {
  ++iterating_;
  size_t n = enabled_.size();  // behaviours enabled during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = enabled_[i];
    if (b && b->started_) fn(b);
  }
  --iterating_;
  // Only the outermost pass compacts; moving entries under a nested one would make the outer loop
  // skip behaviours.
  if (iterating_ == 0 && dirty_) Compact();
}

void BehaviourRunner::Compact() {
  size_t w = 0;
  for (size_t r = 0; r < enabled_.size(); ++r) {
    if (!enabled_[r]) continue;
    // With [A, null, C], C moves to slot 1 and its stored index must follow.
    enabled_[r]->runnerSlot_ = static_cast<long>(w);
    enabled_[w++] = enabled_[r];
  }
  enabled_.resize(w);
  dirty_ = false;
}

void BehaviourRunner::FixedUpdate() { Each([](Behaviour* b) { b->FixedUpdate(); }); }
void BehaviourRunner::Update() { Each([](Behaviour* b) { b->Update(); }); }
void BehaviourRunner::LateUpdate() { Each([](Behaviour* b) { b->LateUpdate(); }); }

size_t BehaviourRunner::enabledCount() const {
  return static_cast<size_t>(std::count_if(enabled_.begin(), enabled_.end(), [](auto* b) { return b != nullptr; }));
}

}  // namespace eng
