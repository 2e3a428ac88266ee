// Where each world's sun lands on the screen in play: the far background
// layer drifts sideways with the camera, so its sun can be anywhere across
// the screen, and it must stand below every widget of the HUD (counters,
// pause button, boss bar) on a wide and on a narrow screen, or the HUD hides it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/camera/game_camera.h"
#include "game/game_scene.h"
#include "level/level_backdrop.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// A sun of a far layer in the picture's own units (y down from its top).
struct Sun {
  std::string world;
  float width = 0, height = 0;  ///< the picture's size
  float top = 0, bottom = 0;    ///< the outermost circle's extent
};

/// The suns of every world's far layer: the circles of its group "sun".
std::vector<Sun> Suns() {
  std::vector<Sun> out;
  for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "tilesets")) {
    const nlohmann::json set = nlohmann::json::parse(ReadText(entry.path()));
    const std::string far = set.at("background").at(0).get<std::string>();
    const std::string svg = ReadText(fs::path(TEST_DATA_DIR) / far);
    const size_t group = svg.find("<g id=\"sun\">");
    if (group == std::string::npos) continue;
    Sun sun;
    sun.world = entry.path().stem().string();
    std::smatch m;
    if (std::regex_search(svg, m, std::regex(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re"))) {
      sun.width = std::stof(m[1]);
      sun.height = std::stof(m[2]);
    }
    const std::string body = svg.substr(group, svg.find("</g>", group) - group);
    const std::regex circle(R"re(cx="([-0-9.]+)" cy="([-0-9.]+)" r="([0-9.]+)")re");
    bool first = true;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), circle); it != std::sregex_iterator(); ++it) {
      const float cy = std::stof((*it)[2]), r = std::stof((*it)[3]);
      sun.top = first ? cy - r : std::min(sun.top, cy - r);
      sun.bottom = first ? cy + r : std::max(sun.bottom, cy + r);
      first = false;
    }
    if (!first && sun.width > 0) out.push_back(sun);
  }
  return out;
}

/// The lowest screen row (pixels from the top) any HUD widget in the upper
/// half of the screen reaches, shown now or not (the boss bar waits hidden).
float HudBottom(eng::Engine& engine) {
  float bottom = 0;
  const float screenH = static_cast<float>(engine.config().height);
  std::vector<eng::GameObject*> stack;
  for (const char* root : {"Hud", "ViewButton"})
    if (eng::GameObject* o = engine.activeScene().Find(root)) stack.push_back(o);
  while (!stack.empty()) {
    eng::GameObject* o = stack.back();
    stack.pop_back();
    for (eng::GameObject* c : o->children()) stack.push_back(c);
    const auto* rect = o->GetBehaviour<eng::UiRect>();
    if (!rect) continue;
    const eng::PixelRect r = engine.ui().RectOf(*rect);
    // Containers stretched over the screen are not drawn themselves.
    if (r.w <= 0 || r.h <= 0 || r.h > screenH / 2 || r.y > screenH / 2) continue;
    bottom = std::max(bottom, r.y + r.h);
  }
  return bottom;
}

struct Screen {
  int width, height;
};

class BackdropSun : public ::testing::TestWithParam<Screen> {};

TEST_P(BackdropSun, EverySunStandsBelowTheHud) {
  const std::vector<Sun> suns = Suns();
  ASSERT_FALSE(suns.empty()) << "the worlds with a sky have a sun";

  autopilot_test::LevelRun run;
  run.screenWidth = GetParam().width;
  run.screenHeight = GetParam().height;
  run.Open(TEST_DATA_DIR, 1, false);
  for (int i = 0; i < 200 && GameManager::game->state != GameState::PLAY; ++i) run.engine->Step();
  ASSERT_EQ(GameManager::game->state, GameState::PLAY);
  const float hudBottom = HudBottom(*run.engine);
  ASSERT_GT(hudBottom, 0);

  const eng::Rect view = GameManager::game->gameCamera->cam()->viewRect();
  const LevelBackdrop* backdrop = nullptr;
  run.engine->activeScene().ForEach([&](eng::GameObject& o) {
    if (!backdrop) backdrop = o.GetBehaviour<LevelBackdrop>();
  });
  ASSERT_NE(backdrop, nullptr);
  const float screenH = static_cast<float>(run.screenHeight);
  for (const Sun& sun : suns) {
    // The layer is layerWidth wide, standing on groundY.
    const float unitsPerPixel = backdrop->layerWidth / sun.width;
    const float layerTop = backdrop->groundY + sun.height * unitsPerPixel;
    const auto screenY = [&](float pictureY) {
      const float worldY = layerTop - pictureY * unitsPerPixel;
      return (view.y + view.h - worldY) / view.h * screenH;
    };
    EXPECT_GE(screenY(sun.top), hudBottom)
        << sun.world << " at " << run.screenWidth << "x" << run.screenHeight << ": the sun's top at row "
        << screenY(sun.top) << ", the HUD reaches row " << hudBottom;
    EXPECT_LT(screenY((sun.top + sun.bottom) / 2), screenH) << sun.world << ": the sun is on the screen";
  }
}

INSTANTIATE_TEST_SUITE_P(WideAndNarrow, BackdropSun, ::testing::Values(Screen{1920, 1080}, Screen{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
