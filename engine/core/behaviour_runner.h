// Keeps the enabled behaviours of all scenes in activation order and runs
// their ticks. Behaviours join when OnEnable runs and leave at OnDisable;
// leaving during a tick is safe (slots are cleared and compacted later).
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Behaviour;

class BehaviourRunner {
 public:
  void Enabled(Behaviour* b);
  void Disabled(Behaviour* b);
  /// Runs Start for behaviours that are enabled and have not started yet.
  void StartPending();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  size_t enabledCount() const;

 private:
  template <class Fn> void Each(Fn fn);
  void Compact();

  std::vector<Behaviour*> enabled_;
  std::vector<Behaviour*> pendingStart_;
  int iterating_ = 0;
  bool dirty_ = false;
};

}  // namespace eng
