// The level-complete dialog from its shipped template: what it shows, the
// score count-up, the high-score pulse, the stars, the win countdown and the
// Back key, the bonus video (paid once, failures), the codes of the leaving
// buttons, the rank panel, and a layout that fits from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_text.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/dialogs/get_reward.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/view_3_star.h"

namespace {

/// Rewarded videos that finish when the test says so.
struct FakeAds : IDialogAds {
  // ShowRewardedVideo doesn't look at this flag: a request is recorded even while it is false.
  // That is why the bonus tests can click the video button with the default, while the countdown
  // test must set it to true to get a countdown.
  bool canShow = false;
  std::vector<std::string> interstitials, videos;  // videos as "placement|description"
  // Holds the answers of the latest request only; a second request before Finish would replace the
  // first.
  std::function<void()> pendingSuccess, pendingFailure;
  int bannerHides = 0;

  void ShowInterstitial(const std::string& placement) override { interstitials.push_back(placement); }
  bool CanShowRewardedVideo() override { return canShow; }
  void ShowRewardedVideo(const std::string& placement, const std::string& description, std::function<void()> onSuccess,
                         std::function<void()> onFailure) override {
    videos.push_back(placement + "|" + description);
    pendingSuccess = std::move(onSuccess);
    pendingFailure = std::move(onFailure);
  }
  void HideBanner() override { ++bannerHides; }
  // Takes a copy of the wanted callback and clears both before running it, so a callback that
  // requests another video keeps its new answers, and a second Finish without a new request does
  // nothing.
  void Finish(bool success) {
    auto run = success ? pendingSuccess : pendingFailure;
    pendingSuccess = pendingFailure = nullptr;
    if (run) run();
  }
};

struct RecordedAnalytics : IDialogAnalytics {
  std::vector<std::string> events;
  // Keeps the event name and drops the parameters, so tests can compare names and their order but
  // not the values sent along.
  void LogEvent(const std::string& name, const Params&) override { events.push_back(name); }
};

struct RecordedLinks : IDialogLinks {
  std::vector<std::string> urls;
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
};

// Answers nothing by itself: RequestRank only records the player, and the test plays the server by
// calling OnRankReply on the view.
struct FakeRank : ILevelCompleteRank {
  // While empty, the dialog shows "..." for the rank; with 7 it shows "7" as soon as it opens.
  std::optional<int> last;
  std::vector<std::string> requests;
  bool Connected() override { return true; }
  std::optional<int> LastRank() override { return last; }
  void RequestRank(const std::string& playerId) override { requests.push_back(playerId); }
};

/// The shipped templates of the level-complete dialog and the reward notice,
/// with the dialog pictures.
void CopyShippedTemplates(const dialog_test::ScratchData& data) {
  // copy_file creates no folders, so the scratch data must already have its Prefabs folder when
  // this runs.
  const std::filesystem::path shipped = TEST_DATA_DIR;
  for (const char* file : {"Prefabs/DialogLevelComplete.json", "Prefabs/GetReward.json"})
    std::filesystem::copy_file(shipped / file, data.dir / file, std::filesystem::copy_options::overwrite_existing);
  // The recursive copy below makes its own target folder but not the parents of it, so art/ui has
  // to exist first.
  std::filesystem::create_directories(data.dir / "art/ui");
  std::filesystem::copy(shipped / "art/ui/dialog", data.dir / "art/ui/dialog",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

// Runs the dialog against recording fakes. Open stores the request and appends each reported code
// to `codes`, which isn't cleared between two openings in the same test.
class LevelCompleteTest : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    // The templates go in before the base fixture is set up, and the fakes after it, so that
    // nothing the base installs can replace them.
    CopyShippedTemplates(data);
    DialogTest::SetUp();
    DialogServices::SetAds(fakeAds);
    DialogServices::SetAnalytics(analytics);
    DialogServices::SetLinks(links);
    // These values are the baseline of the expected results: mode and level give the video
    // description "Level_12", and 100 coins plus a bonus of 30 must end at 130.
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 12;
    GameManager::me.playerId = "PID_TEST";
    GameManager::me.coin = 100;
  }
  void TearDown() override {
    // The request and the rank source are held in statics and would otherwise reach into the next
    // test, so they are dropped before the base fixture is torn down.
    DialogLevelComplete::instance.reset();
    DialogLevelCompleteView::SetRankSource(nullptr);
    DialogTest::TearDown();
  }

  /// Shows the dialog; with `waitOpen`, also waits for its open effect.
  DialogLevelCompleteView* Open(LevelCompleteInputs in, bool waitOpen = true) {
    // An answer without a code is stored as -1, which can't be mistaken for the codes 0, 1 and 2
    // of the leaving buttons.
    request = DialogLevelComplete::Create(in, [this](std::optional<int> code) { codes.push_back(code.value_or(-1)); });
    request->Show();
    if (waitOpen) Seconds(0.35f);
    // Gives null when the dialog did not come up, so a test that wants a clean failure asserts on
    // the result first.
    return DialogLevelCompleteView::IsAwake() ? DialogLevelCompleteView::Instance() : nullptr;
  }
  static std::string Text(const WidgetRef& w) { return w.As<eng::UiText>()->text; }
  static bool Enabled(const WidgetRef& w) { return w.As<BaseButton>()->isEnable; }
  /// The buttons that leave or stay, without the video button.
  static std::vector<const WidgetRef*> OtherButtons(DialogLevelCompleteView* v) {
    // The video button is left out because it follows its own rule: it stays on during the win
    // countdown, when these are off, and goes off for good once the bonus is claimed.
    return {&v->btnRate, &v->btnLeaderboard, &v->btnShop, &v->btnRestart, &v->btnSelectLevel, &v->btnNextLevel};
  }
  static void ExpectOthersEnabled(DialogLevelCompleteView* v, bool enabled) {
    for (const WidgetRef* b : OtherButtons(v)) EXPECT_EQ(Enabled(*b), enabled) << b->fieldName();
  }

  // Shared with DialogServices, so the test can still set and read each fake after handing it over
  // in SetUp.
  std::shared_ptr<FakeAds> fakeAds = std::make_shared<FakeAds>();
  std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
  std::shared_ptr<RecordedLinks> links = std::make_shared<RecordedLinks>();
  std::shared_ptr<DialogLevelComplete> request;
  std::vector<int> codes;
};

TEST_F(LevelCompleteTest, PrepareShowsTheNumbersGroupedAndStartsEmpty) {
  // The inputs are, in order: score, old high score, high score, stars, coins. Without the wait
  // for the open effect, the score count-up and the stars have not started, so both still read
  // zero.
  DialogLevelCompleteView* view = Open({12345, 9000, 12345, 2, 1234}, false);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Text(view->textScore), "0");
  EXPECT_EQ(Text(view->textHighScore), "9,000");
  EXPECT_EQ(Text(view->textCoin), "1,234");
  // Three times the 1,234 coins is 3,702. The text is grouped and signed, while bonusCoin keeps
  // the plain number.
  EXPECT_EQ(Text(view->textCoinBonus), "+3,702");
  EXPECT_EQ(view->bonusCoin, 3702);
  EXPECT_EQ(view->view3Star.As<View3Star>()->FilledCount(), 0);
  EXPECT_FALSE(view->viewCountDown->activeSelf());
  EXPECT_FALSE(view->viewRankStar->activeSelf()) << "no server yet";
  EXPECT_FALSE(view->btnShop->activeSelf()) << "no shop dialog to open";
  EXPECT_TRUE(view->btnNextLevel->activeSelf());
  EXPECT_EQ(serverLog->views, std::vector<std::string>{"DialogWin"});
  EXPECT_EQ(fakeAds->bannerHides, 1);
  // The button is on although the fake says no video can be shown.
  EXPECT_TRUE(Enabled(view->btnWatchVideo));
  ExpectOthersEnabled(view, true);
}

