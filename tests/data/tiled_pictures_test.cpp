// Pictures drawn side by side, copy after copy (every world's background
// layers, the sandbox hills), must not show where one copy meets the next:
// rasterised, a picture's last column continues into its first one, and
// the scene lays the sandbox copies edge to edge.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace {

namespace fs = std::filesystem;

/// Rows (of a 160-row raster) where the step across the edge may stand out:
/// a shape the art begins right at an edge (a bush's outline) changes there
/// as steeply as a seam would, in a few rows. A seam runs down many.
constexpr int kToleratedRows = 8;
/// How much more (one channel, 0..255) the step across the edge may change
/// than the steps beside it.
constexpr int kChannelTolerance = 40;
constexpr int kRasterHeight = 160;

std::vector<std::string> TiledPictures() {
  std::vector<std::string> out{"art/sandbox/hills.svg"};
  for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "tilesets")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json set = nlohmann::json::parse(text.str());
    for (const auto& picture : set.at("background")) out.push_back(picture);
  }
  return out;
}

/// One pixel with its colour weighted by its coverage, so a clear pixel of
/// any colour equals any other clear pixel.
struct Pixel {
  int r, g, b, a;
};

Pixel At(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  uint32_t v;
  std::memcpy(&v, row + x * 4, 4);
  uint8_t r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r * a / 255, g * a / 255, b * a / 255, a};
}

int Difference(Pixel p, Pixel q) {
  return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

TEST(TiledPictures, TheLastColumnContinuesIntoTheFirst) {
  const std::vector<std::string> pictures = TiledPictures();
  ASSERT_GT(pictures.size(), 1u);
  for (const std::string& picture : pictures) {
    const std::string path = (fs::path(TEST_DATA_DIR) / picture).string();
    const eng::sdl::ReadStream rw(SDL_RWFromFile(path.c_str(), "rb"));
    ASSERT_NE(rw, nullptr) << picture;
    const eng::sdl::Surface natural(IMG_LoadSVG_RW(rw.get()));
    ASSERT_NE(natural, nullptr) << picture << ": " << IMG_GetError();
    const int width = natural->w * kRasterHeight / natural->h;
    const eng::sdl::ReadStream again(SDL_RWFromFile(path.c_str(), "rb"));
    ASSERT_NE(again, nullptr) << picture;
    const eng::sdl::Surface raw(IMG_LoadSizedSVG_RW(again.get(), width, kRasterHeight));
    ASSERT_NE(raw, nullptr) << picture << ": " << IMG_GetError();
    const eng::sdl::Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_NE(s, nullptr) << picture;

    // The step from the last column to the first may be as big as the steps
    // beside it (an outline crossing the edge steeply changes every column),
    // not bigger: a jump there that its neighbours lack is a seam.
    int differing = 0, firstRow = -1;
    const SDL_Surface* pixels = s.get();
    const int w = s->w;
    for (int y = 0; y < s->h; ++y) {
      const int across = Difference(At(pixels, w - 1, y), At(pixels, 0, y));
      const int beside = std::max(Difference(At(pixels, w - 2, y), At(pixels, w - 1, y)),
                                  Difference(At(pixels, 0, y), At(pixels, 1, y)));
      if (across <= beside + kChannelTolerance) continue;
      if (firstRow < 0) firstRow = y;
      ++differing;
    }
    EXPECT_LE(differing, kToleratedRows) << picture << ": the edges differ in " << differing << " of " << s->h
                                         << " rows, first at row " << firstRow;
  }
}

TEST(TiledPictures, TheSandboxHillCopiesMeetEdgeToEdge) {
  std::ifstream in(fs::path(TEST_DATA_DIR) / "scenes" / "Sandbox.json");
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json scene = nlohmann::json::parse(text.str());
  std::vector<std::pair<float, float>> copies;  // x of the centre, width
  for (const auto& o : scene.at("objects"))
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("sprite", "") == "art/sandbox/hills.svg")
        copies.emplace_back(o.at("position").at(0).get<float>(), c.at("size").at(0).get<float>());
  ASSERT_GE(copies.size(), 2u);
  std::sort(copies.begin(), copies.end());
  for (size_t k = 1; k < copies.size(); ++k)
    EXPECT_FLOAT_EQ(copies[k].first - copies[k - 1].first, copies[k].second)
        << "an overlap or a gap between copies " << k - 1 << " and " << k;
}

}  // namespace
