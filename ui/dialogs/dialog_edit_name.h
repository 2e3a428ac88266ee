// The name editor: a text field with the player's name, OK and Close. The
// keyboard types into it while it is open (a phone shows its own keyboard);
// Enter is OK. A name must be 6 to 20 letters, digits, spaces or
// underscores: anything else clears the field and says so, and the dialog
// stays. A good name is saved (locally and to the server), answers
// ACTION_OK and closes; Close and Back answer ACTION_CLOSE.
//
//   DialogEditName::Create([](std::optional<int> code) { ... })->Show();
#pragma once

#include <memory>
#include <string>

#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogEditName : public AbstractDialogData {
 public:
  static constexpr int ACTION_OK = 0;
  static constexpr int ACTION_CLOSE = 1;
  static constexpr size_t kMinLength = 6;
  static constexpr size_t kMaxLength = 20;

  static std::shared_ptr<DialogEditName> Create(DialogCallback callback = nullptr);
  /// 6 to 20 of a-z, A-Z, 0-9, "_" and space.
  static bool IsValidName(const std::string& name);

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogEditName"; }
};

class DialogEditNameView;
using DialogEditNameViewBase = BaseDialog<DialogEditName, DialogEditNameView>;

class DialogEditNameView : public DialogEditNameViewBase {
  GAME_BEHAVIOUR(DialogEditNameView, DialogEditNameViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogEditName"};
  /// The caret blinks on and off this often (s).
  static constexpr float kCaretSeconds = 0.5f;

  WidgetRef inputField{this, "inputField"};  ///< the field's text (UiText)
  WidgetRef btnOk{this, "btnOk"};
  WidgetRef btnClose{this, "btnClose"};

  /// What the field holds.
  std::string text;

  static void DescribeFields(eng::FieldList<DialogEditNameView>& f);

  void Prepare() override;
  void OnOkClick();
  void OnCloseClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnCloseClick(); }
  /// The field takes every typed key (Space included); Enter confirms.
  bool UsesKeyboardFocus() const override { return false; }
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowField();
  float caretTime_ = 0;
};
