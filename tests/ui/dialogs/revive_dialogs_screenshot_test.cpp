// Pictures of the revive offer (heart and video forms), the heart offer and
// the game-over dialog (died and time-out) over level 1 at 4:3, 16:9 and
// 21:9, for people to look at after changing their templates or art.
// Written only when DIALOG_SCREENSHOT_DIR names a folder; otherwise skipped.
// The language is English unless DIALOG_SCREENSHOT_LANGUAGE names one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/render/render_system.h"
#include "game/game_scene.h"
#include "level/object_pool.h"
#include "tests/ui/dialogs/revive_dialogs_test_env.h"

namespace {

struct Shot {
  const char* name;
  int hearts;
  std::function<void()> show;
};

class ReviveDialogsScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(ReviveDialogsScreenshot, EachFormOverLevelOne) {
  const char* dir = std::getenv("DIALOG_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  const Shot shots[] = {
      {"revive_heart", 1, [] { DialogRevive::Create(nullptr)->IgnoreEffectClose().Show(); }},
      {"revive_video", 0, [] { DialogRevive::Create(nullptr)->IgnoreEffectClose().Show(); }},
      {"buy_heart", 0, [] { DialogConfirmBuyHeart::Create(nullptr)->Show(); }},
      {"game_over", 0, [] { DialogGameOver::Create(false, nullptr)->Show(); }},
      {"game_over_timeout", 0, [] { DialogGameOver::Create(true, nullptr)->Show(); }},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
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
      for (int i = 0; i < 300 && !(GameManager::game && GameManager::game->state == GameState::PLAY); ++i)
        engine.Step();
      ASSERT_EQ(GameManager::game->state, GameState::PLAY);
      for (int i = 0; i < 30; ++i) engine.Step();
      GameManager::game->PauseGame();
      GameManager::me.heart = shot.hearts;
      shot.show();
      for (int i = 0; i < 40; ++i) engine.Step();
      const std::string file = (std::filesystem::path(dir) /
                                (std::string(shot.name) + "_" + std::to_string(config.width) + "x1080.png"))
                                   .string();
      std::string why;
      EXPECT_TRUE(engine.render().SaveScreenshot(file, &why)) << why;
      DialogGameOver::instance.reset();
    }
  }
  GameManager::ResetForTests();
  DialogManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReviveDialogsScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
