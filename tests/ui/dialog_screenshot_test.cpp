// Pictures of the pause dialog over level 1 at 4:3 and 16:9, for people to
// look at after changing the dialog's template or art. Written only when
// DIALOG_SCREENSHOT_DIR names a folder; otherwise skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/render_system.h"
#include "game/game_scene.h"
#include "level/object_pool.h"
#include "tests/ui/dialog_test_env.h"

namespace {

class DialogScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(DialogScreenshot, PauseOverLevelOne) {
  const char* dir = std::getenv("DIALOG_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  GameManager::ResetForTests();
  RemoteAppConfig::ResetForTests();
  AntiCheatPref::SetStore(nullptr);
  DialogManager::ResetForTests();
  eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
  config.render = true;
  config.width = GetParam();
  config.height = 1080;
  {
    eng::Engine engine(config);
    app::RegisterGameTypes(engine.types());
    ObjectPool::Ensure(engine);
    if (const char* lang = std::getenv("DIALOG_SCREENSHOT_LANGUAGE")) AppUtils::SetLanguage(lang);
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 1;
    engine.LoadScene("Game");
    for (int i = 0; i < 300 && !(GameManager::game && GameManager::game->state == GameState::PLAY); ++i) engine.Step();
    ASSERT_EQ(GameManager::game->state, GameState::PLAY);
    for (int i = 0; i < 30; ++i) engine.Step();
    GameManager::game->PauseGame();
    DialogGamePause::Create(nullptr)->Show();
    for (int i = 0; i < 30; ++i) engine.Step();
    const std::string file =
        (std::filesystem::path(dir) / ("pause_" + std::to_string(config.width) + "x1080.png")).string();
    std::string why;
    EXPECT_TRUE(engine.render().SaveScreenshot(file, &why)) << why;
    DialogGamePause::instance.reset();
  }
  GameManager::ResetForTests();
  DialogManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
