// Pictures of the level-complete dialog and the reward notice over level 1
// at 4:3, 16:9 and 21:9, for people to look at after changing their templates
// or art. Written only when DIALOG_SCREENSHOT_DIR names a folder; otherwise
// skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "tests/ui/dialog_screenshot_env.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/dialogs/get_reward.h"

namespace {

/// A video is always ready (so the win countdown shows) and never finishes.
struct ReadyAds : IDialogAds {
  void ShowInterstitial(const std::string&) override {}
  bool CanShowRewardedVideo() override { return true; }
  void ShowRewardedVideo(const std::string&, const std::string&, std::function<void()>,
                         std::function<void()>) override {}
};

/// A connected server that last ranked the player 128th.
struct RankedServer : ILevelCompleteRank {
  bool Connected() override { return true; }
  std::optional<int> LastRank() override { return 128; }
  void RequestRank(const std::string&) override {}
};

class LevelCompleteScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(LevelCompleteScreenshot, DialogAndRewardOverLevelOne) {
  const std::string dir = dialog_test::ScreenshotDir();
  if (dir.empty()) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  {
    eng::Engine engine(dialog_test::ScreenshotConfig(GetParam()));
    dialog_test::OpenLevelOne(engine);
    auto shot = [&](const std::string& name) { dialog_test::SaveShot(engine, dir, name); };
    DialogLevelComplete::Create({12340, 9000, 12340, 3, 25}, nullptr)->Show();
    for (int i = 0; i < 330; ++i) engine.Step();
    shot("level_complete");
    GetReward::Create(75, GetReward::RewardType::COIN, Localization::FormatTerm("you_get_reward", 75,
                                                                                Localization::GetTerm("coins")))
        ->Show();
    for (int i = 0; i < 30; ++i) engine.Step();
    shot("get_reward");
    for (int i = 0; i < 150; ++i) engine.Step();  // the notice closes itself
    DialogLevelComplete::ForceClose();
    for (int i = 0; i < 30; ++i) engine.Step();

    // With the win countdown and the rank of a connected server.
    DialogServices::SetAds(std::make_shared<ReadyAds>());
    DialogLevelCompleteView::SetRankSource(std::make_shared<RankedServer>());
    RemoteAppConfig::CONFIG.timeCountDownDialogWin = 5;
    RemoteAppConfig::CONFIG.enableLeaderBoard = true;
    DialogLevelComplete::Create({880, 1200, 1200, 1, 0}, nullptr)->Show();
    for (int i = 0; i < 150; ++i) engine.Step();
    shot("level_complete_countdown");
    DialogLevelComplete::instance.reset();
    DialogLevelCompleteView::SetRankSource(nullptr);
    DialogServices::ResetAll();
    RemoteAppConfig::ResetForTests();
  }
  GameManager::ResetForTests();
  DialogManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelCompleteScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
