// Tween and Sequence: handles to running tweens, made by the TweenSystem
// (Move, Scale, Fade, ... in tween_system.h). A handle is a weak reference: it
// stays safe to use after the tween ended or was killed, when every call does
// nothing and IsActive() is false. Settings chain:
//
//   engine.tweens().Move(obj, {3, 1, 0}, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// A new tween plays at once, with Ease::OutQuad unless set otherwise, and
// reads its start value when its delay is over. Set timing (duration, delay,
// loops) before adding a tween to a sequence; inside a sequence the sequence
// drives its time, and Pause/Play on the nested tween do nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace eng {

class GameObject;
struct TweenNode;

enum class LoopType {
  Restart,  ///< each loop starts again from the start value
  Yoyo,     ///< every other loop plays backwards
};

class Tween {
 public:
  Tween() = default;  ///< an empty handle: every call does nothing

  Tween& SetEase(Ease ease);
  /// Seconds to wait before the first loop (once, not per loop).
  Tween& SetDelay(float seconds);
  /// `count` loops in all (1 = play once); -1 (any negative) loops forever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Advance with unscaled time: keeps moving while the time scale is 0.
  Tween& SetUnscaled(bool unscaled = true);
  /// The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  /// Ties the tween to `obj`: it dies quietly (no callbacks) once the object
  /// is destroyed, and KillTweensOf/PauseTweensOf(obj) find it.
  Tween& SetTarget(GameObject* obj);
  /// Called once when the last loop ends (not when killed, nor when the
  /// target died).
  Tween& OnComplete(std::function<void()> callback);
  /// Called after every frame that moved the tween.
  Tween& OnUpdate(std::function<void()> callback);

  void Pause();
  void Play();
  /// Stops the tween. With `complete`, it first jumps to its end value (the
  /// end of the current loop when looping forever) and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  /// Not yet ended or killed.
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;
  /// Seconds of its own time played so far, delay included.
  float Elapsed() const;
  /// Seconds of one loop.
  float Duration() const;

  explicit operator bool() const { return IsActive(); }

 protected:
  friend class TweenSystem;
  friend class Sequence;
  explicit Tween(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}
  std::shared_ptr<TweenNode> Lock() const { return node_.lock(); }
  std::weak_ptr<TweenNode> node_;
};

/// A timeline of tweens and callbacks, itself a tween (delay, loops, pause,
/// kill). Built before it starts playing (within the frame it was made);
/// changes after that are refused. Without a target of its own, a sequence
/// takes the target of the first tween added to it, so it dies with that
/// object. A tween added with infinite loops plays once.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Adds `tween` after everything added so far.
  Sequence& Append(Tween tween);
  /// Adds `tween` at the same start as the last appended, joined or inserted one.
  Sequence& Join(Tween tween);
  /// Adds `tween` starting `atSeconds` after the sequence's start.
  Sequence& Insert(float atSeconds, Tween tween);
  /// Waits `seconds` after everything added so far.
  Sequence& AppendInterval(float seconds);
  /// Calls `callback` once everything added so far has played.
  Sequence& AppendCallback(std::function<void()> callback);
  /// Calls `callback` `atSeconds` after the sequence's start.
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  friend class TweenSystem;
  explicit Sequence(std::weak_ptr<TweenNode> node) : Tween(std::move(node)) {}
  void Add(double start, const Tween& tween);
  void AddCallback(double at, std::function<void()> callback);
};

}  // namespace eng
