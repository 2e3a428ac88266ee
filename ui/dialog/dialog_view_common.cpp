// DialogViewCommon: Back key, top view and missing-widget report.
#include "ui/dialog/dialog_view_common.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "foundation/app_utils.h"
#include "ui/dialog/widget_ref.h"
#include "ui/widgets/base_button.h"

namespace {
// Every view alive, in no particular order.
std::vector<DialogViewCommon*>& LiveViews() {
  static std::vector<DialogViewCommon*> views;
  return views;
}
}  // namespace

DialogViewCommon::DialogViewCommon() { LiveViews().push_back(this); }

// Removing the pointer here keeps AnyOpenView from calling into a destroyed view.
DialogViewCommon::~DialogViewCommon() {
  auto& views = LiveViews();
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

bool DialogViewCommon::AnyOpenView() {
  for (const DialogViewCommon* view : LiveViews())
    if (view->TakesBackKey() && view->IsOpen()) return true;
  return false;
}

bool DialogViewCommon::BackKeyPressed(eng::Engine& engine) {
  const eng::Input& in = engine.input();
  return in.Pressed(eng::Key::Escape) || in.Pressed(eng::Key::Menu);
}

eng::FocusNavigator::Style DialogViewCommon::FocusStyle() {
  eng::FocusNavigator::Style style;
  style.framePicture = "art/ui/dialog/focus_frame.svg";
  style.frameBorder = 64;
  style.ringPicture = "art/ui/dialog/focus_ring.svg";
  style.padding = 16;
  return style;
}

// Walks the children from last to first: reaching `view` before another open view means it is on
// top. With children pause, shop, toast, the pause view meets the open shop and gets false, while
// the shop passes over the toast and gets true. A closing view is not open, so it no longer blocks
// the one before it. A view without a parent has no siblings to compare with and counts as top.
bool DialogViewCommon::IsTopView(const eng::GameObject& view) {
  const eng::GameObject* parent = view.parent();
  if (!parent) return true;
  const auto& children = parent->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const eng::GameObject* child = *it;
    if (child == &view) return true;
    if (!child->activeSelf() || child->destroyPending()) continue;
    // The cast goes sideways from the behaviour to DialogViewCommon, so views of every request
    // type are recognised without naming them.
    for (const auto& b : child->behaviours())
      if (auto* other = dynamic_cast<const DialogViewCommon*>(b.get()); other && other->TakesBackKey() && other->IsOpen())
        return false;
  }
  return true;
}

void DialogViewCommon::ReportMissingWidgets(const std::string& typeName, const std::vector<std::string>& missing) {
  if (missing.empty()) return;
  std::string names;
  // The separator goes before each name but the first: "a" and "b" become "a, b".
  for (const std::string& m : missing) names += (names.empty() ? "" : ", ") + m;
  AppUtils::LogError(typeName + ": the template has no widget " + names + "; the dialog shows without it");
}

void DialogViewCommon::SetButtonEnabled(const WidgetRef& widget, bool enable) {
  if (auto* b = widget.As<BaseButton>()) b->SetEnable(enable);
}

bool DialogViewCommon::IsButtonEnabled(const WidgetRef& widget) {
  auto* b = widget.As<BaseButton>();
  // A missing button reads as disabled.
  return b && b->isEnable;
}

eng::Button* DialogViewCommon::ButtonOf(const WidgetRef* widget) {
  if (!widget) return nullptr;
  eng::Button* button = nullptr;
  if (auto* game = widget->As<BaseButton>()) button = game->button();
  // Also reached when a BaseButton exists but has no pointer widget yet.
  if (!button) button = widget->As<eng::Button>();
  return button;
}

void DialogViewCommon::WireClick(const WidgetRef& widget, std::function<void()> onClick) {
  eng::Button* button = ButtonOf(&widget);
  if (!button) return;
  // Handlers add up: wiring the same widget twice runs both on one click, so this belongs in
  // OnViewCreate, which runs once per view. The lambda owns the callback and drops the pointer
  // event.
  button->onClick.push_back([call = std::move(onClick)](const eng::PointerEvent&) { call(); });
}
