/*
 * Draws one level to an image in two stages. The level's JSON is first read directly for its grid
 * size, which fixes the picture's width and height and lets an empty or oversized level be turned
 * down before an engine is built. Then a headless engine gets a camera framing the whole grid, the
 * start mark, the level and its backdrop; the map is generated, one frame is stepped and the
 * screenshot is saved.
 */
#include "app/level_render.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/layer_grid.h"
#include "level/level.h"
#include "level/level_backdrop.h"
#include "level/object_pool.h"

namespace app {
namespace {

// Room around the grid in the picture, world units.
constexpr float kMarginUnits = 0.f;
// The start mark is drawn as the first character standing there.
constexpr const char* kStartMarkPicture = "art/characters/0_rilo/small/idle_0.svg";

// Zero in either field means no usable grid was found; RenderLevel stops on it.
struct GridSize {
  int columns = 0, rows = 0;
};

// The grid's size from the level file's objects layer (or its terrain),
// read before the engine exists so the picture can be sized to the level.
GridSize ReadGridSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object() || !doc.contains("components") || !doc["components"].is_array()) return {};
  for (const auto& c : doc["components"]) {
    if (!c.is_object() || c.value("type", "") != "Level") continue;
    // The first layer that parses and is not empty decides the size, so "platform" counts only
    // when "info" is missing, malformed or empty.
    for (const char* layer : {"info", "platform"}) {
      LayerGrid grid;
      if (!c.contains(layer) || !c[layer].is_string() || !ParseLayer(c[layer].get<std::string>(), grid, nullptr) ||
          grid.empty())
        continue;
      GridSize size{grid.columns(), 0};
      // Columns may differ in height, so the tallest one sets the rows.
      for (int i = 0; i < grid.columns(); ++i) size.rows = std::max(size.rows, grid.rows(i));
      return size;
    }
  }
  return {};
}

}  // namespace

int RenderLevel(const Options& o) {
  // The path without folder or extension is what Instantiate takes; the file name built from it is
  // for reading the JSON directly.
  const std::string path = "Prefabs/NES/Level" + std::to_string(o.renderLevel);
  const std::string file = o.dataDir + "/" + path + ".json";
  const GridSize grid = ReadGridSize(file);
  if (grid.columns == 0 || grid.rows == 0) {
    std::fprintf(stderr, "game: %s: no level grid to render\n", file.c_str());
    return 2;
  }
  // At 48 pixels a unit, 200 x 20 cells give 9600 x 960 pixels, about 35 MiB at 4 bytes a pixel.
  const int64_t width = static_cast<int64_t>((grid.columns + 2 * kMarginUnits) * kLevelRenderPixelsPerUnit);
  const int64_t height = static_cast<int64_t>((grid.rows + 2 * kMarginUnits) * kLevelRenderPixelsPerUnit);
  // The sides are tested first: once both are within a million, the byte count cannot overflow 64
  // bits.
  if (width > kLevelRenderMaxSide || height > kLevelRenderMaxSide || width * height * 4 > kLevelRenderMaxBytes) {
    std::fprintf(stderr,
                 "game: level %d is %d x %d cells: its picture would be %lld x %lld pixels, larger than the "
                 "renderer can make (%lld MiB, %d pixels a side at most)\n",
                 o.renderLevel, grid.columns, grid.rows, static_cast<long long>(width),
                 static_cast<long long>(height), static_cast<long long>(kLevelRenderMaxBytes >> 20),
                 kLevelRenderMaxSide);
    return 1;
  }
  eng::EngineConfig config;
  config.title = "Level render";
  config.headless = true;
  config.render = true;
  config.audio = false;
  config.dataDir = o.dataDir;
  config.prefsPath = ":memory:";
  config.seed = o.seed;
  config.wallStartMs = 0;
  config.width = static_cast<int>(width);
  config.height = static_cast<int>(height);
  try {
    eng::Engine engine(config);
    RegisterGameTypes(engine.types());
    ObjectPool::Ensure(engine);
    eng::Scene& scene = engine.activeScene();

    eng::GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    // The view's lower edge lies at y = -7 whatever the height: 20 rows put the centre at 3 with a
    // half-height of 10, so it spans -7 to 13. Across, it runs from 0 to the column count, since
    // the picture has the grid's proportions.
    cam->SetPosition({grid.columns * 0.5f, grid.rows * 0.5f - 7.f, -10});
    cam->AddBehaviour<eng::Camera>()->orthographicSize = grid.rows * 0.5f + kMarginUnits;

    eng::GameObject* start = scene.CreateObject("PlayerPos");
    auto* hero = start->AddBehaviour<eng::SpriteRenderer>();
    hero->sprite = kStartMarkPicture;
    hero->size = {1, 1};
    hero->sortingLayer = 3;

    eng::GameObject* root = scene.Instantiate(path);
    Level* level = root->GetBehaviour<Level>();
    if (!level) {
      std::fprintf(stderr, "game: %s: the template has no Level\n", file.c_str());
      return 2;
    }
    auto* backdrop = scene.CreateObject("Backdrop")->AddBehaviour<LevelBackdrop>();
    backdrop->world = level->world;
    // The backdrop was added before its world was set, so it is switched off and on again to
    // choose by the new value.
    backdrop->OnDisable();
    backdrop->OnEnable();  // picks the world just set
    // The map has to be generated before the step, as that single frame is the one the screenshot
    // saves.
    level->GenMap();
    engine.Step();
    std::string why;
    if (!engine.render().SaveScreenshot(o.out, &why)) {
      std::fprintf(stderr, "game: cannot write %s: %s\n", o.out.c_str(), why.c_str());
      return 1;
    }
    // The object count takes in the persistent scene as well as the level's own. Failed passes are
    // only reported here; the exit status is still 0.
    std::printf("Level %d: %d x %d cells, %zu objects, %d failed passes -> %s\n", o.renderLevel, grid.columns,
                grid.rows, scene.objectCount() + engine.persistentScene().objectCount(), level->failedPasses,
                o.out.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game: %s\n", e.what());
    return 2;
  }
  return 0;
}

}  // namespace app
