// The daily reward, the home reward and the lucky wheel through their real
// dialogs on the shipped templates, with the wall clock and the rewarded
// videos scripted: what the player is paid, once, and what they see.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/prefs.h"
#include "progress/daily_reward_calendar.h"
#include "tests/ui/meta_dialogs_env.h"
#include "ui/dialogs/get_reward.h"
#include "ui/localization/text_case.h"
#include "ui/meta_features.h"
#include "ui/rewards/dialog_daily_reward.h"
#include "ui/rewards/dialog_home_reward.h"
#include "ui/rewards/dialog_wheel.h"
#include "ui/rewards/game_system.h"

namespace {

using meta_test::kDayMs;
using meta_test::kFridayNoonMs;
using meta_test::MetaDialogTest;

// Plays the daily reward, home reward and wheel dialogs as a player would, with clicks and
// simulated time. Each test first sets balances, clock, ads or remote config, then opens a dialog
// through meta_features and waits half a second before it reads the view. From there it clicks and
// compares the stored profile with the one before, and also checks toasts, close codes and which
// buttons show. The ads script has two switches: ready decides whether the home reward opens at
// all, watched whether a started video pays.
class RewardDialogsTest : public MetaDialogTest {
 protected:
  // The close callback captures this, so the fixture must outlive the dialog. A close without a
  // code is recorded as -1 and therefore still counts as a close.
  DialogDailyRewardView* OpenDaily() {
    meta_features::OpenDailyReward([this](std::optional<int> c) { dailyCodes.push_back(c.value_or(-1)); });
    Seconds(0.5f);
    return DialogDailyRewardView::Instance();
  }
  // A null reference counts as not showing, and so does a widget whose parent is hidden.
  static bool Showing(const WidgetRef& w) { return w && w->activeInHierarchy(); }
  std::vector<int> dailyCodes;
};

// The shipped calendar pays 300 coins on Fridays.
constexpr int kFridayCoins = 300;

TEST_F(RewardDialogsTest, DailyRewardOnDayOneTheSameDayAgainAndTheNextDay) {
  SetCoins(0);
  EXPECT_TRUE(meta_features::DailyRewardDue());
  DialogDailyRewardView* view = OpenDaily();
  ASSERT_NE(view->activeRewardItem, nullptr);
  EXPECT_EQ(view->activeRewardItem->dayOfWeek, 5);
  EXPECT_TRUE(Showing(view->btnCollect));
  // Collect wakes up 3 s after opening.
  EXPECT_FALSE(DialogDailyRewardView::IsButtonEnabled(view->btnCollect));
  // With the half second spent in OpenDaily this reaches 3.5 s, past the wait; the check above ran
  // at 0.5 s.
  Seconds(3);
  ASSERT_TRUE(DialogDailyRewardView::IsButtonEnabled(view->btnCollect));
  Click(view->btnCollect.get());
  EXPECT_EQ(Stored().coin, kFridayCoins);
  EXPECT_TRUE(GetRewardView::IsAwake() && GetRewardView::Instance()->IsOpen());
  Seconds(1.5f);
  // Comparing the whole list also proves that the dialog reported its close only once.
  EXPECT_EQ(dailyCodes, std::vector<int>{DialogDailyReward::ACTION_CLOSE});
  EXPECT_FALSE(meta_features::DailyRewardDue());

  // The same day: the tick, no collect buttons, and closing gives nothing.
  Seconds(2.5f);
  view = OpenDaily();
  EXPECT_TRUE(Showing(view->activeRewardItem->tick));
  EXPECT_FALSE(Showing(view->btnCollect));
  EXPECT_FALSE(Showing(view->btnWatchVideo));
  PressBack();
  EXPECT_EQ(Stored().coin, kFridayCoins);

  // Saturday's reward is due the next day: closing without Collect takes it.
  Seconds(1);
  SetWallClock(kFridayNoonMs + kDayMs);
  EXPECT_TRUE(meta_features::DailyRewardDue());
  view = OpenDaily();
  EXPECT_EQ(view->activeRewardItem->dayOfWeek, 6);
  // Counted before the click, because the close itself pays. The check relies on Saturday's card
  // paying leaves.
  const int leaves = GameManager::me.leaf;
  Click(view->btnClose.get());
  EXPECT_EQ(Stored().leaf, leaves + view->activeRewardItem->numReward);
}

TEST_F(RewardDialogsTest, TheTripledRewardByVideoPaysThreeTimesOnceAndAFailedVideoPaysNothing) {
  SetCoins(0);
  ads->watched = false;
  DialogDailyRewardView* view = OpenDaily();
  Click(view->btnWatchVideo.get());
  EXPECT_EQ(Stored().coin, 0);
  EXPECT_EQ(ToastText(), ToUpperUtf8(Localization::GetTerm("get_reward_fail")));
  // The buttons come back.
  EXPECT_TRUE(DialogDailyRewardView::IsButtonEnabled(view->btnWatchVideo));
  ads->watched = true;
  Click(view->btnWatchVideo.get());
  EXPECT_EQ(Stored().coin, 3 * kFridayCoins);
  Seconds(1.5f);
  // Closing an uncollected day pays by itself, so the total must still be 900 after a further
  // wait: the tripled reward counts as the day's collection.
  EXPECT_EQ(Stored().coin, 3 * kFridayCoins);
  // The failed video is listed too: each click asks for a video of its own.
  EXPECT_EQ(ads->placements, (std::vector<std::string>{"DailyReward", "DailyReward"}));
  EXPECT_EQ(daily_reward_calendar::StoredDate(), 20261225);
}

TEST_F(RewardDialogsTest, TurningTheClockBackDoesNotPayASecondDailyReward) {
  SetCoins(0);
  SetWallClock(kFridayNoonMs + 3 * kDayMs);
  DialogDailyRewardView* view = OpenDaily();
  Click(view->btnClose.get());
  // The sum covers four kinds of reward, so the test need not know which one the calendar pays
  // three days after Friday.
  const int64_t paid = Stored().coin + Stored().bullet + Stored().heart + Stored().leaf;
  Seconds(2);
  SetWallClock(kFridayNoonMs);
  // The day already paid lies ahead of the clock now, and an earlier day must not count as a new
  // one.
  EXPECT_FALSE(meta_features::DailyRewardDue());
  view = OpenDaily();
  EXPECT_FALSE(Showing(view->btnCollect));
  Click(view->btnClose.get());
  EXPECT_EQ(Stored().coin + Stored().bullet + Stored().heart + Stored().leaf, paid);
}

TEST_F(RewardDialogsTest, TheHomeRewardPaysItsCardOnlyForAWatchedVideo) {
  ads->ready = false;
  EXPECT_FALSE(meta_features::OpenHomeReward());
  ads->ready = true;
  std::vector<int> codes;
  ASSERT_TRUE(meta_features::OpenHomeReward([&](std::optional<int> c) { codes.push_back(c.value_or(-1)); }));
  Seconds(0.5f);
  DialogHomeRewardView* view = DialogHomeRewardView::Instance();
  ASSERT_NE(view->selectedItem, nullptr);
  const User before = Stored();
  ads->watched = false;
  Click(view->btnClaim.get());
  // The whole profile is compared, so a failed video may not change any part of it. The dialog
  // stays open and the same button is used again below.
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(codes.empty());
  ads->watched = true;
  Click(view->btnClaim.get());
  EXPECT_EQ(codes, std::vector<int>{DialogHomeReward::ACTION_CLAIM});
  const User after = Stored();
  const int n = view->selectedItem->numReward;
  // The card pays one of these three kinds. For a card of 50 coins the differences are 50 + 0 + 0.
  EXPECT_EQ((after.coin - before.coin) + (after.power - before.power) + (after.bullet - before.bullet), n);
}

class WheelDialogTest : public MetaDialogTest {
 protected:
  // Set freeSpin before calling this, since the tests look at which spin button the opened wheel
  // shows.
  DialogWheelView* OpenWheel() {
    meta_features::OpenWheel();
    Seconds(0.5f);
    return DialogWheelView::Instance();
  }
  /// Runs frames until the wheel has stopped and granted its prize.
  void SpinToTheEnd(DialogWheelView* view) {
    // The limit of 1800 steps ends the loop if the wheel never stops, so the checks that follow
    // fail instead of the test hanging.
    for (int i = 0; i < 60 * 30 && (view->spinning() || view->showResult); ++i) engine->Step();
  }
};

TEST_F(WheelDialogTest, ASpinLandsOnTheDrawnPrizeAndPaysExactlyIt) {
  GameManager::me.freeSpin = 1;
  DialogWheelView* view = OpenWheel();
  ASSERT_EQ(view->wheelItems.size(), 8u);
  EXPECT_TRUE(view->btnFreeSpin->activeSelf());
  const User before = Stored();
  Click(view->btnFreeSpin.get());
  ASSERT_TRUE(view->spinning());
  // The prize is already drawn when the wheel starts to turn. It is copied here so that the later
  // checks do not depend on the view's state after the spin.
  const WheelItemConfig prize = view->table().prizes()[static_cast<size_t>(view->targetIndex)];
  // Buttons only answer "wait" while it turns.
  Click(view->btnClose.get());
  EXPECT_EQ(ToastText(), ToUpperUtf8(Localization::GetTerm("wait_for_next_spin")));
  SpinToTheEnd(view);
  // At rest on the prize's segment, not between two.
  const float rest = std::fmod(view->wheelCircle->localRotation(), 360.f);
  // Eight segments take 45 degrees each and ids start at 1, so prize 1 rests at 0 and prize 5 at
  // 180.
  EXPECT_FLOAT_EQ(rest, static_cast<float>((prize.id - 1) * 45));
  const User after = Stored();
  switch (static_cast<WheelItemType>(prize.type)) {
    case WheelItemType::COIN: EXPECT_EQ(after.coin, before.coin + prize.value); break;
    case WheelItemType::BULLET: EXPECT_EQ(after.bullet, before.bullet + prize.value); break;
    case WheelItemType::HEART: EXPECT_EQ(after.heart, before.heart + prize.value); break;
    // The single free spin was used up by the click, so the stored count is 1 - 1 + value, not
    // before + value.
    case WheelItemType::FREE_SPIN: EXPECT_EQ(after.freeSpin, prize.value); break;
    default: ADD_FAILURE() << "a prize the default table does not hold";
  }
  EXPECT_TRUE(GetRewardView::IsAwake() && GetRewardView::Instance()->IsOpen());
}

TEST_F(WheelDialogTest, APaidSpinNeedsTheFeeAndAVideoSpinAVideoThatPlays) {
  GameManager::me.freeSpin = 0;
  SetCoins(99);
  DialogWheelView* view = OpenWheel();
  EXPECT_TRUE(view->btnSpin->activeSelf());
  Click(view->btnSpin.get());
  EXPECT_FALSE(view->spinning());
  EXPECT_EQ(ToastText(), ToUpperUtf8(Localization::GetTerm("not_enough_coin")));
  // A refused spin must not take the coins that are there.
  EXPECT_EQ(Stored().coin, 99);
  ads->watched = false;
  Click(view->btnWatchVideo.get());
  EXPECT_FALSE(view->spinning());
  ads->watched = true;
  Click(view->btnWatchVideo.get());
  EXPECT_TRUE(view->spinning());
  EXPECT_EQ(analytics->events.front(), "ZumoWatchVideoSpin");
}

TEST_F(WheelDialogTest, APrizeTableThatDoesNotFitTheWheelClosesItWithANotice) {
  // Six prizes against a wheel of eight segments. The table must be in place before the wheel
  // opens.
  RemoteAppConfig::CONFIG.wheelConfig.wheelItems = {{1, 0, 10}, {2, 0, 20}, {3, 0, 30}, {4, 0, 40}, {5, 0, 50},
                                                    {6, 0, 60}};
  meta_features::OpenWheel();
  Seconds(0.5f);
  EXPECT_EQ(ToastText(), "WHEEL NOT AVAIABLE");
  // Either state passes: the view is gone, or it is awake but no longer open.
  EXPECT_FALSE(DialogWheelView::IsAwake() && DialogWheelView::Instance()->IsOpen());
}

TEST_F(WheelDialogTest, TheLastFreeSpinStartsTheTimerWhichGivesOneAfterTheConfiguredPlayTime) {
  RemoteAppConfig::CONFIG.wheelConfig.timeToNextFreeSpin = 60;
  GameSystem* timer = GameSystem::Instance();
  // Cleared first, so that finding it set after the click proves this spin started the timer.
  timer->runNextFreeSpin = false;
  GameManager::me.freeSpin = 1;
  DialogWheelView* view = OpenWheel();
  Click(view->btnFreeSpin.get());
  EXPECT_TRUE(timer->runNextFreeSpin);
  SpinToTheEnd(view);
  // Read after the spin, because the prize may itself be free spins.
  const int spins = GameManager::me.freeSpin;
  Seconds(50);
  EXPECT_EQ(GameManager::me.freeSpin, spins);
  // Stored on the way, so a restart continues from here.
  EXPECT_GT(engine->prefs().GetFloat("pref_time_to_next_spin"), 0);
  // 50 s is short of the configured 60 and 65 s is past it, so exactly one spin is added between
  // the two checks.
  Seconds(15);
  EXPECT_EQ(GameManager::me.freeSpin, spins + 1);
  EXPECT_FALSE(timer->runNextFreeSpin);
  // The stored time is back at the full 60, ready for the next countdown.
  EXPECT_FLOAT_EQ(engine->prefs().GetFloat("pref_time_to_next_spin"), 60);
}

}  // namespace
