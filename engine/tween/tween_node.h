// Internal to the tween module: the state behind a Tween handle, the value
// tracks that read and write a target, and the timeline stepping shared by
// plain tweens and sequences. Times are seconds of the node's own time.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace eng {

class TweenSystem;

/// Reads a start value and writes values between it and the end value.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Capture(bool relative) = 0;
  /// `k` is eased progress: 0 start, 1 end, beyond either for overshooting curves.
  virtual void Apply(float k) = 0;
};

/// One item of a sequence: a nested tween, or a callback when `tween` is null.
struct SequenceEntry {
  double start = 0;  ///< seconds after the sequence's body starts
  std::shared_ptr<TweenNode> tween;
  std::function<void()> callback;
  bool fired = false;  ///< callback already called in this pass
};

struct TweenNode {
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  TweenSystem* system = nullptr;
  TweenNode* parent = nullptr;  ///< the sequence this node is nested in

  // --- settings --------------------------------------------------------------
  double duration = 0;  ///< one loop
  double delay = 0;
  int loops = 1;  ///< < 0: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool relative = false;
  std::unique_ptr<TweenTrack> track;  ///< null for sequences and delayed calls
  std::function<void()> onComplete, onUpdate;

  // --- target ---------------------------------------------------------------
  ObjectHandle owner;          ///< the object KillTweensOf matches
  std::weak_ptr<char> life;    ///< the node dies when this expires
  bool hasLife = false;

  // --- sequence -------------------------------------------------------------
  bool isSequence = false;
  std::vector<SequenceEntry> entries;  ///< sorted by start, stable
  double lastStart = 0;                ///< where Join places a tween

  // --- state ----------------------------------------------------------------
  double elapsed = 0;  ///< own time so far, delay included
  bool started = false;    ///< delay over, start values read
  bool completed = false;  ///< reached its end (a nested node until rewound)
  bool dead = false;
  bool paused = false;
  bool stepping = false;           ///< inside AdvanceNode (its callbacks may run)
  bool completeRequested = false;  ///< Kill(true) from its own callbacks, done after the step

  double LoopedLength() const { return loops < 0 ? kForever : duration * loops; }
  double EndTime() const { return delay + LoopedLength(); }
  bool TargetGone() const { return hasLife && life.expired(); }
  /// Dead, or nested in a sequence that is.
  bool Stopped() const;
  TweenNode& Root();
  void TieTo(GameObject* obj);
};

/// Moves `n` forward to own time `t`: reads start values when its delay ends,
/// applies values, crosses loops and fires the callbacks passed on the way.
void AdvanceNode(TweenNode& n, double t);

/// Puts `n` in its state at own time `t` without firing callbacks (used to
/// play a sequence backwards and to rewind it for a new loop).
void SeekNode(TweenNode& n, double t);

}  // namespace eng
