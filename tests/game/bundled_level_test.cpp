// A level published in a bundle after installation: downloaded from the game
// server, it replaces the built-in level of its number when the game scene
// opens that level; a bundled level that does not build leaves the built-in
// one in play.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/game_scene.h"
#include "level/level.h"
#include "tests/content/content_test_env.h"
#include "tests/game/autopilot/autopilot_env.h"
#include "tools/bundle/bundle_pack.h"

namespace {

std::string BuiltInLevel1() {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/Prefabs/NES/Level1.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BundledLevelTest : public content_test::ContentTest {
 protected:
  /// Publishes `level1Text` as asset "Level1" of bundle "level", downloads it, opens level 1.
  void PlayLevel1From(const std::string& level1Text) {
    server.Publish("level", bundle_tool::ZipFiles({{"Level1.json", level1Text}}));
    const auto reports = Download(server.BundlesUrl(), {"level"});
    ASSERT_TRUE(Completed(reports)) << ErrorOf(reports).value_or("");
    run.Open(TEST_DATA_DIR, 1, false);
    const auto playing = [] {
      const GameScene* game = GameManager::game;
      return game && game->levelController && game->player && game->state == GameState::PLAY;
    };
    for (int i = 0; i < 600 && !playing(); ++i) run.engine->Step();
    ASSERT_EQ(GameManager::game->state, GameState::PLAY);
    ASSERT_TRUE(GameManager::game->levelController);
    ASSERT_TRUE(GameManager::game->player);
  }

  content_test::ContentServer server;
  autopilot_test::LevelRun run;
};

TEST_F(BundledLevelTest, ALevelServedInABundleReplacesTheBuiltInLevel) {
  nlohmann::json level = nlohmann::json::parse(BuiltInLevel1());
  ASSERT_EQ(level["components"][0]["time"], 240);
  level["components"][0]["time"] = 77;
  PlayLevel1From(level.dump());
  EXPECT_EQ(GameManager::game->levelController->time, 77);
}

TEST_F(BundledLevelTest, ABundledLevelThatDoesNotBuildFallsBackToTheBuiltInOne) {
  PlayLevel1From(R"({"name": "Level1", "components": [{"type": "NoSuchBehaviour"}]})");
  EXPECT_EQ(GameManager::game->levelController->time, 240);
  EXPECT_TRUE(Logged("the bundled level does not build"));
}

}  // namespace
