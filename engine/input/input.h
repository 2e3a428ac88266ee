// Input: one snapshot of buttons and pointers per frame, from the keyboard,
// the mouse, touch, gamepads or a replay file. (Filled in by the input module.)
#pragma once

namespace eng {

class Engine;
struct EngineConfig;

class Input {
 public:
  Input(Engine& engine, const EngineConfig& config);
  ~Input();
  /// Polls the platform (or the replay) and builds this frame's snapshot.
  void BeginFrame();
  bool quitRequested() const { return quit_; }

 private:
  Engine& engine_;
  bool quit_ = false;
};

}  // namespace eng
