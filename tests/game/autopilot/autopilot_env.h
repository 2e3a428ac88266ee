// Shared set-up of the autopilot scenario tests and benchmarks: the game
// scene played headless with rendering off on a built-in level, with the
// autopilot at the keys, stepped until the attempt is decided.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/run_report.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/autopilot/autopilot.h"
#include "level/object_pool.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"

namespace autopilot_test {

struct LevelRun {
  std::unique_ptr<app::SessionWatch> watch = std::make_unique<app::SessionWatch>();
  std::unique_ptr<eng::Engine> engine;
  autopilot::Autopilot* pilot = nullptr;
  uint64_t frames = 0;
  /// Screen size in pixels (the view's aspect); set before Open.
  int screenWidth = 1280, screenHeight = 720;
  /// The first-time help pages were read in an earlier run; false meets
  /// them on level 1, as on a fresh install.
  bool helpSeen = true;

  /// Opens level `level` of `dataDir`; with `autoplay` the autopilot drives,
  /// else `replayFile` (when given) does.
  void Open(const std::string& dataDir, int level, bool autoplay, const std::string& replayFile = "") {
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    eng::EngineConfig c;
    c.headless = true;
    c.render = false;
    c.audio = false;
    c.width = screenWidth;
    c.height = screenHeight;
    c.dataDir = dataDir;
    c.prefsPath = ":memory:";
    c.wallStartMs = 0;
    engine = std::make_unique<eng::Engine>(c);
    app::RegisterGameTypes(engine->types());
    ObjectPool::Ensure(*engine);
    if (!replayFile.empty()) engine->input().LoadReplay(replayFile);
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = level;
    if (helpSeen) engine->prefs().SetInt("show_help_game", 1);
    engine->LoadScene("Game");
    if (autoplay) pilot = engine->persistentScene().CreateObject("Autopilot")->AddBehaviour<autopilot::Autopilot>();
  }
  /// Steps until the attempt is decided or `maxFrames` have run.
  app::RunResult Play(uint64_t maxFrames, const std::function<void(uint64_t)>& perFrame = {}) {
    while (frames < maxFrames) {
      engine->Step();
      ++frames;
      watch->Poll();
      if (perFrame) perFrame(frames);
      if (watch->decided()) break;
    }
    return watch->result();
  }
  ~LevelRun() {
    engine.reset();
    watch.reset();
    GameManager::ResetForTests();
  }
};

}  // namespace autopilot_test
