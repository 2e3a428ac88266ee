// The level renderer: a shipped level becomes a PNG; a level too wide for any
// picture the renderer can make is refused with one line before anything is
// drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/level_render.h"
#include "app/options.h"

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("level-render-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

Options RenderOptions(const std::string& dataDir, const fs::path& out) {
  Options o;
  o.dataDir = dataDir;
  o.renderLevel = 1;
  o.out = out.string();
  return o;
}

TEST(LevelRender, AShippedLevelBecomesAPicture) {
  const fs::path dir = TempDir("shipped");
  EXPECT_EQ(RenderLevel(RenderOptions(TEST_DATA_DIR, dir / "level1.png")), 0);
  EXPECT_GT(fs::file_size(dir / "level1.png"), 1000u);
  fs::remove_all(dir);
}

TEST(LevelRender, ALevelTooWideForAPictureIsRefusedWithOneLine) {
  const fs::path dir = TempDir("wide");
  fs::create_directories(dir / "Prefabs" / "NES");
  // 23,000 columns of ground, 15 rows high: over a million pixels wide.
  std::string column = "[3,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
  std::string grid = "[" + column;
  for (int i = 1; i < 23'000; ++i) grid += "," + column;
  grid += "]";
  std::ofstream(dir / "Prefabs" / "NES" / "Level1.json")
      << R"({"name": "Level1", "components": [{"type": "Level", "platform": ")" << grid << R"("}]})";

  testing::internal::CaptureStderr();
  const int status = RenderLevel(RenderOptions(dir.string(), dir / "wide.png"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("level 1 is 23000 x 15 cells"), std::string::npos) << said;
  EXPECT_NE(said.find("larger than the renderer can make"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(dir / "wide.png"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace app
