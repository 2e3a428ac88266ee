// Pictures of the revive offer (heart and video forms), the heart offer and
// the game-over dialog (died and time-out) over level 1 at 4:3, 16:9 and
// 21:9, for people to look at after changing their templates or art.
// Written only when DIALOG_SCREENSHOT_DIR names a folder; otherwise skipped.
// The language is English unless DIALOG_SCREENSHOT_LANGUAGE names one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "tests/ui/dialog_screenshot_env.h"
#include "tests/ui/dialogs/revive_dialogs_test_env.h"
#include "ui/meta_features.h"

namespace {

struct Shot {
  const char* name;
  int hearts;
  std::function<void()> show;
};

class ReviveDialogsScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(ReviveDialogsScreenshot, EachFormOverLevelOne) {
  const std::string dir = dialog_test::ScreenshotDir();
  if (dir.empty()) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  const Shot shots[] = {
      {"revive_heart", 1, [] { DialogRevive::Create(nullptr)->IgnoreEffectClose().Show(); }},
      {"revive_video", 0, [] { DialogRevive::Create(nullptr)->IgnoreEffectClose().Show(); }},
      {"buy_heart", 0, [] { DialogConfirmBuyHeart::Create(nullptr)->Show(); }},
      {"game_over", 0, [] { DialogGameOver::Create(false, nullptr)->Show(); }},
      {"game_over_timeout", 0, [] { DialogGameOver::Create(true, nullptr)->Show(); }},
  };
  // As in the game: the shop is there, so the game-over dialog offers it.
  meta_features::InstallShopDoors();
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    {
      eng::Engine engine(dialog_test::ScreenshotConfig(GetParam()));
      dialog_test::OpenLevelOne(engine);
      for (int i = 0; i < 30; ++i) engine.Step();
      GameManager::game->PauseGame();
      GameManager::me.heart = shot.hearts;
      shot.show();
      for (int i = 0; i < 40; ++i) engine.Step();
      dialog_test::SaveShot(engine, dir, shot.name);
      DialogGameOver::instance.reset();
    }
  }
  GameManager::ResetForTests();
  DialogManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReviveDialogsScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
