// The ads facade and the mediation manager over a kit whose fill the test
// decides: the pacing rules as a table of times and counts, one result per
// rewarded show delivered on the next frame, the interstitial standing in for
// a rewarded video, and the reload back-off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "foundation/app_utils.h"
#include "foundation/my_base_scene.h"
#include "foundation/network_behaviour.h"
#include "online/message_out.h"
#include "progress/game_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/remote_service_manager.h"
#include "tests/engine/core/test_engine.h"
#include "tests/services/fake_ad_kit.h"

namespace services_test {
namespace {

// Checks when ads are shown, what is reported and how results come back, with a fake kit in place
// of a real ad network. Calls enter through AdsManager and reach the kit through the mediation
// manager; the tests count the kit's calls and play its answers through its listener. Messages and
// analytics names are caught in two lists. The fake kit has to be handed over before Start, and
// fills that should fail from the first load are switched off before it too.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig());
    AdMediationManager::ResetForTests();
    auto owned = std::make_unique<FakeAdKit>();
    // The mediation manager takes ownership below; this plain pointer is for steering the kit and
    // is valid only as long as the manager keeps it.
    kit = owned.get();
    AdMediationManager::Instance().UseKit(std::move(owned));
    AdsManager::lastTimeShowInterSecond = 0;
    RemoteAppConfig::ResetForTests();
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 7;
    // Level 5 and an install 1000 seconds ago satisfy the pacing rules, so a test changes only the
    // value it is about.
    SetLastUnlocked(5);
    Installed(1000);
    NetworkBehaviour::SetMessageSender([this](const MessageOut& m) {
      const nlohmann::ordered_json body = m.Body();
      // Each message becomes "key value des". A missing or empty part still leaves its space,
      // hence expected texts such as "WatchVideoFail Spin " with a space at the end.
      sent.push_back(body.value("key", "") + " " + body.value("value", "") + " " + body.value("des", ""));
    });
    RemoteServiceManager::SetStarted([this](const std::string& name, const RemoteServiceManager::Params&) {
      analytics.push_back(name);
    });
  }
  void TearDown() override {
    // Both callbacks capture this fixture and must be gone before it is destroyed.
    RemoteServiceManager::SetStarted(nullptr);
    NetworkBehaviour::SetMessageSender(nullptr);
    AdMediationManager::ResetForTests();
    engine.reset();
  }
  void Start() {
    AdsManager::InitAds();
    Frame();  // the kit is ready: ids, banner, first loads
  }
  void Frame() { engine->Step(); }
  // Moves the install time back instead of waiting, so an age of two minutes costs no time.
  void Installed(int secondsAgo) { MyBaseScene::timeInstall = AppUtils::CurrentTimeSeconds() - secondsAgo; }
  void SetLastUnlocked(int level) { GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, level); }

  std::unique_ptr<eng::Engine> engine;
  FakeAdKit* kit = nullptr;
  std::vector<std::string> sent, analytics;
};

