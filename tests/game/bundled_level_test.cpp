// A level published in a bundle after installation: downloaded from the game
// server, it replaces the built-in level of its number when the game scene
// opens that level; a bundled level that does not build leaves the built-in
// one in play. A character published in the bundle "player" plays likewise.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/level.h"
#include "tests/content/content_test_env.h"
#include "tests/game/autopilot/autopilot_env.h"
#include "tools/bundle/bundle_pack.h"

namespace {

std::string BuiltIn(const std::string& path) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string BuiltInLevel1() {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/Prefabs/NES/Level1.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BundledLevelTest : public content_test::ContentTest {
 protected:
  /// Publishes `level1Text` as asset "Level1" of bundle "level" (and `player0Text`
  /// as "Player0" of bundle "player"), downloads them, opens level 1.
  void PlayLevel1From(const std::string& level1Text, const std::string& player0Text = "") {
    server.Publish("level", bundle_tool::ZipFiles({{"Level1.json", level1Text}}));
    server.Publish("player", bundle_tool::ZipFiles({{player0Text.empty() ? "Player7.json" : "Player0.json",
                                                     player0Text.empty() ? "{}" : player0Text}}));
    const auto reports = Download(server.BundlesUrl(), {"level", "player"});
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

TEST_F(BundledLevelTest, ACharacterServedInTheBundlePlayerReplacesTheBuiltInOne) {
  nlohmann::json hero = nlohmann::json::parse(BuiltIn("Prefabs/Player/Player0.json"));
  hero["name"] = "PublishedHero";
  PlayLevel1From(BuiltInLevel1(), hero.dump());
  EXPECT_EQ(GameManager::game->player->gameObject().name(), "PublishedHero");
}

TEST_F(BundledLevelTest, ABundledCharacterThatDoesNotBuildFallsBackToTheBuiltInOne) {
  PlayLevel1From(BuiltInLevel1(), R"({"name": "Broken", "components": [{"type": "NoSuchBehaviour"}]})");
  EXPECT_EQ(GameManager::game->player->gameObject().name(), "Player0");
  EXPECT_TRUE(Logged("the bundled character does not build"));
}

}  // namespace