TEST_F(LevelCompleteTest, ChallengeModeHidesNextLevelAndAShopHookShowsTheShop) {
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  int shopOpened = 0;
  // The hook is set before opening, and its presence alone makes the shop button appear; without
  // it the button is hidden, as the test above expects.
  DialogLevelCompleteView::openShop = [&] { ++shopOpened; };
  DialogLevelCompleteView* view = Open({100, 0, 100, 1, 0});
  EXPECT_FALSE(view->btnNextLevel->activeSelf());
  ASSERT_TRUE(view->btnShop->activeSelf());
  Click(view->btnShop.get());
  EXPECT_EQ(shopOpened, 1);
  EXPECT_TRUE(codes.empty());
  // The hook is static and refers to the local counter, so it has to go before the counter does.
  DialogLevelCompleteView::openShop = nullptr;
}

// One step per frame (each waits 0.01 s, less than a frame): the count of
// distinct values shown is the number of steps.
struct CountUpCase {
  int score;
  // The score divided by 59, rounded up: 1000 takes 16 full steps to 944 and a 17th that stops at
  // 1000 instead of 1003, while 1180 is exactly 20 steps.
  int steps;
  const char* last;
};

class ScoreCountUpTest : public LevelCompleteTest, public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(ScoreCountUpTest, AddsFiftyNinePerStepAndEndsOnTheScore) {
  const CountUpCase c = GetParam();
  request = DialogLevelComplete::Create({c.score, 0, 0, 0, 0}, nullptr);
  // Skipping the open effect lets the count start at once, so the loop below sees it from the
  // first step.
  request->IgnoreEffectOpen().Show();
  DialogLevelCompleteView* view = DialogLevelCompleteView::Instance();
  std::vector<std::string> shown;
  // Forty frames are twice the 20 steps of the longest case, which leaves room for the final value
  // to settle.
  for (int frame = 0; frame < 40; ++frame) {
    const std::string now = Text(view->textScore);
    // Leaves out the starting "0" and repeats of the last value, so each entry is one step. A
    // score of 0 therefore gives an empty list and 0 steps.
    if (now != "0" && (shown.empty() || shown.back() != now)) shown.push_back(now);
    Frames(1);
  }
  EXPECT_EQ(static_cast<int>(shown.size()), c.steps);
  EXPECT_EQ(Text(view->textScore), c.last);
  // The counter itself must land on the score, not only the grouped text made from it.
  EXPECT_EQ(view->runScore, c.score);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreCountUpTest,
                         ::testing::Values(CountUpCase{0, 0, "0"}, CountUpCase{59, 1, "59"},
                                           CountUpCase{1000, 17, "1,000"}, CountUpCase{1180, 20, "1,180"}));

