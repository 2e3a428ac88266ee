// The water of every shipped level as it is drawn: in each row of a pool the
// sea's picture reaches the face of the wall that holds the water, on both
// sides, without a dry strip in front of the wall and without tinting the
// wall itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "level/level_terrain.h"
#include "level/water/sea_collider.h"
#include "tests/level/level_test_support.h"

namespace {

namespace fs = std::filesystem;

/// Cell (i, j) has its centre at world (i + 0.5, j - 6.5).
constexpr float kRowZeroCentreY = -6.5f;
/// Farther than this from the pool's middle a row counts as open water.
constexpr int kMaxPoolReach = 200;

class SeaTint : public level_test::LevelFixture {
 protected:
  /// The terrain's solid boxes (world units) cover cell (i, j)'s centre.
  static bool Solid(const LevelTerrain& terrain, int i, int j) {
    const float x = i + 0.5f, y = j + kRowZeroCentreY;
    for (const LevelTerrain::Box& b : terrain.boxes())
      if (b.kind == TileCollider::Solid && x > b.min.x && x < b.max.x && y > b.min.y && y < b.max.y) return true;
    return false;
  }
  /// The x of the face of the first solid cell met walking from column `from`
  /// in direction `step` along row j, or nothing.
  static std::optional<float> WallFace(const LevelTerrain& terrain, int from, int j, int step) {
    for (int i = from, n = 0; n < kMaxPoolReach; i += step, ++n)
      if (Solid(terrain, i, j)) return static_cast<float>(step > 0 ? i : i + 1);
    return std::nullopt;
  }
};

TEST_F(SeaTint, ThePoolPictureReachesEachWallFaceInEveryRow) {
  int rowsChecked = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "Prefabs" / "NES")) {
    const std::string name = entry.path().stem().string();
    if (name.rfind("Level", 0) != 0) continue;
    NewLevel();
    eng::GameObject* obj = engine_.activeScene().Instantiate("Prefabs/NES/" + name);
    obj->GetBehaviour<Level>()->GenMap();
    const LevelTerrain* terrain = obj->GetBehaviour<LevelTerrain>();
    ASSERT_NE(terrain, nullptr) << name;
    engine_.activeScene().ForEach([&](eng::GameObject& o) {
      if (!o.GetBehaviour<SeaCollider>()) return;
      eng::Rect tint{};
      bool first = true;
      for (const char* part : {"Body", "Head"}) {
        const eng::GameObject* p = o.FindChild(part);
        ASSERT_NE(p, nullptr) << name << " " << part;
        const eng::Rect r = p->GetBehaviour<eng::SpriteRenderer>()->bounds();
        if (first) tint = r;
        const float x0 = std::min(tint.x, r.x), y0 = std::min(tint.y, r.y);
        const float x1 = std::max(tint.x + tint.w, r.x + r.w), y1 = std::max(tint.y + tint.h, r.y + r.h);
        tint = {x0, y0, x1 - x0, y1 - y0};
        first = false;
      }
      const int middle = static_cast<int>(std::floor(tint.x + tint.w / 2));
      for (int j = 0; j < 15; ++j) {
        const float centreY = j + kRowZeroCentreY;
        if (centreY <= tint.y || centreY >= tint.y + tint.h || Solid(*terrain, middle, j)) continue;
        const std::optional<float> left = WallFace(*terrain, middle, j, -1);
        const std::optional<float> right = WallFace(*terrain, middle, j, +1);
        if (left) {
          EXPECT_NEAR(tint.x, *left, 1e-3) << name << ", row " << j << ": the water starts at x " << tint.x
                                           << ", its left wall's face is at x " << *left;
        }
        if (right) {
          EXPECT_NEAR(tint.x + tint.w, *right, 1e-3) << name << ", row " << j << ": the water ends at x "
                                                     << tint.x + tint.w << ", its right wall's face is at x "
                                                     << *right;
        }
        ++rowsChecked;
      }
    });
  }
  EXPECT_GT(rowsChecked, 0) << "some shipped level has a pool";
}

}  // namespace
