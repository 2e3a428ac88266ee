// The revive offer from its shipped template: heart or video offer, the
// countdown and the late Cancel, the Back key, the video answers, the heart
// offer it opens when the heart is gone, the ad descriptions, and a
// template that lacks a widget.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ui/ui_text.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "tests/ui/dialogs/revive_dialogs_test_env.h"
#include "ui/widgets/base_button.h"

namespace {

// Opens the offer without effects, so it closes within the same click or a frame later. Each code
// it reports is appended to `codes`, which tests with several openings clear themselves.
class DialogReviveTest : public revive_test::ReviveDialogsTest {
 protected:
  /// Shows the offer as the session does, without the open effect so the
  /// countdown starts at once.
  DialogReviveView* Open(int hearts) {
    // Set before the request is shown, since the number of hearts decides which offer appears: the
    // heart with one, the video with none.
    GameManager::me.heart = hearts;
    request = DialogRevive::Create(Recorder(codes));
    // The fraction is dropped in the ad description, so 87.9 is expected as "Pos_87".
    request->deathX = 87.9f;  // where the session says the hero died
    request->IgnoreEffectClose().IgnoreEffectOpen().Show();
    Frames(1);
    return DialogReviveView::IsAwake() ? DialogReviveView::Instance() : nullptr;
  }
  static bool Enabled(const WidgetRef& button) { return button.As<BaseButton>()->isEnable; }
  static std::string Text(const WidgetRef& widget) { return widget.As<eng::UiText>()->text; }

  std::shared_ptr<DialogRevive> request;
  std::vector<int> codes;
};

TEST_F(DialogReviveTest, WithOneHeartOffersOnlyTheHeartAndSpendsIt) {
  // Listens before the dialog is opened, so that errors from binding the shipped template to the
  // view are caught too.
  dialog_test::ErrorCapture errors;
  DialogReviveView* view = Open(1);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  EXPECT_TRUE(view->btnRevive->activeSelf());
  EXPECT_FALSE(view->btnWatchVideo->activeSelf());
  EXPECT_EQ(Text(view->textNumHeart), "1");
  EXPECT_EQ(Text(view->timeCountDown), "10");
  EXPECT_FALSE(Enabled(view->btnCancel));
  EXPECT_EQ(serverLog->views, std::vector<std::string>{"DialogRevive"});

  Click(view->btnRevive.get());
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogRevive::ACTION_REVIVE_COMPLETE)});
  // The dialog itself spends the heart; the receiver of the code must not take another.
  EXPECT_EQ(GameManager::me.heart, 0);
  EXPECT_EQ(serverLog->clicks, std::vector<std::string>{"DialogRevive/ButtonUseHeart"});
  EXPECT_FALSE(DialogReviveView::IsAwake()) << "closed at once: shown without its close effect";
  EXPECT_FALSE(DialogManager::showingDialog);
  // One second more than the countdown of 10, so a countdown that survived the dialog would have
  // added a cancel code.
  Seconds(11);
  EXPECT_EQ(codes.size(), 1u) << "the countdown died with the dialog";
}

TEST_F(DialogReviveTest, WithNoHeartOffersOnlyTheVideoAndTheCountdownEndCancels) {
  DialogReviveView* view = Open(0);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->btnRevive->activeSelf());
  EXPECT_TRUE(view->btnWatchVideo->activeSelf());
  // The shown number is the remaining time rounded up: 2.9 s in, 7.1 s are left and it reads 8.
  Seconds(2.9f);
  EXPECT_FALSE(Enabled(view->btnCancel));
  EXPECT_EQ(Text(view->timeCountDown), "8");
  Seconds(0.2f);
  EXPECT_TRUE(Enabled(view->btnCancel)) << "Cancel wakes up 3 s in";
  // Now 9.9 s in: 0.1 s is left, still shown as 1, and no code has come. The next 0.2 s pass the
  // 10 s mark.
  Seconds(6.8f);
  EXPECT_EQ(Text(view->timeCountDown), "1") << "whole seconds counted down to 1";
  EXPECT_TRUE(codes.empty());
  Seconds(0.2f);
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogRevive::ACTION_CANCEL)});
  // Running out of time reports the same code as Cancel but is not logged as a click.
  EXPECT_TRUE(serverLog->clicks.empty());
  Frames(1);
  EXPECT_FALSE(DialogReviveView::IsAwake());
}

TEST_F(DialogReviveTest, BackCancelsInTheFirstSecondsWhileTheCancelButtonIgnoresFingers) {
  DialogReviveView* view = Open(1);
  Frames(2);
  Click(view->btnCancel.get());
  EXPECT_TRUE(codes.empty()) << "a disabled Cancel ignores clicks";
  // The Back key does not depend on the Cancel button being enabled, so the player can leave
  // before the 3 s are over. The heart is kept.
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogRevive::ACTION_CANCEL)});
  EXPECT_EQ(GameManager::me.heart, 1);
  EXPECT_FALSE(DialogReviveView::IsAwake());
}

