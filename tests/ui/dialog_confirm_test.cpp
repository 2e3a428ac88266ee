// The confirmation dialog from its shipped template: labels (given or the
// default terms, in upper case), its two answers, Back as Cancel, and notify
// mode without Cancel.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ui/ui_text.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialogs/dialog_confirm.h"

namespace {

class DialogConfirmTest : public dialog_test::DialogTest {
 protected:
  // Puts the recording callback in place before Show, then runs 0.4 seconds so that the open
  // effect is over when a test clicks. A missing code is stored as -1. Returns null when no view
  // is awake.
  DialogConfirmView* Open(std::shared_ptr<DialogConfirm> request) {
    request->callbackAction = [this](std::optional<int> code) { codes.push_back(code.value_or(-1)); };
    request->Show();
    Seconds(0.4f);
    return DialogConfirmView::IsAwake() ? DialogConfirmView::Instance() : nullptr;
  }
  static std::string Text(const WidgetRef& w) { return w.As<eng::UiText>()->text; }
  std::vector<int> codes;
};

TEST_F(DialogConfirmTest, ShowsTheContentAndTheDefaultLabelsInUpperCase) {
  // Set before the view opens, since the default labels are expected in this language.
  AppUtils::SetLanguage("vi");
  dialog_test::ErrorCapture errors;
  DialogConfirmView* view = Open(DialogConfirm::Create("Thoát trò chơi?", nullptr));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(errors.lines.empty());
  // The accented letters must change case too, not just the ASCII ones.
  EXPECT_EQ(Text(view->textContent), "THOÁT TRÒ CHƠI?");
  EXPECT_EQ(Text(view->textOk), "ĐỒNG Ý");
  EXPECT_EQ(Text(view->textCancel), "HỦY");
  EXPECT_TRUE(view->btnCancel->activeSelf());
}

TEST_F(DialogConfirmTest, GivenLabelsReplaceTheDefaults) {
  DialogConfirmView* view = Open(DialogConfirm::Create("Update?", nullptr, "update", "later"));
  EXPECT_EQ(Text(view->textOk), "UPDATE");
  EXPECT_EQ(Text(view->textCancel), "LATER");
}

TEST_F(DialogConfirmTest, OkAndCancelAnswerOnceAndClose) {
  for (auto [widget, code] : {std::pair{"Panel/BtnOk", DialogConfirm::ACTION_OK},
                              std::pair{"Panel/BtnCancel", DialogConfirm::ACTION_CANCEL}}) {
    // Both passes share the fixture, so the first answer is dropped before the second dialog
    // opens.
    codes.clear();
    DialogConfirmView* view = Open(DialogConfirm::Create("?", nullptr));
    eng::GameObject* button = view->gameObject().FindChild(widget);
    Click(button);
    // Checked before time moves on: the answer comes with the click, not at the end of the close
    // effect. Comparing the whole vector also catches a second answer.
    EXPECT_EQ(codes, std::vector<int>{code}) << widget;
    Seconds(0.3f);
    EXPECT_FALSE(DialogConfirmView::IsAwake()) << widget;
    EXPECT_FALSE(DialogManager::showingDialog);
  }
}

TEST_F(DialogConfirmTest, NotifyModeHidesCancelButBackStillCancels) {
  auto request = DialogConfirm::Create("A new version is available", nullptr);
  request->SetNotifyMode(true);
  DialogConfirmView* view = Open(request);
  EXPECT_FALSE(view->btnCancel->activeSelf());
  // Notify mode puts OK at x 0; the ordinary question below expects it to the right of that again.
  EXPECT_FLOAT_EQ(view->btnOk->GetBehaviour<eng::UiRect>()->anchoredPosition.x, 0);
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes, std::vector<int>{DialogConfirm::ACTION_CANCEL});
  Seconds(0.3f);
  EXPECT_FALSE(DialogConfirmView::IsAwake());

  // The first dialog is gone by now, so this checks that notify mode does not carry over to the
  // next request.
  DialogConfirmView* again = Open(DialogConfirm::Create("?", nullptr));
  EXPECT_TRUE(again->btnCancel->activeSelf()) << "the next question has Cancel again";
  EXPECT_GT(again->btnOk->GetBehaviour<eng::UiRect>()->anchoredPosition.x, 0);
}

}  // namespace
