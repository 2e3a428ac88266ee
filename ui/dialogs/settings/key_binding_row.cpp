/*
 * Shows one action with its keyboard cap and its gamepad cap, and reports taps on them. The row
 * changes no binding itself: a tap goes out through onCapture, and Show draws whatever bindings it
 * is given. The caps and labels are found by the child names "Action", "Key" and "Pad".
 */
#include "ui/dialogs/settings/key_binding_row.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/input/key_bindings.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"
#include "foundation/player_settings.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"
#include "ui/widgets/base_button.h"

GAME_DEFINE_BEHAVIOUR(KeyBindingRow)

namespace {

eng::GameObject* Child(const eng::GameObject& row, const char* name) {
  // Looks at direct children only, so the caps and the label must sit right under the row.
  for (eng::GameObject* c : row.children())
    if (c->name() == name) return c;
  return nullptr;
}

void SetLabel(eng::GameObject* cap, const std::string& text) {
  if (!cap) return;
  if (auto* t = cap->GetBehaviourInChildren<eng::UiText>()) t->text = text;
}

void OnClick(eng::GameObject* cap, std::function<void()> call) {
  if (!cap) return;
  eng::Button* widget = nullptr;
  // A BaseButton's own button is preferred, and a plain Button on the cap is the fallback. A cap
  // with neither doesn't react.
  if (auto* b = cap->GetBehaviour<BaseButton>()) widget = b->button();
  if (!widget) widget = cap->GetBehaviour<eng::Button>();
  if (widget) widget->onClick.push_back([call = std::move(call)](const eng::PointerEvent&) { call(); });
}

}  // namespace

void KeyBindingRow::DescribeFields(eng::FieldList<KeyBindingRow>& f) { f.add("action", &KeyBindingRow::action); }

eng::GameObject* KeyBindingRow::keyCap() const { return Child(gameObject(), "Key"); }
eng::GameObject* KeyBindingRow::padCap() const { return Child(gameObject(), "Pad"); }

void KeyBindingRow::OnCreate() {
  OnClick(keyCap(), [this] {
    // The flag tells which device to wait for: false for the keyboard, true for the gamepad.
    if (onCapture) onCapture(*this, false);
  });
  OnClick(padCap(), [this] {
    if (onCapture) onCapture(*this, true);
  });
}

// waitingCap 0 puts "..." on the key cap and 1 puts it on the pad cap; any other value shows both
// bindings.
void KeyBindingRow::Show(const eng::KeyBindings& bindings, int waitingCap) {
  SetLabel(Child(gameObject(), "Action"),
           ToUpperUtf8(Localization::GetTerm("action_" + player_settings::ActionName(action))));
  const auto& keys = bindings.ScancodesOf(action);
  const auto& pads = bindings.PadButtonsOf(action);
  // Only the first bound key is shown, even if the action has several. The empty check must come
  // before front(), which needs at least one entry.
  SetLabel(keyCap(), waitingCap == 0 ? "..." : keys.empty() ? "-" : ToUpperUtf8(eng::KeyBindings::ScancodeName(keys.front())));
  SetLabel(padCap(), waitingCap == 1 ? "..." : pads.empty() ? "-" : ToUpperUtf8(eng::KeyBindings::PadButtonLabel(pads.front())));
}
