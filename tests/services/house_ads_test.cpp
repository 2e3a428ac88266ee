// Our house-ads kit against the game server's promotions: a rewarded
// promotion watched to the end grants once, a skip grants nothing, a pause
// stops its clock; an interstitial's close button waits for its countdown;
// a list that does not parse and a picture that fails are each logged once,
// and then the ads answer "not available" as they do without a kit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "foundation/app_utils.h"
#include "foundation/my_base_scene.h"
#include "progress/game_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house/house_ad_kit.h"
#include "services/ads/house/house_ad_view.h"
#include "tests/engine/core/test_engine.h"
#include "tests/services/services_test_env.h"

namespace services_test {
namespace {

// Only "hills" can become ready. "gone" names a picture that SetUp never copies into the served
// folder, so its download fails and the whole promotion is left out.
constexpr char kGoodList[] = R"({"promotions": [
  {"id": "hills", "title": "Hills", "link": "https://example.com/a", "weight": 2, "pictures": ["challenge_hills.svg", "challenge_flag.svg"]},
  {"id": "gone", "title": "Gone", "link": "https://example.com/b", "weight": 1, "pictures": ["missing.svg"]}]})";

class HouseAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once, yet TearDown still runs. It then finds no engine and no
    // saved sink, which is why it checks the sink before putting it back.
    if (!online_test::HaveNode()) GTEST_SKIP() << "node is not installed";
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      if (level != eng::LogLevel::Info) warnings.emplace_back(line);
    });
    folder = dir.path() / "promotions";
    std::filesystem::create_directories(folder);
    for (const char* pic : {"challenge_hills.svg", "challenge_flag.svg"})
      std::filesystem::copy_file(online_test::ServerDir() + "/promotions/" + pic, folder / pic);
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig());
    AdMediationManager::ResetForTests();
    MyBaseScene::timeInstall = AppUtils::CurrentTimeSeconds() - 1000;
    GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 5);
    // Static, so the time of an interstitial shown by an earlier test would otherwise count
    // towards the pacing of this one.
    AdsManager::lastTimeShowInterSecond = 0;
  }
  void TearDown() override {
    // The kit goes before the engine, because its views live in the engine's persistent scene. The
    // sink is restored last, so that warnings from both are still captured.
    AdMediationManager::ResetForTests();
    engine.reset();
    if (previousSink) eng::SetLogSink(previousSink);
  }

  void StartWithList(const std::string& list) {
    // Written and closed within this statement, before the server that reads it is started.
    std::ofstream(folder / "promotions.json") << list;
    server = std::make_unique<online_test::GameServerProcess>(ServerConfig(
        0, {"SERVER_PROMOTIONS_FILE=" + (folder / "promotions.json").string(), "SERVER_PROMOTIONS_FOLDER=" + folder.string()}));
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    ads::HouseAdKit::Settings s;
    s.listUrl = Origin(*server) + "/promotions";
    s.cacheDir = dir.File("cache");
    s.closeAfterSeconds = 1;
    s.rewardSeconds = 2;
    auto owned = std::make_unique<ads::HouseAdKit>(s);
    // Ownership moves to the mediation manager on the next line. The raw pointer stays valid until
    // ResetForTests in TearDown.
    kit = owned.get();
    AdMediationManager::Instance().UseKit(std::move(owned));
    AdsManager::InitAds();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  // Nothing else drives the engine in a test, so a wait has to step it between checks or the kit
  // would never get a frame.
  bool RunUntil(const std::function<bool()>& done) { return WaitUntil(done, [this] { engine->Step(); }); }
  size_t Warned(const std::string& text) const {
    size_t n = 0;
    for (const std::string& l : warnings) n += l.find(text) != std::string::npos;
    return n;
  }
  void Click(const std::string& path) {
    eng::GameObject* o = engine->persistentScene().Find(path);
    ASSERT_NE(o, nullptr) << path;
    const eng::PixelRect r = o->GetBehaviour<eng::UiRect>()->screenRect();
    // The middle of the rectangle: x 100 and width 40 give 120. Press and release each get a step
    // of their own, so that the UI sees the pointer down in one frame and up in a later one.
    const eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    engine->input().InjectPointer(1, at, true);
    engine->Step();
    engine->input().InjectPointer(1, at, false);
    engine->Step();
    engine->input().RemoveInjectedPointer(1);
  }

  TempDir dir;
  std::filesystem::path folder;
  std::unique_ptr<online_test::GameServerProcess> server;
  std::unique_ptr<eng::Engine> engine;
  ads::HouseAdKit* kit = nullptr;
  std::vector<std::string> warnings;
  eng::LogSink previousSink;
};