TEST_F(LevelCompleteTest, OnlyARaisedHighScorePulsesAndThenShowsTheNewOne) {
  struct Case {
    int oldHigh, high;
    bool pulses;
    const char* after;
  };
  // The first case raises the record from 100 to 500 and must pulse. The second only equals the
  // old 500 and must not, though the text ends the same in both.
  for (const Case c : {Case{100, 500, true, "500"}, Case{500, 500, false, "500"}}) {
    DialogLevelCompleteView* view = Open({500, c.oldHigh, c.high, 0, 0});
    float biggest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      // A pulse is seen by its largest scale over 60 frames: above 1.05 counts as one, and
      // afterwards the scale has to be back at exactly 1.
      biggest = std::max(biggest, view->textHighScore->localScale().x);
      Frames(1);
    }
    EXPECT_EQ(biggest > 1.05f, c.pulses) << c.oldHigh << " -> " << c.high;
    EXPECT_FLOAT_EQ(view->textHighScore->localScale().x, 1);
    EXPECT_EQ(Text(view->textHighScore), c.after);
    DialogLevelComplete::ForceClose();
    // Waits for the close to finish before the loop opens the dialog for the next case.
    Seconds(0.3f);
  }
}

TEST_F(LevelCompleteTest, InitFillsTheStarsOneByOne) {
  // Open has already waited 0.35 s, so the checks fall at about 0.35, 1.95 and 3.95 s after
  // showing: no star, then one, then both. A fill that did all stars together would fail the
  // middle one.
  DialogLevelCompleteView* view = Open({0, 0, 0, 2, 0});
  auto* stars = view->view3Star.As<View3Star>();
  EXPECT_EQ(stars->FilledCount(), 0);
  Seconds(1.6f);
  EXPECT_EQ(stars->FilledCount(), 1);
  Seconds(2.f);
  EXPECT_EQ(stars->FilledCount(), 2);
}

