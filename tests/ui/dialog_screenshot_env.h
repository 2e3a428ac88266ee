// What the dialog screenshot tests share: the output folder named by
// DIALOG_SCREENSHOT_DIR (the tests skip without it), a rendering engine
// `width` x 1080 on the shipped data with clean statics, level 1 opened and
// playing, and a picture written as <name>_<width>x1080.png.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/render_system.h"
#include "game/game_scene.h"
#include "level/object_pool.h"
#include "tests/ui/dialog_test_env.h"

namespace dialog_test {

/// The folder for the pictures, or "" when none is named.
inline std::string ScreenshotDir() {
  const char* dir = std::getenv("DIALOG_SCREENSHOT_DIR");
  return dir ? dir : "";
}

/// Clears the game's statics and returns a rendering headless configuration.
inline eng::EngineConfig ScreenshotConfig(int width, const char* dataDir = TEST_DATA_DIR) {
  GameManager::ResetForTests();
  RemoteAppConfig::ResetForTests();
  AntiCheatPref::SetStore(nullptr);
  DialogManager::ResetForTests();
  eng::EngineConfig config = eng::test::HeadlessConfig(dataDir);
  config.render = true;
  config.width = width;
  config.height = 1080;
  return config;
}

/// The game's types, the pools, the language of DIALOG_SCREENSHOT_LANGUAGE,
/// and level 1 loaded until it plays.
inline void OpenLevelOne(eng::Engine& engine) {
  app::RegisterGameTypes(engine.types());
  ObjectPool::Ensure(engine);
  if (const char* lang = std::getenv("DIALOG_SCREENSHOT_LANGUAGE")) AppUtils::SetLanguage(lang);
  GameManager::selectedMode = Constant::Mode::NORMAL;
  GameManager::selectedLevel = 1;
  engine.LoadScene("Game");
  for (int i = 0; i < 300 && !(GameManager::game && GameManager::game->state == GameState::PLAY); ++i) engine.Step();
  ASSERT_NE(GameManager::game, nullptr);
  ASSERT_EQ(GameManager::game->state, GameState::PLAY);
}

inline void SaveShot(eng::Engine& engine, const std::string& dir, const std::string& name) {
  const std::string file =
      (std::filesystem::path(dir) / (name + "_" + std::to_string(engine.render().width()) + "x1080.png")).string();
  std::string why;
  EXPECT_TRUE(engine.render().SaveScreenshot(file, &why)) << why;
}

}  // namespace dialog_test
