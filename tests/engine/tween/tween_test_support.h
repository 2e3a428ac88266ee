// A headless engine stepped frame by frame (1/60 s each) for the tween
// tests, and a colourable behaviour to fade.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/colorable.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "tests/engine/core/test_engine.h"

namespace eng::test {

constexpr float kFrame = 1.f / 60.f;

struct TweenWorld {
  Engine engine{HeadlessConfig()};
  TweenSystem& tweens() { return engine.tweens(); }
  GameObject* Object(const std::string& name = "obj", GameObject* parent = nullptr) {
    return engine.activeScene().CreateObject(name, parent);
  }
  /// Runs `n` frames.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  /// Runs frames covering `seconds` (30 frames for 0.5 s).
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

class Tint : public Behaviour, public Colorable {
 public:
  eng::Color GetColor() const override { return color; }
  void SetColor(eng::Color c) override { color = c; }
  eng::Color color{0.2f, 0.4f, 0.6f, 1.f};
};

}  // namespace eng::test