TEST_F(AdsTest, InterstitialPacingFollowsTheInstallTheLastShowAndTheLevel) {
  // `shows` and `reports` are separate because a request that passes the pacing rules is reported
  // even when no ad is loaded.
  struct Case {
    const char* name;
    int installedSecondsAgo;
    int lastShowSecondsAgo;  // -1: never
    int lastUnlocked;
    bool loaded;
    bool shows, reports;
  };
  // The rows come in pairs around each limit: 119 and 120 seconds since the install, 9 and 10
  // since the last show, level 1 and 2 unlocked. The lower value blocks, and the limit itself lets
  // the ad through.
  const Case cases[] = {
      {"the first two minutes", 119, -1, 5, true, false, false},
      {"just past them", 120, -1, 5, true, true, true},
      {"9 s after the last", 1000, 9, 5, true, false, false},
      {"10 s after the last", 1000, 10, 5, true, true, true},
      {"only level 1 unlocked", 1000, -1, 1, true, false, false},
      {"level 2 unlocked", 1000, -1, 2, true, true, true},
      {"nothing loaded: still reported", 1000, -1, 5, false, false, true},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    analytics.clear();
    Installed(c.installedSecondsAgo);
    SetLastUnlocked(c.lastUnlocked);
    const int now = AppUtils::CurrentTimeSeconds();
    // A time of 0 stands for "never shown"; 9 seconds ago becomes now - 9.
    AdsManager::lastTimeShowInterSecond = c.lastShowSecondsAgo < 0 ? 0 : now - c.lastShowSecondsAgo;
    const int before = AdsManager::lastTimeShowInterSecond;
    kit->interReady = c.loaded;
    // The kit's counts run on through all rows, so each row compares the difference.
    const size_t shows = kit->Count("ShowInterstitial");
    AdsManager::ShowInterstitial("Inter_DialogGameOver_Restart");
    EXPECT_EQ(kit->Count("ShowInterstitial") - shows, c.shows ? 1u : 0u);
    // Only an ad that was really shown moves the time; a blocked or unfilled request leaves it
    // alone.
    EXPECT_EQ(AdsManager::lastTimeShowInterSecond, c.shows ? now : before);
    if (c.reports) {
      EXPECT_EQ(sent, (std::vector<std::string>{"Inter Inter_DialogGameOver_Restart Level_7"}));
      EXPECT_EQ(analytics, (std::vector<std::string>{"Inter_DialogGameOver_Restart", "TotalShowInterstitial"}));
    } else {
      EXPECT_TRUE(sent.empty());
    }
    Frame();  // the shown one closes: the next is loaded at once
  }
}

TEST_F(AdsTest, ASecondInterstitialFiveSecondsLaterIsStoppedOnlyWhenTheFirstShowed) {
  Start();
  AdsManager::ShowInterstitial("Other");
  ASSERT_EQ(kit->Count("ShowInterstitial"), 1u);
  // 300 frames at 60 a second are 5 seconds, enough for the first ad to close but short of the 10
  // second pause.
  for (int i = 0; i < 300; ++i) Frame();
  sent.clear();
  AdsManager::ShowInterstitial("Other");
  EXPECT_EQ(kit->Count("ShowInterstitial"), 1u);
  EXPECT_TRUE(sent.empty());

  // The first found nothing loaded: the second is not stopped.
  AdsManager::lastTimeShowInterSecond = 0;
  kit->interReady = false;
  // Finds no ad and so leaves the last show time at 0, which lets the request after the next 300
  // frames through; the total becomes 2.
  AdsManager::ShowInterstitial("Other");
  for (int i = 0; i < 300; ++i) Frame();
  kit->interReady = true;
  AdsManager::ShowInterstitial("Other");
  EXPECT_EQ(kit->Count("ShowInterstitial"), 2u);
}

TEST_F(AdsTest, BannersWaitForTheFirstMinutesAndRewardedVideosDoNot) {
  // 30 seconds after the install is inside the two minutes that hold back banners.
  Installed(30);
  Start();
  AdsManager::ShowBanner();
  EXPECT_EQ(kit->Count("ShowBanner"), 0u);
  int granted = 0;
  AdsManager::ShowVideoReward([&] { ++granted; }, nullptr, "FreeHeart", "Level_7");
  EXPECT_EQ(kit->Count("ShowRewarded"), 1u);
  Installed(120);
  AdsManager::ShowBanner();
  EXPECT_EQ(kit->Count("ShowBanner"), 1u);
}