TEST_F(LevelCompleteTest, WinCountdownLeavesOnlyTheVideoUntilItEndsAndBackSkipsIt) {
  RemoteAppConfig::CONFIG.timeCountDownDialogWin = 5;
  // The countdown needs both a positive setting and a video that can be shown; the next test takes
  // the video away and gets none.
  fakeAds->canShow = true;
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 10});
  ASSERT_TRUE(view->CountingDown());
  EXPECT_TRUE(view->viewCountDown->activeSelf());
  EXPECT_EQ(Text(view->timeCountDown), "5");
  EXPECT_TRUE(Enabled(view->btnWatchVideo));
  ExpectOthersEnabled(view, false);
  Click(view->btnSelectLevel.get());
  EXPECT_TRUE(codes.empty()) << "disabled during the countdown";

  // The countdown starts with the end of the open effect, not with Show: 0.35 s of opening plus
  // 4.8 s is already past 5 s, yet it still runs. At 5.1 s after opening it must be over.
  Seconds(4.8f);
  EXPECT_TRUE(view->CountingDown());
  Seconds(0.3f);
  EXPECT_FALSE(view->CountingDown());
  EXPECT_FALSE(view->viewCountDown->activeSelf());
  ExpectOthersEnabled(view, true);
  EXPECT_TRUE(codes.empty());

  DialogLevelComplete::ForceClose();
  Seconds(0.3f);
  // Opened a second time because the first countdown ran out by itself; this one is cut short with
  // the Back key.
  view = Open({0, 0, 0, 0, 10});
  ASSERT_TRUE(view->CountingDown());
  PressKey(eng::Key::Escape);
  EXPECT_FALSE(view->CountingDown());
  EXPECT_FALSE(view->viewCountDown->activeSelf());
  ExpectOthersEnabled(view, true);
  EXPECT_TRUE(codes.empty()) << "the first Back only skips the wait";
  // With the countdown gone, Back acts as the select-level button and reports that code.
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogLevelComplete::ACTION_SELECT_LEVEL)});
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes.size(), 1u) << "a reported choice is not reported again";
}

TEST_F(LevelCompleteTest, WithoutAVideoTheCountdownIsSkipped) {
  RemoteAppConfig::CONFIG.timeCountDownDialogWin = 5;
  // The only difference from the countdown test above: the setting is still 5, but there is no
  // video to wait for.
  fakeAds->canShow = false;
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 10});
  EXPECT_FALSE(view->CountingDown());
  EXPECT_FALSE(view->viewCountDown->activeSelf());
  ExpectOthersEnabled(view, true);
}

