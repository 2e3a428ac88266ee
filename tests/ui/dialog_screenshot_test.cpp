// Pictures of a dialog (the pause dialog by default) over level 1 at 4:3,
// 16:9 and 21:9, for people to look at after changing the dialog's template
// or art, in DIALOG_SCREENSHOT_DIR/<what>_<width>x1080.png. Written only when
// DIALOG_SCREENSHOT_DIR names a folder; otherwise skipped. The data folder is
// the shipped one unless DIALOG_SCREENSHOT_DATA names another; the language
// is English unless DIALOG_SCREENSHOT_LANGUAGE names one. DIALOG_SCREENSHOT_WHAT
// "confirm" shows the confirmation dialog with a toast instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/render_system.h"
#include "tests/ui/dialog_screenshot_env.h"
#include "ui/dialogs/dialog_confirm.h"

namespace {

class DialogScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(DialogScreenshot, PauseOverLevelOne) {
  const std::string dir = dialog_test::ScreenshotDir();
  if (dir.empty()) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  const char* dataDir = std::getenv("DIALOG_SCREENSHOT_DATA");
  {
    eng::Engine engine(dialog_test::ScreenshotConfig(GetParam(), dataDir && *dataDir ? dataDir : TEST_DATA_DIR));
    dialog_test::OpenLevelOne(engine);
    for (int i = 0; i < 30; ++i) engine.Step();
    GameManager::game->PauseGame();
    const char* which = std::getenv("DIALOG_SCREENSHOT_WHAT");
    const std::string what = which && *which ? which : "pause";
    if (what == "confirm") DialogConfirm::Create(Localization::GetTerm("quit_question"), nullptr)->Show();
    else DialogGamePause::Create(nullptr)->Show();
    if (what == "confirm") Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
    for (int i = 0; i < 30; ++i) engine.Step();
    dialog_test::SaveShot(engine, dir, what);
    DialogGamePause::instance.reset();
  }
  GameManager::ResetForTests();
  DialogManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