TEST_F(HouseAdsTest, ARewardedPromotionWatchedToTheEndGrantsOnceAndASkipGrantsNothing) {
  StartWithList(kGoodList);
  ASSERT_TRUE(RunUntil([] { return AdsManager::CheckCanShowVideoReward(); }));
  // One of the two promotions, since "gone" has lost its picture.
  EXPECT_EQ(kit->ReadyCount(), 1u);
  EXPECT_EQ(Warned("promotion gone is left out"), 1u);

  int granted = 0, failed = 0;
  AdsManager::ShowVideoReward([&] { ++granted; }, [&] { ++failed; }, "FreeHeart", "Level_5");
  ASSERT_NE(kit->showing(), nullptr);
  EXPECT_FALSE(AdsManager::CheckCanShowVideoReward());  // one show at a time
  Frames(60);
  kit->Close();  // no close button before the end: nothing happens
  Frames(2);
  EXPECT_NE(kit->showing(), nullptr);
  // With the 62 steps before, this makes 132, enough to pass the 2 seconds of rewardSeconds. The
  // first 60 alone were not.
  Frames(70);
  EXPECT_GE(kit->watchedSeconds(), 2.f);
  Click("HouseAdRewarded/Close");
  Frames(2);
  EXPECT_EQ(kit->showing(), nullptr);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(failed, 0);
  // A second Close, with the ad already gone, must not grant again; the frames after it give a
  // late grant time to show up.
  kit->Close();
  Frames(5);
  EXPECT_EQ(granted, 1);

  // The next one: paused, its clock stops; skipped, nothing is granted.
  ASSERT_TRUE(RunUntil([] { return AdsManager::CheckCanShowVideoReward(); }));
  AdsManager::ShowVideoReward([&] { ++granted; }, [&] { ++failed; }, "FreeHeart", "Level_5");
  AdsManager::ApplicationPause(true);
  // More steps than the 132 that were enough above, so a clock that kept running would have
  // reached the end of the promotion.
  Frames(180);
  EXPECT_LT(kit->watchedSeconds(), 0.1f);
  AdsManager::ApplicationPause(false);
  Frames(30);
  Click("HouseAdRewarded/Skip");
  Frames(2);
  // Still the 1 from the first show: both shows use the same counters, and the skip adds only to
  // failed.
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(failed, 1);
}

TEST_F(HouseAdsTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
  StartWithList(kGoodList);
  ASSERT_TRUE(RunUntil([] { return AdMediationManager::Instance().CheckCanShowInterstititalAd(); }));
  AdsManager::ShowInterstitial("Inter_DialogLevelComplete_NextLevel");
  ASSERT_NE(kit->showing(), nullptr);
  // The button exists from the start but is inactive, so it can be found before it can be used.
  // After 30 steps it is still hidden, and after 70 the 1 second of closeAfterSeconds is over.
  eng::GameObject* close = engine->persistentScene().Find("HouseAdInterstitial/Close");
  ASSERT_NE(close, nullptr);
  Frames(30);
  EXPECT_FALSE(close->activeSelf());
  Frames(40);
  EXPECT_TRUE(close->activeSelf());
  Click("HouseAdInterstitial/Close");
  Frames(2);
  EXPECT_EQ(kit->showing(), nullptr);
  // Shown once: the next request within the pacing shows nothing.
  ASSERT_TRUE(RunUntil([] { return AdMediationManager::Instance().CheckCanShowInterstititalAd(); }));
  AdsManager::ShowInterstitial("Other");
  EXPECT_EQ(kit->showing(), nullptr);
}

TEST_F(HouseAdsTest, AListThatDoesNotParseIsLoggedOnceAndNothingIsAvailable) {
  // The text breaks off after "id", so it is not JSON at all and no promotion can be saved from
  // it.
  StartWithList(R"({"promotions": [{"id": )");
  ASSERT_TRUE(RunUntil([this] { return Warned("HouseAdKit") > 0; }));
  Frames(600);  // the loads keep failing and retrying
  // Still 1 after 600 frames of retries: the warning belongs to the fault, not to each attempt.
  EXPECT_EQ(Warned("the list does not parse"), 1u);
  EXPECT_FALSE(AdsManager::CheckCanShowVideoReward());
  int failed = 0;
  AdsManager::ShowVideoReward(nullptr, [&] { ++failed; }, "Spin", "");
  // No frame runs between the call and this check, so the failure callback must have been called
  // inside ShowVideoReward.
  EXPECT_EQ(failed, 1);  // at once, as without a kit
}

}  // namespace
}  // namespace services_test