TEST_F(LevelCompleteTest, BonusVideoPaysThreeTimesTheCoinsOnce) {
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 10});
  Click(view->btnWatchVideo.get());
  // The description is built from the mode and level set in SetUp; in challenge mode it starts
  // with "Challenge_" instead.
  EXPECT_EQ(fakeAds->videos, std::vector<std::string>{"BonusDialogLevelComplete|Level_12"});
  // Until the video answers, all seven buttons are off, so the player can neither leave nor ask
  // for a second video.
  EXPECT_FALSE(Enabled(view->btnWatchVideo));
  ExpectOthersEnabled(view, false);

  fakeAds->Finish(true);
  // 10 coins times 3 is 30, added to the 100 from SetUp.
  EXPECT_EQ(GameManager::me.coin, 130);
  EXPECT_TRUE(view->watchedVideo);
  EXPECT_FALSE(Enabled(view->btnWatchVideo));
  ExpectOthersEnabled(view, true);
  ASSERT_TRUE(GetRewardView::IsAwake());
  const GetReward& notice = *GetRewardView::Instance()->data;
  EXPECT_EQ(notice.num, 30);
  EXPECT_EQ(notice.type, GetReward::RewardType::COIN);
  EXPECT_EQ(notice.content, "You got 30 coins");
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"ZumoWatchVideoLevelComplete", "TotalWatchVideoReward"}));

  // A loaded video is the event that could turn the button back on, so it is sent after the claim
  // to prove that watchedVideo wins.
  EventManager::PushEvent(UpdateRewardEvent(UpdateRewardEvent::TYPE_LOADED));
  EXPECT_FALSE(Enabled(view->btnWatchVideo)) << "a loaded video does not offer a claimed bonus again";
  Seconds(2.5f);
  Click(view->btnWatchVideo.get());
  EXPECT_EQ(fakeAds->videos.size(), 1u);
  EXPECT_EQ(GameManager::me.coin, 130);
}

TEST_F(LevelCompleteTest, ZeroCoinsOfferPlusZeroAndClaimingItStillCountsAsWatched) {
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 0});
  EXPECT_EQ(Text(view->textCoinBonus), "+0");
  Click(view->btnWatchVideo.get());
  // Three times 0 is 0, so the balance stays at 100. The bonus is marked as claimed by the video's
  // success, not by the coins it paid.
  fakeAds->Finish(true);
  EXPECT_EQ(GameManager::me.coin, 100);
  EXPECT_TRUE(view->watchedVideo);
  EXPECT_FALSE(Enabled(view->btnWatchVideo));
}

TEST_F(LevelCompleteTest, AFailedVideoShowsTheToastForTwoSecondsAndLeavesTheBonusClaimable) {
  // Challenge mode changes two texts in this test: the video description becomes "Challenge_12"
  // and the first analytics event gets the prefix "C_".
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 10});
  Click(view->btnWatchVideo.get());
  EXPECT_EQ(fakeAds->videos.back(), "BonusDialogLevelComplete|Challenge_12");
  fakeAds->Finish(false);
  EXPECT_EQ(GameManager::me.coin, 100);
  EXPECT_FALSE(view->watchedVideo);
  // Only a paid video uses up the bonus, so after a failure the button comes back together with
  // the others.
  EXPECT_TRUE(Enabled(view->btnWatchVideo));
  ExpectOthersEnabled(view, true);
  ASSERT_TRUE(ToastView::IsAwake());
  EXPECT_FLOAT_EQ(ToastView::Instance()->data->fixTime, 2);
  EXPECT_EQ(ToastView::Instance()->data->content, Localization::GetTerm("get_reward_fail"));
  EXPECT_FALSE(GetRewardView::IsAwake());

  // Lets the two-second toast run out before the second try.
  Seconds(2.6f);
  Click(view->btnWatchVideo.get());
  fakeAds->Finish(true);
  EXPECT_EQ(GameManager::me.coin, 130);
  // The first event in the log belongs to the paid second try, so the failed one logged nothing
  // ahead of it.
  EXPECT_EQ(analytics->events.front(), "C_ZumoWatchVideoLevelComplete");
}

struct LeaveCase {
  // The object's name in the template, looked up below "Panel/".
  const char* widget;
  int code;
  const char* clickName;
  const char* interstitial;
};

