// Scenario: the pictures prepared when a shipped level is built cover every
// picture a scripted run of it draws. The run is the real game scene drawn
// offscreen, the autopilot at the keys, the pause dialog opened and answered
// on the way, played to the flag and on into the level-complete dialog. Once
// the level's opening is over, frames stop waiting for rasters, as in a
// window: then a picture drawn with nothing of it ready, or any raster made
// on the main thread, fails the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/game_app.h"
#include "app/run_report.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/core/scene.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "game/autopilot/autopilot.h"
#include "game/game_scene.h"
#include "game/level_pictures.h"
#include "level/object_pool.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/game_manager.h"
#include "ui/dialogs/dialog_game_pause.h"

namespace {

constexpr uint64_t kMaxFrames = 60 * 120;       // two minutes: more than any shipped level takes
constexpr uint64_t kPauseAfter = 1;  // the pause dialog opens as play begins, the hero still
constexpr uint64_t kPausedFor = 60;
constexpr uint64_t kDialogShownFor = 60 * 2;    // frames the level-complete dialog is drawn

class LevelPicturesCover : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    eng::EngineConfig c;
    c.headless = true;
    c.render = true;
    c.audio = false;
    c.width = 640;  // every size prepared follows the screen's; a small one draws fast
    c.height = 360;
    c.dataDir = TEST_DATA_DIR;
    c.prefsPath = ":memory:";
    c.wallStartMs = 0;
    engine = std::make_unique<eng::Engine>(c);
    app::RegisterGameTypes(engine->types());
    ObjectPool::Ensure(*engine);
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = GetParam();
    engine->prefs().SetInt("show_help_game", 1);  // the help pages were read before
    engine->LoadScene("Game");
    engine->persistentScene().CreateObject("Autopilot")->AddBehaviour<autopilot::Autopilot>();
  }
  void TearDown() override {
    engine.reset();
    watch.reset();
    GameManager::ResetForTests();
  }
  void Step() {
    engine->Step();
    watch->Poll();
  }

  std::unique_ptr<app::SessionWatch> watch = std::make_unique<app::SessionWatch>();
  std::unique_ptr<eng::Engine> engine;
};

TEST_P(LevelPicturesCover, EveryPictureOfAScriptedRunIsPreparedWhenTheLevelIsBuilt) {
  eng::SpriteCache& sprites = engine->render().sprites();
  Step();  // the level is built and its pictures are handed to the workers
  GameScene* game = GameManager::game;
  ASSERT_NE(game, nullptr);
  // The opening plays while the workers make them; here it lasts until they have.
  sprites.FinishPending();
  sprites.SetWaitForRasters(false);
  uint64_t frames = 0;
  while (game->state != GameState::PLAY && frames++ < kMaxFrames) Step();
  ASSERT_EQ(game->state, GameState::PLAY);
  const eng::SpriteCache::Stats before = sprites.stats();

  uint64_t played = 0, dialogFrames = 0;
  while (frames++ < kMaxFrames && dialogFrames < kDialogShownFor) {
    if (++played == kPauseAfter) game->OnPauseClick();
    // The player answers the pause dialog with its resume button.
    if (played == kPauseAfter + kPausedFor && DialogGamePauseView::IsAwake())
      DialogGamePauseView::Instance()->OnResumeClick();
    Step();
    if (watch->lastDialog() == "LevelComplete") ++dialogFrames;
  }
  ASSERT_EQ(watch->result(), app::RunResult::WIN) << "level " << GetParam();
  EXPECT_EQ(dialogFrames, kDialogShownFor);

  const eng::SpriteCache::Stats after = sprites.stats();
  EXPECT_EQ(after.drawnMissing - before.drawnMissing, 0u)
      << "pictures drawn with nothing ready on level " << GetParam() << ", the last: " << sprites.lastMissing();
  EXPECT_EQ(after.rasterisedHere - before.rasterisedHere, 0u) << "level " << GetParam();
  EXPECT_EQ(after.waited - before.waited, 0u) << "level " << GetParam();
}

// The first-time help pages, hidden as the level starts, are large: held in
// memory all level they would take more than its own pictures. They are
// kept on disk; what shows from the start stays in memory.
TEST_P(LevelPicturesCover, LargeHiddenScreenPicturesAreKeptOnDiskAndTheHudInMemory) {
  Step();
  ASSERT_NE(GameManager::game, nullptr);
  const eng::PictureUses uses = LevelPictures::Gather(*engine, {GetParam(), "", {}, {}});
  auto inMemory = [&](const std::string& path) {
    int held = 0, onDisk = 0;
    for (const eng::PictureUse& use : uses)
      if (use.path == path) ++(use.inMemory ? held : onDisk);
    return std::pair{held, onDisk};
  };
  EXPECT_EQ(inMemory("art/objects/help_game_1.svg"), (std::pair{0, 1})) << "level " << GetParam();
  const auto hud = inMemory("art/ui/controls/jump.svg");
  EXPECT_GT(hud.first, 0) << "level " << GetParam();
  EXPECT_EQ(hud.second, 0) << "level " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelPicturesCover, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
