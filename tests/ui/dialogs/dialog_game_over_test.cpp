// The game-over dialog from its shipped template: died and time-out titles,
// the codes its buttons report and that it stays for the session to close,
// the Back key, the interstitial rules, the revive by video, and a layout of
// the three in-level dialogs that keeps their buttons on screen, apart and
// thumb-sized from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "tests/ui/dialogs/revive_dialogs_test_env.h"
#include "ui/widgets/base_button.h"

namespace {

// Opens the game-over dialog, leaves it by a button, the Back key or a video, and compares the
// recorded codes, log entries and interstitials with whole expected lists, so an extra or repeated
// report fails too. Leaving by Restart, Select Level or Back only reports and disables the
// buttons; the view stays until ForceClose, while a paid revive closes it by itself. The layout
// test at the end stands apart from this fixture, because it needs an engine of its own for each
// screen width.
class DialogGameOverTest : public revive_test::ReviveDialogsTest {
 protected:
  DialogGameOverView* Open(bool isTimeout = false) {
    auto request = DialogGameOver::Create(isTimeout, Recorder(codes));
    request->deathX = 41.5f;  // where the session says the hero died
    request->Show();
    Seconds(0.4f);
    return DialogGameOverView::IsAwake() ? DialogGameOverView::Instance() : nullptr;
  }
  static bool Enabled(const WidgetRef& button) { return button.As<BaseButton>()->isEnable; }

  std::vector<int> codes;
};

TEST_F(DialogGameOverTest, TheTitleSaysDiedOrTimeOutInTheRunningLanguage) {
  struct Case {
    const char* language;
    bool isTimeout;
    const char* title;
  };
  // The language is set before each opening, once as a code and once as a name. Each pass closes
  // its dialog so that the next one opens a fresh view.
  for (const Case& c : {Case{"en", false, "YOU DIED"}, Case{"en", true, "TIME'S UP"},
                        Case{"Vietnamese", false, "BẠN ĐÃ THUA"}, Case{"Vietnamese", true, "HẾT GIỜ"}}) {
    SCOPED_TRACE(c.title);
    AppUtils::SetLanguage(c.language);
    dialog_test::ErrorCapture errors;
    DialogGameOverView* view = Open(c.isTimeout);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    EXPECT_EQ(view->textTitle.As<eng::UiText>()->text, c.title);
    EXPECT_TRUE(view->btnRevive->activeSelf());
    EXPECT_FALSE(view->btnShop->activeSelf()) << "there is no shop to open";
    DialogGameOver::ForceClose();
    Seconds(0.3f);
    EXPECT_FALSE(DialogGameOverView::IsAwake());
  }
  // One view entry for each of the four openings.
  EXPECT_EQ(serverLog->views, std::vector<std::string>(4, "DialogGameOver"));
  EXPECT_TRUE(ads->interstitials.empty() && videoAds->interstitials.empty());
}

// One way to leave the dialog and what it must report: the answer code, the click name logged
// after "DialogGameOver/", and the placement of the interstitial.
struct LeaveCase {
  const char* widget;  // empty: the Back key
  int code;
  const char* clickName;
  const char* interstitial;
};

// Adds the parameter through WithParamInterface, since the fixture already derives from
// ::testing::Test and TestWithParam would bring in a second copy of that base.
class GameOverLeaveTest : public DialogGameOverTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameOverLeaveTest, ReportsOnceDisablesEverythingAndStaysForTheSession) {
  const LeaveCase c = GetParam();
  DialogGameOverView* view = Open();
  ASSERT_NE(view, nullptr);
  // The widget is looked up by its path in the template, so BtnRestart becomes "Panel/BtnRestart";
  // renaming it there makes the lookup fail.
  if (*c.widget) Click(view->gameObject().FindChild(std::string("Panel/") + c.widget));
  else PressKey(eng::Key::Escape);
  EXPECT_EQ(codes, std::vector<int>{c.code});
  EXPECT_EQ(serverLog->clicks, std::vector<std::string>{std::string("DialogGameOver/") + c.clickName});
  EXPECT_EQ(videoAds->interstitials, std::vector<std::string>{c.interstitial});
  EXPECT_FALSE(view->enableButton);
  for (const WidgetRef* b : {&view->btnRevive, &view->btnRestart, &view->btnSelectLevel, &view->btnShop})
    EXPECT_FALSE(Enabled(*b)) << b->fieldName();
  // This event could wake a video button, but after an answer enableButton is false and has to
  // win.
  EventManager::PushEvent(UpdateRewardEvent(UpdateRewardEvent::TYPE_LOADED));
  EXPECT_FALSE(Enabled(view->btnRevive)) << "a loaded video follows the common enable state";

  Click(view->btnRestart.get());
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes.size(), 1u) << "disabled buttons and Back answer nothing more";
  Seconds(0.3f);
  // The wait before this is as long as the one that suffices after ForceClose, so a dialog that
  // had begun to close by itself would be gone by now.
  EXPECT_TRUE(DialogGameOverView::IsAwake());
  DialogGameOver::ForceClose();
  Seconds(0.3f);
  EXPECT_FALSE(DialogGameOverView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

// The last two cases differ only in the widget: Back must give the same code, click name and
// interstitial as the Select Level button.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GameOverLeaveTest,
    ::testing::Values(LeaveCase{"BtnRestart", AnswerCode(DialogGameOver::ACTION_RESTART), "ButtonRestart",
                                "Inter_DialogGameOver_Restart"},
                      LeaveCase{"BtnSelectLevel", AnswerCode(DialogGameOver::ACTION_BACK), "ButtonSelectLevel",
                                "Inter_DialogGameOver_Home"},
                      LeaveCase{"", AnswerCode(DialogGameOver::ACTION_BACK), "ButtonSelectLevel", "Inter_DialogGameOver_Home"}));

