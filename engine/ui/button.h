// Button: turns pointers (mouse or touch) on its widget into press, release,
// enter, exit and click events. It needs a UiRect on the same object; its
// rect, and every graphic under it that catches pointers, count as the button.
//
// Two ways to listen:
//   - callbacks (onPress, onRelease, onEnter, onExit, onClick): called only
//     while `interactable`;
//   - virtual hooks (OnPointerDown, ...) for subclasses: called for press,
//     release, enter and exit even when not interactable, so a game button can
//     give its own feedback (a sound) and check interactable() itself. Click
//     happens only while interactable.
// Sliding a pointer that is down onto the button enters it with
// PointerEvent::pointerDown set (a game button may treat that as a press);
// sliding off exits it. Press and release go to the button the press began on;
// a click is a release over that same button.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {

struct PointerEvent {
  int pointerId = 0;    ///< 0 the mouse, 1 and up touch fingers
  Vec2 position;        ///< screen pixels, origin top-left
  bool pointerDown = false;  ///< the pointer is down (on enter: slid on while pressed)
};

using PointerCallback = std::function<void(const PointerEvent&)>;

class Button : public Behaviour {
  ENGINE_BEHAVIOUR(Button, Behaviour)
 public:
  bool interactable = true;
  /// Multiplies the colours of the graphics on and under the button.
  Color normalTint{1, 1, 1, 1};
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};    ///< while pressed and under its pointer
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};  ///< while not interactable

  std::vector<PointerCallback> onPress, onRelease, onEnter, onExit, onClick;

  static void DescribeFields(FieldList<Button>& f);

  void SetInteractable(bool on) { interactable = on; }
  bool isInteractable() const { return interactable; }
  /// A pointer that went down on this button is still down.
  bool isPressed() const { return !pressing_.empty(); }
  /// At least one pointer is over the button.
  bool isHovered() const { return !hovering_.empty(); }
  /// The first pointer holding the button down, or -1.
  int pressingPointer() const { return pressing_.empty() ? -1 : pressing_.front(); }
  /// The tint its graphics get now (disabled, pressed or normal).
  Color currentTint() const;

  // --- delivered by the UI system ------------------------------------------
  void DeliverPress(const PointerEvent& e);
  void DeliverRelease(const PointerEvent& e);
  void DeliverEnter(const PointerEvent& e);
  void DeliverExit(const PointerEvent& e);
  void DeliverClick(const PointerEvent& e);

  void OnDisable() override;

 protected:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 private:
  void Fire(const std::vector<PointerCallback>& list, const PointerEvent& e);
  std::vector<int> pressing_, hovering_;  // pointer ids
};

}  // namespace eng
