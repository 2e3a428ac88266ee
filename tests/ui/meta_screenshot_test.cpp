// Pictures of the shop and the reward dialogs over level 1 at 4:3, 16:9 and
// 21:9, for people to look at after changing their templates or art, in
// DIALOG_SCREENSHOT_DIR/<dialog>_<width>x1080.png. Written only when that
// folder is named; otherwise skipped. META_SCREENSHOT_WHAT names one dialog
// (shop, characters, shop_mini, daily, home, wheel, character); without it every one is taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "engine/prefs/prefs.h"
#include "progress/item_catalog.h"
#include "tests/ui/dialog_screenshot_env.h"
#include "tests/ui/shop/studio_config.h"
#include "ui/meta_features.h"
#include "ui/rewards/dialog_daily_reward.h"
#include "ui/rewards/dialog_home_reward.h"
#include "ui/rewards/dialog_wheel.h"
#include "ui/shop/dialog_character_reward.h"

namespace {

struct ReadyAds : IDialogAds {
  void ShowInterstitial(const std::string&) override {}
  bool CanShowRewardedVideo() override { return true; }
  void ShowRewardedVideo(const std::string&, const std::string&, std::function<void()> ok,
                         std::function<void()>) override {
    if (ok) ok();
  }
};

const std::map<std::string, std::function<void(eng::Engine&)>>& Openers() {
  static const std::map<std::string, std::function<void(eng::Engine&)>> openers = {
      {"shop", [](eng::Engine&) { meta_features::OpenShop(); }},
      {"characters", [](eng::Engine&) { meta_features::OpenShop(DialogShop::CHARACTER_SELECTED); }},
      {"shop_mini", [](eng::Engine&) { meta_features::OpenShopMini(DialogShopMini::SHOW_HEART_ITEMS); }},
      {"daily", [](eng::Engine& e) {
         e.prefs().SetInt("pref_date_get_reward", 0);
         meta_features::OpenDailyReward();
       }},
      {"home", [](eng::Engine&) { meta_features::OpenHomeReward(); }},
      {"wheel", [](eng::Engine&) { meta_features::OpenWheel(); }},
      {"character", [](eng::Engine&) {
         DialogCharacterReward::Create(ItemCatalog::GetCharacter(Constant::CharacterId::LUICI), nullptr)->Show();
       }},
  };
  return openers;
}

class MetaScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(MetaScreenshot, DialogsOverLevelOne) {
  const std::string dir = dialog_test::ScreenshotDir();
  if (dir.empty()) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  const char* which = std::getenv("META_SCREENSHOT_WHAT");
  for (const auto& [name, open] : Openers()) {
    if (which && *which && name != which) continue;
    SCOPED_TRACE(name);
    {
      eng::Engine engine(dialog_test::ScreenshotConfig(GetParam()));
      DialogServices::SetAds(std::make_shared<ReadyAds>());
      dialog_test::OpenLevelOne(engine);
      meta_test::ApplyStudioConfig();  // the whole cast, as players see it online
      GameManager::me.coin = 1250;
      GameManager::me.freeSpin = 2;
      for (int i = 0; i < 30; ++i) engine.Step();
      GameManager::game->PauseGame();
      open(engine);
      for (int i = 0; i < 30; ++i) engine.Step();
      dialog_test::SaveShot(engine, dir, name);
    }
    DialogServices::ResetAll();
    GameManager::ResetForTests();
    DialogManager::ResetForTests();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MetaScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