TEST_F(DialogReviveTest, TheVideoRevivesWhenItPaysAndCancelsWhenItFails) {
  struct Case {
    bool pays;
    int code;
    std::vector<std::string> analytics;
  };
  for (const Case& c : {Case{true, AnswerCode(DialogRevive::ACTION_REVIVE_COMPLETE), {"ZumoWatchVideoRevive", " Level=12", "TotalWatchVideoReward"}},
                        Case{false, AnswerCode(DialogRevive::ACTION_CANCEL), {}}}) {
    SCOPED_TRACE(c.pays ? "pays" : "fails");
    // Both cases share the fixture, so the records of the first are emptied before the second
    // opens the dialog again.
    codes.clear();
    analytics->events.clear();
    videoAds->requests.clear();
    videoAds->pays = c.pays;
    DialogReviveView* view = Open(0);
    // The fake answers during the click unless answerLater is set, so the code is already there on
    // the lines below.
    Click(view->btnWatchVideo.get());
    ASSERT_EQ(videoAds->requests.size(), 1u);
    EXPECT_EQ(videoAds->requests[0].placement, "Revive");
    EXPECT_EQ(videoAds->requests[0].description, "Level_12,Pos_87") << "the death the request carries";
    EXPECT_EQ(codes, std::vector<int>{c.code});
    // A paid video logs its event, the parameter as an entry of its own, and the total; a failed
    // one logs nothing.
    EXPECT_EQ(analytics->events, c.analytics);
    // The video pays with the revive itself, not with a heart that is then spent.
    EXPECT_EQ(GameManager::me.heart, 0);
    Frames(1);
    EXPECT_FALSE(DialogReviveView::IsAwake());
  }
}

TEST_F(DialogReviveTest, WhileTheVideoPlaysTheCountdownAndCancelStayStopped) {
  // Keeps the answer back until the test calls it, which leaves the dialog in the state it has
  // while a video is playing.
  videoAds->answerLater = true;
  DialogReviveView* view = Open(0);
  Click(view->btnWatchVideo.get());
  EXPECT_FALSE(view->viewTimer->activeSelf());
  EXPECT_FALSE(Enabled(view->btnWatchVideo));
  Seconds(11);
  EXPECT_TRUE(codes.empty()) << "the countdown stopped";
  EXPECT_FALSE(Enabled(view->btnCancel)) << "the routine that would wake Cancel stopped";
  // A video becoming available would normally enable the button; the frames give the dialog time
  // to react, and it must not.
  videoAds->canShow = true;
  Frames(2);
  EXPECT_FALSE(Enabled(view->btnWatchVideo)) << "no second request while the first is playing";
  videoAds->pendingSuccess();
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogRevive::ACTION_REVIVE_COMPLETE)});
  // Both answers are called on purpose: the second comes after the code was reported and must be
  // dropped.
  videoAds->pendingFailure();
  EXPECT_EQ(codes.size(), 1u) << "exactly one code per opening";
}

TEST_F(DialogReviveTest, AHeartGoneBeforeTheClickOpensTheOfferAndItsFreeHeartIsSpentAtOnce) {
  DialogReviveView* view = Open(1);
  // Changed behind the open dialog, which still shows the heart button. The click has to look at
  // the current number of hearts, not at the one from opening.
  GameManager::me.heart = 0;  // spent meanwhile
  videoAds->canShow = true;
  videoAds->pays = true;
  Click(view->btnRevive.get());
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(view->viewTimer->activeSelf());
  ASSERT_TRUE(DialogConfirmBuyHeartView::IsAwake());
  // Waits for the heart offer's open effect; unlike the revive dialog, it is shown with its
  // effects.
  Seconds(0.4f);
  DialogConfirmBuyHeartView* offer = DialogConfirmBuyHeartView::Instance();
  Seconds(11);
  EXPECT_TRUE(codes.empty()) << "the countdown stopped when the offer opened";

  // One click runs the whole chain: the video pays, the offer gives a heart, and the waiting
  // revive dialog spends it and reports, without a second click on its own button.
  Click(offer->btnWatchVideo.get());
  ASSERT_EQ(videoAds->requests.size(), 1u);
  EXPECT_EQ(videoAds->requests[0].placement, "FreeHeart");
  EXPECT_EQ(videoAds->requests[0].description, "Level_12,Pos_87") << "the offer is told where the hero died";
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogRevive::ACTION_REVIVE_COMPLETE)});
  EXPECT_EQ(GameManager::me.heart, 0) << "one heart given, one spent";
  // The event names the free heart, not the revive, since the video was asked for by the offer.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"ZumoWatchVideoFreeHeart", " Level=12", "TotalWatchVideoReward"}));
  Seconds(0.3f);
  EXPECT_FALSE(DialogReviveView::IsAwake());
  EXPECT_FALSE(DialogConfirmBuyHeartView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(DialogReviveTest, ClosingTheOfferWithoutAHeartLeavesTheReviveDialogWaiting) {
  DialogReviveView* view = Open(1);
  GameManager::me.heart = 0;
  Click(view->btnRevive.get());
  Seconds(0.4f);
  // The key goes only to the dialog on top, so one press closes the offer and leaves the revive
  // dialog below without an answer.
  PressKey(eng::Key::Escape);
  EXPECT_TRUE(codes.empty()) << "Back went to the offer on top";
  Seconds(0.3f);
  EXPECT_FALSE(DialogConfirmBuyHeartView::IsAwake());
  ASSERT_TRUE(DialogReviveView::IsAwake());
  // From 0 to 2 hearts while the revive dialog is waiting: it must follow the change without being
  // reopened.
  GameManager::me.BuyHeart(2);
  EXPECT_EQ(Text(view->textNumHeart), "2") << "UPDATE_BUY refreshes the count";
  // With the offer gone, the key reaches the revive dialog again and cancels it.
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogRevive::ACTION_CANCEL)});
}

