// TweenSystem: makes and runs every tween of an engine. Move, scale, rotate
// and fade objects over a duration with easing, loops and callbacks; build
// sequences; kill, pause or play all tweens of an object. The engine calls
// Update once per frame, after the routines.
//
// A tween made with an object (Move, Scale, Fade of a sprite, ...) is tied to
// it and dies quietly when the object is destroyed. Tweens made inside a
// callback start playing on the next frame; callbacks may make, kill and
// complete tweens, their own included.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace eng {

class Engine;
class GameObject;
class Colorable;
class TweenTrack;

/// Which position a move changes.
enum class Space { World, Local };

class TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// Advances every running tween; called once per frame after the routines.
  /// Seconds: `deltaTime` scaled, `unscaledDeltaTime` for SetUnscaled tweens.
  void Update(float deltaTime, float unscaledDeltaTime);

  // --- makers (a null target gives an empty handle) ------------------------------
  Tween Move(GameObject* obj, Vec3 to, float duration, Space space = Space::World);
  Tween MoveX(GameObject* obj, float x, float duration, Space space = Space::World);
  Tween MoveY(GameObject* obj, float y, float duration, Space space = Space::World);
  /// Local scale.
  Tween Scale(GameObject* obj, Vec3 to, float duration);
  /// Local scale, the same on all three axes.
  Tween Scale(GameObject* obj, float to, float duration);
  /// Local rotation about z to `degrees`, taken literally (350 to 10 turns
  /// back through 180; use 370 to turn forward).
  Tween Rotate(GameObject* obj, float degrees, float duration);
  /// Alpha of a colourable. When it is a behaviour the tween is tied to it.
  Tween Fade(Colorable* target, float alpha, float duration);
  /// Alpha of the first colourable behaviour of `obj` (empty handle if none).
  Tween Fade(GameObject* obj, float alpha, float duration);
  /// All four channels of a colourable.
  Tween Color(Colorable* target, eng::Color to, float duration);
  /// Any float through a getter and a setter; `owner`, if given, ties it.
  Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration,
              GameObject* owner = nullptr);
  /// Calls `callback` after `seconds` (a tween with no value).
  Tween DelayedCall(float seconds, std::function<void()> callback);
  Sequence CreateSequence();

  // --- by object ------------------------------------------------------------------
  /// Kills the tweens tied to `obj` (itself, not its children), nested ones
  /// in sequences too. Returns how many were running at the top level.
  int KillTweensOf(GameObject* obj, bool complete = false);
  void PauseTweensOf(GameObject* obj);
  void PlayTweensOf(GameObject* obj);
  void KillAll(bool complete = false);

  /// Tweens and sequences running at the top level (not nested ones).
  size_t activeCount() const;

  // --- used by the Tween handles -----------------------------------------------------
  void Kill(TweenNode& node, bool complete);

 private:
  Tween Make(std::unique_ptr<TweenTrack> track, float duration, GameObject* owner);
  void CompleteNow(TweenNode& node);
  void Compact();

  Engine& engine_;
  std::vector<std::shared_ptr<TweenNode>> nodes_;  // top-level, in the order made
};

}  // namespace eng
