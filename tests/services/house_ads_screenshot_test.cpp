// Pictures of the house ads as a player sees them, for a person to look at:
// written to ADS_SCREENSHOT_DIR (the test skips without it) as
// interstitial.png, rewarded.png and banner.png, on a 1920x1080 screen with a
// notch's safe area.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "foundation/app_utils.h"
#include "foundation/my_base_scene.h"
#include "progress/game_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house/house_ad_kit.h"
#include "tests/engine/core/test_engine.h"
#include "tests/services/services_test_env.h"
#include "tests/services/stub_http.h"

namespace services_test {
namespace {

TEST(HouseAdsScreenshot, InterstitialRewardedAndBanner) {
  const char* out = std::getenv("ADS_SCREENSHOT_DIR");
  if (!out) GTEST_SKIP() << "ADS_SCREENSHOT_DIR names no folder";
  TempDir dir;
  // The pictures are laid in the cache beforehand, in a folder named after the promotion's id,
  // because the stub serves the list and no pictures.
  std::filesystem::create_directories(dir.path() / "cache" / "hills");
  for (const char* pic : {"challenge_hills.svg", "challenge_flag.svg"})
    std::filesystem::copy_file(online_test::ServerDir() + "/promotions/" + pic, dir.path() / "cache" / "hills" / pic);
  StubHttp list(200, R"({"promotions": [{"id": "hills", "title": "A new challenge every week!",
      "link": "https://example.com", "weight": 1, "pictures": ["challenge_hills.svg", "challenge_flag.svg"]}]})");
  eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
  // The shared headless config is the base; the screenshots need rendering switched on.
  config.render = true;
  config.width = 1920;
  config.height = 1080;
  eng::Engine engine(config);
  engine.ui().SetSafeArea({0, 0, 0, 60});
  AdMediationManager::ResetForTests();
  MyBaseScene::timeInstall = AppUtils::CurrentTimeSeconds() - 1000;
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 5);
  ads::HouseAdKit::Settings s;
  s.listUrl = list.Url("/promotions");
  s.cacheDir = dir.File("cache");
  s.closeAfterSeconds = 1;
  s.rewardSeconds = 4;
  auto owned = std::make_unique<ads::HouseAdKit>(s);
  // The mediation manager takes ownership of the kit below. This borrowed pointer is good until
  // ResetForTests at the end.
  ads::HouseAdKit* kit = owned.get();
  AdMediationManager::Instance().UseKit(std::move(owned));
  AdsManager::InitAds();
  ASSERT_TRUE(WaitUntil([] { return AdsManager::CheckCanShowVideoReward(); }, [&] { engine.Step(); }));
  const auto shot = [&](const std::string& name) {
    std::string error;
    // An ASSERT inside a lambda leaves only the lambda, so a picture that fails is reported and
    // the remaining ones are still taken.
    ASSERT_TRUE(engine.render().SaveScreenshot(std::string(out) + "/" + name, &error)) << error;
  };

  AdsManager::ShowInterstitial("Other");
  for (int i = 0; i < 30; ++i) engine.Step();
  shot("interstitial.png");
  // The first 30 steps stay within the countdown of 1 second, so the picture shows it running.
  // These 40 more carry the ad past it, as Close does nothing before then.
  for (int i = 0; i < 40; ++i) engine.Step();
  kit->Close();
  ASSERT_TRUE(WaitUntil([] { return AdsManager::CheckCanShowVideoReward(); }, [&] { engine.Step(); }));
  AdsManager::ShowVideoReward(nullptr, nullptr, "FreeHeart", "");
  // At 60 steps a second this is 2.5 seconds, short of the 4 that earn the reward, so the picture
  // catches the ad still playing and Skip can end it.
  for (int i = 0; i < 150; ++i) engine.Step();
  shot("rewarded.png");
  kit->Skip();
  // Gives the skipped ad a few frames to leave the screen before the banner is asked for.
  for (int i = 0; i < 3; ++i) engine.Step();
  AdsManager::ShowBanner();
  for (int i = 0; i < 3; ++i) engine.Step();
  shot("banner.png");
  // Lets go of the kit while the engine is still alive; the engine is a local and is destroyed
  // only after this line.
  AdMediationManager::ResetForTests();
}

}  // namespace
}  // namespace services_test
