// Button state (pointers pressing and hovering), its tint, and the order in
// which hooks and callbacks hear about each pointer event.
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {
void AddId(std::vector<int>& ids, int id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
void RemoveId(std::vector<int>& ids, int id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }
}  // namespace

ENGINE_DEFINE_BEHAVIOUR(Button)

void Button::DescribeFields(FieldList<Button>& f) {
  f.add("interactable", &Button::interactable)
      .add("normalTint", &Button::normalTint)
      .add("pressedTint", &Button::pressedTint)
      .add("disabledTint", &Button::disabledTint);
}

Color Button::currentTint() const {
  if (!interactable) return disabledTint;
  for (int id : pressing_)
    if (std::find(hovering_.begin(), hovering_.end(), id) != hovering_.end()) return pressedTint;
  return normalTint;
}

void Button::Fire(const std::vector<PointerCallback>& list, const PointerEvent& e) {
  if (!interactable || list.empty()) return;
  // A copy: a callback may add or clear callbacks of this very list.
  std::vector<PointerCallback> calls = list;
  for (auto& call : calls)
    if (call) call(e);
}

void Button::DeliverPress(const PointerEvent& e) {
  AddId(pressing_, e.pointerId);
  OnPointerDown(e);
  Fire(onPress, e);
}

void Button::DeliverRelease(const PointerEvent& e) {
  RemoveId(pressing_, e.pointerId);
  OnPointerUp(e);
  Fire(onRelease, e);
}

void Button::DeliverEnter(const PointerEvent& e) {
  AddId(hovering_, e.pointerId);
  OnPointerEnter(e);
  Fire(onEnter, e);
}

void Button::DeliverExit(const PointerEvent& e) {
  RemoveId(hovering_, e.pointerId);
  OnPointerExit(e);
  Fire(onExit, e);
}

void Button::DeliverClick(const PointerEvent& e) {
  if (!interactable) return;
  OnPointerClick(e);
  Fire(onClick, e);
}

void Button::OnDisable() {
  // A hidden button hears nothing more from the pointers it had.
  engine().ui().Forget(this);
  pressing_.clear();
  hovering_.clear();
}

}  // namespace eng