TEST_F(AdsTest, OneResultPerRewardedShowOnTheNextFrame) {
  struct Case {
    const char* name;
    bool rewarded;  // the kit's reward callback came before the close
    const char* event;
  };
  Start();
  for (const Case c : {Case{"watched", true, "WatchVideoComplete"}, Case{"closed early", false, "WatchVideoFail"}}) {
    SCOPED_TRACE(c.name);
    sent.clear();
    int success = 0, fail = 0;
    AdsManager::ShowVideoReward([&] { ++success; }, [&] { ++fail; }, "Revive", "Level_7");
    // The reward callback alone delivers nothing; it decides whether the close that follows counts
    // as success or failure.
    if (c.rewarded) kit->listener->OnRewardReceived();
    kit->listener->OnRewardedHidden();
    kit->listener->OnRewardedHidden();  // a kit that reports its close twice
    EXPECT_EQ(success + fail, 0);  // nothing before the frame
    // The first frame delivers the result, and the second would bring out a duplicate from the
    // repeated close.
    Frame();
    Frame();
    EXPECT_EQ(success, c.rewarded ? 1 : 0);
    EXPECT_EQ(fail, c.rewarded ? 0 : 1);
    EXPECT_EQ(sent, (std::vector<std::string>{std::string(c.event) + " Revive Level_7"}));
  }
  // No video loaded: the failure at once.
  kit->rewardFill = false;
  kit->rewardReady = false;
  sent.clear();
  int fail = 0;
  AdsManager::ShowVideoReward(nullptr, [&] { ++fail; }, "Spin", "");
  // Checked without stepping a frame, because this failure is delivered inside the call itself.
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(sent, (std::vector<std::string>{"WatchVideoFail Spin "}));
}

TEST_F(AdsTest, AnInterstitialStandsInForAMissingRewardedVideoWhenSwitchedOn) {
  RemoteAppConfig::CONFIG.enableRewardInter = true;
  kit->rewardFill = false;
  Start();
  int success = 0;
  AdsManager::ShowVideoReward([&] { ++success; }, nullptr, "HomeReward", "");
  ASSERT_EQ(kit->Count("ShowInterstitial"), 1u);
  // Closing the interstitial is enough for success; no reward callback is needed here.
  kit->listener->OnInterstitialHidden();
  Frame();
  EXPECT_EQ(success, 1);
  EXPECT_EQ(sent, (std::vector<std::string>{"WatchVideoInter HomeReward "}));
}

TEST_F(AdsTest, FailedLoadsWaitLongerEachTimeUpToSixtyFourSeconds) {
  // The delay doubles from 1 second and stops at 64: 3 failures give 8, and 7 give 64 instead of
  // 128.
  const std::vector<int> expected = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int failures = 0; failures < static_cast<int>(expected.size()); ++failures)
    EXPECT_EQ(AdMediationManager::RetryDelaySeconds(failures), expected[failures]) << failures;

  kit->interFill = false;
  Start();
  // Four failures in a row (the first load and three retries), then a 16 s wait.
  for (int i = 0; i < 60 * (2 + 4 + 8) + 5; ++i) Frame();
  EXPECT_EQ(AdMediationManager::Instance().retryAttempt, 4);
  const size_t loads = kit->Count("LoadInterstitial");
  // 15 seconds stay below the 16 second wait, so no load may happen; 2 more pass it and bring
  // exactly one. That load fails as well, which makes the next wait 32 seconds.
  for (int i = 0; i < 60 * 15; ++i) Frame();
  EXPECT_EQ(kit->Count("LoadInterstitial"), loads);
  for (int i = 0; i < 60 * 2; ++i) Frame();
  EXPECT_EQ(kit->Count("LoadInterstitial"), loads + 1);
  // A good load resets the count.
  kit->interFill = true;
  // 33 seconds cover that 32 second wait, so the next load runs and succeeds.
  for (int i = 0; i < 60 * 33; ++i) Frame();
  EXPECT_EQ(AdMediationManager::Instance().retryAttempt, 0);
}

TEST_F(AdsTest, PausingTheApplicationPausesTheKit) {
  Start();
  AdsManager::ApplicationPause(true);
  AdsManager::ApplicationPause(false);
  // Each call must reach the kit exactly once, as a pause or as a resume.
  EXPECT_EQ(kit->Count("Pause"), 1u);
  EXPECT_EQ(kit->Count("Resume"), 1u);
}

}  // namespace
}  // namespace services_test