class LevelCompleteLeaveTest : public LevelCompleteTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LevelCompleteLeaveTest, ReportsItsCodeOnceAndStaysUntilForceClose) {
  const LeaveCase c = GetParam();
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 5});
  // Finds the button by its path in the shipped template and not through the view's field, so a
  // renamed object or a button wired to the wrong action shows up here.
  Click(view->gameObject().FindChild(std::string("Panel/") + c.widget));
  EXPECT_EQ(codes, std::vector<int>{c.code});
  EXPECT_EQ(serverLog->clicks, std::vector<std::string>{std::string("DialogWin/") + c.clickName});
  EXPECT_EQ(fakeAds->interstitials, std::vector<std::string>{c.interstitial});
  // A reported choice locks the dialog, the video button included, so no second code or late bonus
  // can follow while the owner gets ready to close it.
  EXPECT_FALSE(view->enableButton);
  EXPECT_FALSE(Enabled(view->btnWatchVideo));
  Seconds(1);
  ASSERT_TRUE(DialogLevelCompleteView::IsAwake()) << "the dialog never closes itself";
  // Closing is up to whoever received the code; the full second before this shows that the dialog
  // does not do it alone.
  DialogLevelComplete::ForceClose();
  Seconds(0.3f);
  EXPECT_FALSE(DialogLevelCompleteView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelCompleteLeaveTest,
    ::testing::Values(LeaveCase{"BtnRestart", 0, "ButtonRestart", "Inter_DialogLevelComplete_Restart"},
                      LeaveCase{"BtnSelectLevel", 1, "ButtonSelectLevel", "Inter_DialogLevelComplete_Home"},
                      LeaveCase{"BtnNextLevel", 2, "ButtonNextLevel", "Inter_DialogLevelComplete_NextLevel"}));

TEST_F(LevelCompleteTest, CheatPlacementShowsItsInterstitialOnOpeningInsteadOfOnTheButtons) {
  RemoteAppConfig::CONFIG.enableCheatInter = true;
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 0});
  // With this setting the ad comes with the opening, and the count of 1 after the click shows that
  // the leaving button adds none of its own.
  EXPECT_EQ(fakeAds->interstitials, std::vector<std::string>{"Inter_DialogLevelComplete_Cheat"});
  Click(view->btnNextLevel.get());
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogLevelComplete::ACTION_NEXT_LEVEL)});
  EXPECT_EQ(fakeAds->interstitials.size(), 1u);
}

TEST_F(LevelCompleteTest, RateOpensTheStorePageAndLeaderboardOnlyLogs) {
  RemoteAppConfig::CONFIG.storeUrl = "market://details?id=test.game";
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 0});
  Click(view->btnRate.get());
  Click(view->btnLeaderboard.get());
  EXPECT_EQ(links->urls, std::vector<std::string>{"market://details?id=test.game"});
  // Both buttons are logged, the leaderboard one as "ButtonRank", but neither reports a code, so
  // the dialog stays open and usable.
  EXPECT_EQ(serverLog->clicks, (std::vector<std::string>{"DialogWin/ButtonRate", "DialogWin/ButtonRank"}));
  EXPECT_TRUE(codes.empty());
  ExpectOthersEnabled(view, true);
}

TEST_F(LevelCompleteTest, WithTheServerTheRankShowsAndASuccessfulReplyRevealsTheNewOne) {
  auto rank = std::make_shared<FakeRank>();
  // The panel needs a rank source and the leaderboard setting together, both in place before
  // opening; the last part of this test turns only the setting off and the panel is gone.
  DialogLevelCompleteView::SetRankSource(rank);
  RemoteAppConfig::CONFIG.enableLeaderBoard = true;
  DialogLevelCompleteView* view = Open({0, 0, 0, 0, 0});
  ASSERT_TRUE(view->viewRankStar->activeSelf());
  EXPECT_EQ(Text(view->textRankStar), "...");
  // Opening the dialog asks for the rank once, with the player id from SetUp.
  EXPECT_EQ(rank->requests, std::vector<std::string>{"PID_TEST"});

  // Two seconds are longer than the reveal of a good reply takes, so a rank of 3 would have shown
  // by now if the failure were ignored.
  view->OnRankReply(false, 3);
  Seconds(2);
  EXPECT_EQ(Text(view->textRankStar), "...") << "a failed reply leaves the rank as shown";
  view->OnRankReply(true, 1234);
  // The new rank is held back: still "..." at 0.9 s after the reply, shown at 1.5 s.
  Seconds(0.9f);
  EXPECT_EQ(Text(view->textRankStar), "...");
  Seconds(0.6f);
  EXPECT_EQ(Text(view->textRankStar), "1,234");

  DialogLevelComplete::ForceClose();
  Seconds(0.3f);
  // A rank already known replaces the "..." at once, without waiting for a reply.
  rank->last = 7;
  view = Open({0, 0, 0, 0, 0});
  EXPECT_EQ(Text(view->textRankStar), "7");
  RemoteAppConfig::CONFIG.enableLeaderBoard = false;
  DialogLevelComplete::ForceClose();
  Seconds(0.3f);
  view = Open({0, 0, 0, 0, 0});
  EXPECT_FALSE(view->viewRankStar->activeSelf()) << "leaderboard switched off";
}

