// The name editor: typing into the field, the check of a name and saving it.
#include "ui/dialogs/dialog_edit_name.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"
#include "foundation/pref_keys.h"
#include "progress/game_manager.h"
#include "ui/dialog/toast.h"
#include "ui/localization/localization.h"

// Edits the player's name in a plain string and saves it when it passes the check. Prepare loads
// the current name and turns text input on, OnFrame applies each frame's keys to the string and
// redraws it with a blinking caret, and OnDisable turns text input off again. OK stores a valid
// name before reporting and closing; an invalid one empties the field and leaves the dialog open.
GAME_DEFINE_BEHAVIOUR(DialogEditNameView)

namespace {

/// Drops the last UTF-8 character of `s`.
void PopCharacter(std::string& s) {
  // Bytes go from the end until a start byte has been removed. For "é" (C3 A9), A9 is a
  // continuation byte, so the loop goes on, removes C3 and stops.
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;  // not a continuation byte: the character's start
  }
}

size_t CharacterCount(const std::string& s) {
  size_t n = 0;
  // Counts the bytes that start a character, so "é" adds 1 although it takes two bytes.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::shared_ptr<DialogEditName> DialogEditName::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogEditName>();
  request->callbackAction = std::move(callback);
  return request;
}

bool DialogEditName::IsValidName(const std::string& name) {
  // The size is in bytes, which equals characters for a name that passes, because the loop below
  // refuses non-ASCII bytes.
  if (name.size() < kMinLength || name.size() > kMaxLength) return false;
  // What isalnum accepts above 0x7F depends on the C locale, hence the separate 0x80 test. The
  // unsigned type keeps its argument in the valid range.
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_' || c == ' ') || c >= 0x80) return false;
  return true;
}

void DialogEditName::ShowDialog() { DialogEditNameView::Instance()->ShowDialog(Shared<DialogEditName>()); }

void DialogEditNameView::DescribeFields(eng::FieldList<DialogEditNameView>& f) {
  DescribeDialogFields(f);
  f.add("inputField", &DialogEditNameView::inputField)
      .add("btnOk", &DialogEditNameView::btnOk)
      .add("btnClose", &DialogEditNameView::btnClose);
}

void DialogEditNameView::OnViewCreate() {
  WireClick(btnOk, [this] { OnOkClick(); });
  WireClick(btnClose, [this] { OnCloseClick(); });
}

void DialogEditNameView::Prepare() {
  text = GameManager::me.name;
  engine().input().SetTextInput(true);
  ShowField();
}

void DialogEditNameView::OnDisable() {
  // Typing ends with the dialog: no key is taken for text any more.
  engine().input().SetTextInput(false);
  DialogEditNameViewBase::OnDisable();
}

void DialogEditNameView::ShowField() {
  if (auto* field = inputField.As<eng::UiText>()) {
    // Even half-second steps show the caret: at 1.2 s, 1.2 / 0.5 gives 2 and it is on; at 0.7 s
    // the step is 1 and it is off.
    const bool caret = static_cast<int>(caretTime_ / kCaretSeconds) % 2 == 0;
    field->text = text + (caret ? "|" : " ");
  }
}

void DialogEditNameView::OnFrame() {
  eng::Input& in = engine().input();
  if (!in.textInput()) in.SetTextInput(true);
  for (int i = 0; i < in.backspaces(); ++i) PopCharacter(text);
  // Longer names are refused anyway: the field stops taking letters there.
  for (unsigned char c : in.typedText())
    if (c >= 0x20 && c != 0x7F && CharacterCount(text) < DialogEditName::kMaxLength + 1) text.push_back(static_cast<char>(c));
  caretTime_ += engine().clock().unscaledDeltaTime();
  // Checked after the typed text is added, so letters arriving in the same frame as Enter belong
  // to the name.
  if (in.Pressed(eng::Key::Enter)) OnOkClick();
  ShowField();
}

void DialogEditNameView::OnOkClick() {
  if (closing) return;
  if (!DialogEditName::IsValidName(text)) {
    text.clear();
    ShowField();
    Toast::Create(Localization::GetTerm("invalid_name_content"))->Show();
    return;
  }
  GameManager::me.name = text;
  GameManager::me.SaveToLocal(/*updateRemote=*/true);
  Toast::Create(Localization::GetTerm("successfully"))->Show();
  engine().prefs().SetInt(pref_keys::kEditedName, 1);
  std::shared_ptr<DialogEditName> request = data;
  if (request) request->Report(DialogEditName::ACTION_OK);
  Close();
}

void DialogEditNameView::OnCloseClick() {
  if (closing) return;
  std::shared_ptr<DialogEditName> request = data;
  if (request) request->Report(DialogEditName::ACTION_CLOSE);
  Close();
}
