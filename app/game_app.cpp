#include "app/game_app.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/render/render_system.h"

namespace app {

void RegisterSandboxTypes(eng::TypeRegistry& registry);

void RegisterGameTypes(eng::TypeRegistry& registry) { RegisterSandboxTypes(registry); }

std::string FindDataDir(const std::string& given, const char* argv0) {
  namespace fs = std::filesystem;
  if (!given.empty()) return given;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
  for (const fs::path& candidate : {fs::path("data"), exe / "data", exe / "../data", exe / "../../data"})
    if (fs::is_directory(candidate / "scenes", ec)) return candidate.lexically_normal().string();
  return "data";
}

int RunGame(const Options& o) {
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
    engine.LoadScene(o.scene);
    uint64_t frames = o.frames;
    engine.Run(frames);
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
