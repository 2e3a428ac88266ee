// Tile sets read from data: the shipped ones load, and a set whose own path or
// whose pictures would leave the data folder, or whose tile size is out of
// range, is refused with its file named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "level/tile_set.h"

namespace {

namespace fs = std::filesystem;

// A refused load becomes the text of its runtime_error, which the table test searches twice: for
// the reason and for the name of the offending file. Each case is written into a temporary data
// folder and loaded by its path relative to that folder. An exception of another type is not
// caught here and fails the test.
std::string ErrorOf(const std::string& dataDir, const std::string& path) {
  try {
    LoadTileSet(dataDir, path);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(TileSet, ShippedSetsLoad) {
  for (Constant::World world : {Constant::World::GRASS, Constant::World::DESERT, Constant::World::SNOW,
                                Constant::World::CAVE, Constant::World::WATER}) {
    auto set = LoadTileSet(TEST_DATA_DIR, TileSetPathFor(world));
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->tiles.empty()) << TileSetPathFor(world);
  }
}

TEST(TileSet, BadSetsAreRefusedWithTheFileNamed) {
  const fs::path dir = fs::temp_directory_path() / ("tile_set_test_" + std::to_string(::getpid()));
  fs::create_directories(dir / "data" / "tilesets");
  std::ofstream(dir / "outside.json") << R"({"tiles": {}})";
  struct Case {
    const char* name;
    const char* text;  // written to data/tilesets/<name>.json
    const char* expected;
  };
  // In "up_picture" the first ".." cancels "art" and the second climbs out of the folder.
  // "up_background" lists a good picture first, so the message must pick out the second. 1e300 is
  // above 0 yet still refused, for its size.
  const Case cases[] = {
      {"abs_picture", R"({"tiles": {"3": {"picture": "/etc/passwd"}}})", "tile 3: the picture \"/etc/passwd\""},
      {"up_picture", R"({"tiles": {"3": {"picture": "art/../../outside.json"}}})", "tile 3: the picture"},
      {"up_background", R"({"tiles": {}, "background": ["art/sky.svg", "../x.svg"]})", "background picture \"../x.svg\""},
      {"huge_size", R"({"tileSize": 1e300, "tiles": {}})", "tileSize must be a number above 0"},
      {"zero_size", R"({"tileSize": 0, "tiles": {}})", "tileSize must be a number above 0"},
      {"text_size", R"({"tileSize": "big", "tiles": {}})", "tileSize must be a number above 0"},
  };
  const std::string data = (dir / "data").string();
  for (const Case& c : cases) {
    std::ofstream(dir / "data" / "tilesets" / (std::string(c.name) + ".json")) << c.text;
    const std::string error = ErrorOf(data, std::string("tilesets/") + c.name + ".json");
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    // The case's name is also its file's name, so finding it shows that the message names the
    // file.
    EXPECT_NE(error.find(c.name), std::string::npos) << "names the file: " << error;
  }
  // A well-formed set lies outside the data folder, so its path alone is the reason for refusal:
  // first relative, then absolute.
  EXPECT_NE(ErrorOf(data, "../outside.json").find("not a tile set path"), std::string::npos);
  EXPECT_NE(ErrorOf(data, (dir / "outside.json").string()).find("not a tile set path"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
