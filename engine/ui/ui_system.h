// UI: routes pointer input to widgets (press, release, enter, exit) and lays
// out anchored widgets for the screen. (Filled in by the UI module.)
#pragma once

namespace eng {

class Engine;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  /// Delivers this frame's pointer events to the widgets under the pointers.
  void Update();

 private:
  Engine& engine_;
};

}  // namespace eng