// The layout at 1080 pixels high from 4:3 to 21:9: every button and number
// on screen, buttons at least 130 reference pixels in both directions.
class LevelCompleteLayoutTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelCompleteLayoutTest, EverythingIsOnScreenAndButtonsAreThumbSized) {
  // Builds its own engine instead of using the dialog fixture, because the screen width is the
  // test parameter and has to be set before the engine is created.
  dialog_test::ScratchData data;
  CopyShippedTemplates(data);
  RemoteAppConfig::ResetForTests();
  eng::EngineConfig config = eng::test::HeadlessConfig(data.dir.string());
  config.width = GetParam();
  config.height = 1080;
  eng::Engine engine(config);
  // The game's component types must be registered before a template that names them is loaded.
  app::RegisterGameTypes(engine.types());
  // An empty hook is enough to make the shop button appear, so it is laid out and measured like
  // the rest.
  DialogLevelCompleteView::openShop = [] {};
  DialogLevelComplete::Create({}, nullptr)->IgnoreEffectOpen().Show();
  DialogLevelCompleteView* view = DialogLevelCompleteView::Instance();
  const eng::PixelRect screen{0, 0, static_cast<float>(config.width), 1080};
  const std::vector<const WidgetRef*> buttons{&view->btnRate,        &view->btnLeaderboard, &view->btnShop,
                                              &view->btnRestart,     &view->btnSelectLevel, &view->btnNextLevel,
                                              &view->btnWatchVideo};
  std::vector<const WidgetRef*> all = buttons;
  for (const WidgetRef* w : {&view->textScore, &view->textHighScore, &view->textCoin, &view->textCoinBonus,
                             &view->viewRankStar, &view->viewCountDown, &view->view3Star})
    all.push_back(w);
  for (const WidgetRef* w : all) {
    // A field whose widget is missing from the template ends the test here, before it would be
    // followed to its rectangle.
    ASSERT_TRUE(*w) << w->fieldName();
    eng::PixelRect r = (*w)->GetBehaviour<eng::UiRect>()->screenRect();
    // Checks the first and the last pixel of the widget, hence the -1: at a width of 1440, one
    // that ends at the right edge has its last pixel at 1439 and passes.
    EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.w - 1, r.y + r.h - 1}))
        << w->fieldName() << " off screen at width " << config.width;
  }
  for (const WidgetRef* b : buttons) {
    eng::PixelRect r = (*b)->GetBehaviour<eng::UiRect>()->screenRect();
    // The shorter side decides, so a wide but flat button fails.
    EXPECT_GE(std::min(r.w, r.h), 130.f) << b->fieldName();
  }
  // The hook, the request and the dialog manager's state are static and outlive this test. They
  // are cleared while the local engine still exists.
  DialogLevelCompleteView::openShop = nullptr;
  DialogLevelComplete::instance.reset();
  DialogManager::ResetForTests();
}

// With a height of 1080 these are 4:3 (1440), 16:9 (1920) and 21:9 (2520).
INSTANTIATE_TEST_SUITE_P(Widths, LevelCompleteLayoutTest, ::testing::Values(1440, 1920, 2520));

}  // namespace