TEST_F(DialogGameOverTest, WithTheCheatPlacementTheInterstitialComesAtOpeningNotOnButtons) {
  // Has to be set before Open, because the interstitial is expected as soon as the dialog has
  // opened.
  RemoteAppConfig::CONFIG.enableCheatInter = true;
  DialogGameOverView* view = Open();
  EXPECT_EQ(videoAds->interstitials, std::vector<std::string>{"Inter_DialogGameOver_Cheat"});
  Click(view->btnSelectLevel.get());
  // Still the one from the opening; the button adds no second interstitial.
  EXPECT_EQ(videoAds->interstitials.size(), 1u);
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogGameOver::ACTION_BACK)});
}

TEST_F(DialogGameOverTest, ThePaidReviveVideoReportsAndCloses) {
  videoAds->pays = true;
  DialogGameOverView* view = Open();
  Click(view->btnRevive.get());
  ASSERT_EQ(videoAds->requests.size(), 1u);
  EXPECT_EQ(videoAds->requests[0].placement, "ReviveGameOver");
  // The position comes from the deathX of 41.5 that Open puts in the request, with the fraction
  // dropped.
  EXPECT_EQ(videoAds->requests[0].description, "Level_12,Pos_41");
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogGameOver::ACTION_REVIVE_COMPLETE)});
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"ZumoWatchVideoReviveInGameOver", " Level=12", "TotalWatchVideoReward"}));
  EXPECT_EQ(serverLog->clicks, std::vector<std::string>{"DialogGameOver/ButtonRevive"});
  Seconds(0.3f);
  EXPECT_FALSE(DialogGameOverView::IsAwake());
}

TEST_F(DialogGameOverTest, AFailedReviveVideoShowsTheToastAndLeavesTheDialogUsable) {
  DialogGameOverView* view = Open();
  Click(view->btnRevive.get());
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(ToastView::IsAwake());
  EXPECT_TRUE(view->enableButton);
  Click(view->btnRestart.get());
  // A working Restart shows that the failed video left the dialog unanswered, since after an
  // answer the button would report nothing.
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogGameOver::ACTION_RESTART)});
}

// Every button that shows, at 1080 pixels high from 4:3 to 21:9: on screen,
// at least 150 reference pixels both ways, and not over another one.
class InLevelDialogLayoutTest : public ::testing::TestWithParam<int> {};

// Shows the three dialogs at once in an engine of the given width, and compares buttons only
// within their own dialog, since the dialogs lie over each other. At a height of 1080 the widths
// 1440, 1920 and 2520 give 4:3, 16:9 and 21:9.
TEST_P(InLevelDialogLayoutTest, ButtonsAreOnScreenApartAndThumbSized) {
  dialog_test::ScratchData data;
  revive_test::CopyTemplates(data.dir);
  eng::EngineConfig config = eng::test::HeadlessConfig(data.dir.string());
  config.width = GetParam();
  config.height = 1080;
  eng::Engine engine(config);
  app::RegisterGameTypes(engine.types());
  // Empty shop hooks make the shop buttons appear, so that they are measured as well. The hooks
  // are static, hence they are cleared again once the dialogs are up.
  DialogConfirmBuyHeartView::openHeartShop = [](DialogCallback) {};
  DialogGameOverView::openShop = [] {};
  // No frame is stepped in this test, so the opening effect is skipped and the rectangles are read
  // at their final place and size.
  DialogRevive::Create(nullptr)->IgnoreEffectOpen().Show();
  DialogConfirmBuyHeart::Create(nullptr)->IgnoreEffectOpen().Show();
  DialogGameOver::Create(false, nullptr)->IgnoreEffectOpen().Show();
  DialogConfirmBuyHeartView::openHeartShop = nullptr;
  DialogGameOverView::openShop = nullptr;
  auto* revive = DialogReviveView::Instance();
  auto* offer = DialogConfirmBuyHeartView::Instance();
  auto* over = DialogGameOverView::Instance();
  const std::vector<std::vector<const WidgetRef*>> dialogs = {
      {&revive->btnRevive, &revive->btnWatchVideo, &revive->btnCancel},
      {&offer->btnWatchVideo, &offer->btnOpenShop, &offer->btnClose},
      {&over->btnRevive, &over->btnShop, &over->btnRestart, &over->btnSelectLevel}};
  const float width = static_cast<float>(config.width);
  for (const auto& buttons : dialogs) {
    std::vector<eng::PixelRect> shown;
    for (const WidgetRef* w : buttons) {
      ASSERT_TRUE(*w) << w->fieldName();
      if (!(*w)->activeInHierarchy()) continue;
      eng::PixelRect r = (*w)->GetBehaviour<eng::UiRect>()->screenRect();
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= 1080)
          << w->fieldName() << " off screen at width " << config.width;
      EXPECT_GE(std::min(r.w, r.h), 150.f) << w->fieldName();
      // Two rectangles overlap only when they cross on both axes. The comparisons are strict, so a
      // button ending at x = 450 and another starting there merely touch, which is allowed.
      for (const eng::PixelRect& o : shown)
        EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
            << w->fieldName() << " overlaps another button";
      shown.push_back(r);
    }
    // Guards against a pass in which hidden buttons were skipped and nothing was left to compare.
    EXPECT_GE(shown.size(), 2u);
  }
  // The request is held in a static and would otherwise outlive this test's engine.
  DialogGameOver::instance.reset();
  DialogManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Widths, InLevelDialogLayoutTest, ::testing::Values(1440, 1920, 2520));

}  // namespace
