// ButtonPointerRelay: the clickable widget under a BaseButton. It passes every
// pointer hook (press, release, enter, exit) to the game button, also while
// not interactable, so a disabled button can still give its click sound. Its
// own tints stay white: the game button recolours its pictures itself.
#pragma once

#include <functional>

#include "engine/ui/button.h"

class ButtonPointerRelay : public eng::Button {
  ENGINE_BEHAVIOUR(ButtonPointerRelay, eng::Button)
 public:
  using Hook = std::function<void(const eng::PointerEvent&)>;
  Hook down, up, enter, exit;

  ButtonPointerRelay();

 protected:
  void OnPointerDown(const eng::PointerEvent& e) override { if (down) down(e); }
  void OnPointerUp(const eng::PointerEvent& e) override { if (up) up(e); }
  void OnPointerEnter(const eng::PointerEvent& e) override { if (enter) enter(e); }
  void OnPointerExit(const eng::PointerEvent& e) override { if (exit) exit(e); }
};