TEST_F(DialogReviveTest, ShortOrNoCountdownSettings) {
  struct Case {
    int setting;
    bool timerShown;
    std::optional<float> cancelsAfter;  // seconds, none: waits for the player
  };
  // Zero and negative settings mean the same: no timer is shown and the offer waits for the
  // player.
  for (const Case& c : {Case{2, true, 2.f}, Case{0, false, std::nullopt}, Case{-5, false, std::nullopt}}) {
    SCOPED_TRACE(c.setting);
    codes.clear();
    RemoteAppConfig::CONFIG.timeCountDownRevive = c.setting;
    DialogReviveView* view = Open(1);
    EXPECT_TRUE(Enabled(view->btnCancel)) << "a countdown shorter than 3 s leaves Cancel on at once";
    EXPECT_EQ(view->viewTimer->activeSelf(), c.timerShown);
    // Waits 2.1 s in the timed case, and 12.1 s in the others, longer than the usual 10 s, to show
    // that nothing cancels them.
    Seconds(c.cancelsAfter.value_or(12) + 0.1f);
    EXPECT_EQ(codes.size(), c.cancelsAfter ? 1u : 0u);
    // An offer without a countdown is still open here and has to be closed before the next case.
    // The code this adds is cleared at the start of the loop.
    if (DialogReviveView::IsAwake()) DialogReviveView::Instance()->OnCancelClick();
    Frames(1);
  }
}

TEST(ReviveDescriptionTest, LevelModeAndWholeDeathX) {
  // The position is cut, not rounded: 87.9 gives 87, where rounding would give 88.
  EXPECT_EQ(DialogRevive::ReviveDescription(Constant::Mode::NORMAL, 12, 87.9f), "Level_12,Pos_87");
  EXPECT_EQ(DialogRevive::ReviveDescription(Constant::Mode::CHALLENGE, 7, 3.2f), "Challenge_7,Pos_3");
  EXPECT_EQ(DialogRevive::LevelDescription(Constant::Mode::NORMAL, 1), "Level_1");
}

TEST_F(DialogReviveTest, VideoEventsCarryTheModePrefixAndTheirParameter) {
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  DialogRevive::LogVideoReward("ZumoWatchVideoRevive", "Level", 7);
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"C_ZumoWatchVideoRevive", " Level=7", "TotalWatchVideoReward"}));
}

TEST_F(DialogReviveTest, ATemplateWithoutTheTimerLogsOneErrorAndStillWorks) {
  // Replaces the shipped template with one where both timer fields point to "Panel/Timer", an
  // object that is not among the panel's children.
  data.Write("Prefabs/DialogRevive.json", R"({
    "name": "DialogRevive",
    "components": [
      {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "DialogReviveView", "dialog": "Panel", "btnRevive": "Panel/BtnRevive",
       "btnWatchVideo": "Panel/BtnWatchVideo", "btnCancel": "Panel/BtnCancel", "textNumHeart": "Panel/Hearts",
       "timeCountDown": "Panel/Timer", "viewTimer": "Panel/Timer"}
    ],
    "children": [{"name": "Panel", "components": [{"type": "UiRect", "sizeDelta": [800, 600]}], "children": [
      {"name": "BtnRevive", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "BaseButton"}]},
      {"name": "BtnWatchVideo", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "BaseButton"}]},
      {"name": "BtnCancel", "components": [{"type": "UiRect"}, {"type": "UiImage"}, {"type": "BaseButton"}]},
      {"name": "Hearts", "components": [{"type": "UiRect"}, {"type": "UiText"}]}
    ]}]
  })");
  dialog_test::ErrorCapture errors;
  DialogReviveView* view = Open(1);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(errors.lines.size(), 1u);
  // The two missing fields are reported together in a single line, so the count above stays at 1.
  EXPECT_NE(errors.lines[0].find("timeCountDown, viewTimer"), std::string::npos) << errors.lines[0];
  EXPECT_TRUE(view->IsOpen());
  // The dialog must work without its timer widgets: using the heart still reports the revive.
  view->OnUseHeartClick();
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogRevive::ACTION_REVIVE_COMPLETE)});
}

}  // namespace
