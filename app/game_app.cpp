#include "app/game_app.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "app/level_render.h"
#include "app/startup.h"
#include "progress/game_manager.h"
#include "level/register_types.h"
#include "game/camera/register_types.h"
#include "game/controls/register_types.h"
#include "game/register_types.h"
#include "audio/register_types.h"

namespace app {

void RegisterSandboxTypes(eng::TypeRegistry& registry);

void RegisterGameTypes(eng::TypeRegistry& registry) {
  RegisterSandboxTypes(registry);
  RegisterLevelTypes(registry);
  RegisterGameSessionTypes(registry);
  RegisterCameraTypes(registry);
  RegisterControlsTypes(registry);
  RegisterAudioGameTypes(registry);
}

std::string FindDataDir(const std::string& given, const char* argv0) {
  namespace fs = std::filesystem;
  if (!given.empty()) return given;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
  for (const fs::path& candidate : {fs::path("data"), exe / "data", exe / "../data", exe / "../../data"})
    if (fs::is_directory(candidate / "scenes", ec)) return candidate.lexically_normal().string();
  return "data";
}

namespace {

// Headless runs always end: after --frames, when the replay runs out, or after
// a default span so a run without either still finishes.
constexpr uint64_t kDefaultHeadlessFrames = 600;

void RunFrames(eng::Engine& engine, const Options& o) {
  const bool replaying = !o.input.empty();
  uint64_t limit = o.frames;
  if (limit == 0 && o.headless && !replaying) {
    limit = kDefaultHeadlessFrames;
    eng::LogInfo("Headless run without --frames: stopping after " + std::to_string(limit) + " frames.");
  }
  for (uint64_t n = 0; limit == 0 || n < limit; ++n) {
    if (!engine.Step()) break;
    if (replaying && engine.input().replayFinished() && o.frames == 0) break;
  }
}

}  // namespace

int RunGame(const Options& o) {
  if (o.renderLevel > 0) return RenderLevel(o);
  eng::EngineConfig config;
  config.title = "Leafy Run";
  config.headless = o.headless;
  config.render = o.render;
  config.width = o.width;
  config.height = o.height;
  config.dataDir = o.dataDir;
  config.prefsPath = o.prefs;
  config.appFolderName = "leafy-run";
  config.seed = o.seed;
  config.audio = !o.headless;
  if (o.headless) config.wallStartMs = -1;

  try {
    eng::Engine engine(config);
    RegisterGameTypes(engine.types());
    StartServices(engine);
    if (!o.input.empty()) engine.input().LoadReplay(o.input);
    if (!o.record.empty()) {
      engine.input().StartRecording(o.record);
      engine.input().SetRecordingMetadata("scene", o.scene);
      engine.input().SetRecordingMetadata("seed", std::to_string(o.seed));
    }
    if (o.level > 0) {
      GameManager::selectedMode = Constant::Mode::NORMAL;
      GameManager::selectedLevel = o.level;
      if (!o.record.empty()) engine.input().SetRecordingMetadata("level", std::to_string(o.level));
    }
    engine.LoadScene(o.scene);
    RunFrames(engine, o);
    if (!o.record.empty()) {
      std::string why;
      if (!engine.input().StopRecording(&why)) {
        std::fprintf(stderr, "game: cannot write the recording %s: %s\n", o.record.c_str(), why.c_str());
        return 1;
      }
    }
    if (!o.screenshot.empty()) {
      std::string why;
      if (!engine.render().SaveScreenshot(o.screenshot, &why)) {
        std::fprintf(stderr, "game: cannot write screenshot %s: %s\n", o.screenshot.c_str(), why.c_str());
        return 1;
      }
    }
  } catch (const eng::DataError& e) {
    std::fprintf(stderr, "game: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game: fatal: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace app
