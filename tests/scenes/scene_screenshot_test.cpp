// Pictures of the menu scenes for people to look at: home, the map, and the
// settings dialog on each of its pages, the name editor and the rating
// prompt over it, at 4:3, 16:9 and 21:9, written into
// DIALOG_SCREENSHOT_DIR (skipped without it), in the language of
// DIALOG_SCREENSHOT_LANGUAGE.
#include <gtest/gtest.h>

#include "scenes/my_scene_manager.h"
#include "tests/ui/dialog_screenshot_env.h"
#include "ui/dialogs/dialog_edit_name.h"
#include "ui/dialogs/dialog_rate.h"
#include "ui/dialogs/dialog_setting.h"

namespace {

class SceneScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(SceneScreenshot, HomeMapAndSettings) {
  const std::string dir = dialog_test::ScreenshotDir();
  if (dir.empty()) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  eng::Engine engine(dialog_test::ScreenshotConfig(GetParam()));
  app::RegisterGameTypes(engine.types());
  if (const char* lang = std::getenv("DIALOG_SCREENSHOT_LANGUAGE")) AppUtils::SetLanguage(lang);
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 4);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  };
  MySceneManager::Instance()->ChangeScene(EScene::SELECT_LEVEL, true);
  frames(60);
  dialog_test::SaveShot(engine, dir, "scene_map");
  MySceneManager::Instance()->ChangeScene(EScene::HOME, true);
  frames(60);
  dialog_test::SaveShot(engine, dir, "scene_home");
  DialogSetting::Create(nullptr)->Show();
  frames(40);
  dialog_test::SaveShot(engine, dir, "settings_general");
  DialogSettingView* view = DialogSettingView::Instance();
  view->ShowPage(DialogSettingView::Page::CONTROLS);
  frames(2);
  dialog_test::SaveShot(engine, dir, "settings_controls");
  view->ShowPage(DialogSettingView::Page::KEYS);
  frames(2);
  dialog_test::SaveShot(engine, dir, "settings_keys");
  view->ShowPage(DialogSettingView::Page::GENERAL);
  view->OnLanguageClick();
  frames(2);
  dialog_test::SaveShot(engine, dir, "settings_language");
  view->OnCloseLanguageClick();
  DialogEditName::Create()->Show();
  frames(40);
  dialog_test::SaveShot(engine, dir, "edit_name");
  DialogRate::Create(nullptr)->Show();
  frames(40);
  dialog_test::SaveShot(engine, dir, "rate");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SceneScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
