// Tweens: move, scale and fade over a duration with easing, sequences,
// completion callbacks, pause and play. (Filled in by the tween module.)
#pragma once

namespace eng {

class Engine;

class TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  /// Advances every running tween; called once per frame after the routines.
  void Update(float deltaTime, float unscaledDeltaTime);

 private:
  Engine& engine_;
};

}  // namespace eng
