// A picture's size read from its SVG text, without a raster: the rules of
// the rasteriser for width, height and viewBox, checked against the raster
// of every shipped picture; and a part of a picture reframed to fill a
// raster, which must give the pixels of that part of the whole raster.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/render/svg_root.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

sdl::Surface Rasterise(const std::string& svg, int w = 0, int h = 0) {
  const sdl::ReadStream rw(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  return sdl::Surface(IMG_LoadSizedSVG_RW(rw.get(), w, h));
}

TEST(SvgRoot, ReadsTheSizeAsTheRasteriserMeasuresIt) {
  struct Case {
    const char* svg;
    double width, height;  // 0: no size
  } cases[] = {
      {R"(<svg width="128" height="64" viewBox="0 0 10 5"/>)", 128, 64},
      {R"(<svg viewBox="0 0 1000 500.5"><rect/></svg>)", 1000, 500.5},
      {R"(<svg viewBox="-5,-5, 20, 10" width="100%" height="40"></svg>)", 20, 40},
      {R"(<svg width='1in' height='72pt'></svg>)", 96, 96},
      {R"(<svg width="2.54cm" height="12.7mm"></svg>)", 96, 48},
      {R"(<svg width="2em" height="10px"></svg>)", 0, 0},  // the rasteriser has no font size there
      {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><!DOCTYPE svg><svg width="7" height="3"/>)", 7, 3},
      {R"(<svgfoo width="5" height="5"/><svg
            width="9"
            height="4"/>)", 9, 4},
      {R"(<svg><rect width="10" height="10"/></svg>)", 0, 0},  // measured from the drawing: no size here
      {R"(<svg width="10"></svg>)", 0, 0},
      {R"(<svg width="10" height="5)", 0, 0},  // never closed
      {"not a picture", 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<SvgRoot> root = SvgRoot::Read(c.svg);
    if (c.width == 0) {
      EXPECT_FALSE(root) << c.svg;
      continue;
    }
    ASSERT_TRUE(root) << c.svg;
    EXPECT_NEAR(root->width(), c.width, 1e-3) << c.svg;
    EXPECT_NEAR(root->height(), c.height, 1e-3) << c.svg;
    const sdl::Surface s = Rasterise(c.svg);
    ASSERT_NE(s, nullptr) << c.svg;
    EXPECT_EQ(root->rasterWidth(), s->w) << c.svg;
    EXPECT_EQ(root->rasterHeight(), s->h) << c.svg;
  }
}

TEST(SvgRoot, EveryShippedPictureHasTheSizeOfItsRaster) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(TEST_DATA_DIR "/art"))
    if (e.path().extension() == ".svg") files.push_back(e.path());
  ASSERT_GT(files.size(), 100u);
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::vector<std::string> wrong;
  auto check = [&] {
    for (size_t i; (i = next++) < files.size();) {
      std::ifstream in(files[i], std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const std::optional<SvgRoot> root = SvgRoot::Read(text);
      const sdl::Surface s = Rasterise(text);
      std::string problem;
      if (!root) problem = "no size read";
      else if (!s) problem = "no raster";
      else if (root->rasterWidth() != s->w || root->rasterHeight() != s->h)
        problem = std::to_string(root->rasterWidth()) + "x" + std::to_string(root->rasterHeight()) + " read, " +
                  std::to_string(s->w) + "x" + std::to_string(s->h) + " rasterised";
      if (problem.empty()) continue;
      std::lock_guard<std::mutex> lock(mutex);
      wrong.push_back(files[i].string() + ": " + problem);
    }
  };
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::max(2u, std::thread::hardware_concurrency()); ++t) workers.emplace_back(check);
  for (std::thread& t : workers) t.join();
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " pictures, the first: " << (wrong.empty() ? "" : wrong[0]);
}

// Pixels of `part` that differ from the same pixels of `whole` at (x, y) by
// more than a few shades in a channel, and the largest difference.
struct Difference {
  int pixels = 0, largest = 0;
};
Difference Compare(SDL_Surface* whole, SDL_Surface* part, int x, int y) {
  Difference d;
  for (int j = 0; j < part->h; ++j)
    for (int i = 0; i < part->w; ++i) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        const int a = static_cast<const Uint8*>(whole->pixels)[(y + j) * whole->pitch + (x + i) * 4 + c];
        const int b = static_cast<const Uint8*>(part->pixels)[j * part->pitch + i * 4 + c];
        worst = std::max(worst, std::abs(a - b));
      }
      d.pixels += worst > 8;
      d.largest = std::max(d.largest, worst);
    }
  return d;
}

TEST(SvgRoot, APartReframedGivesThePixelsOfThatPartOfTheWhole) {
  // A picture whose view box is not its size (scaled and offset), drawn at
  // a size of another aspect: the whole is stretched, and so is each part.
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="-10 -10 40 20">
    <circle cx="10" cy="0" r="9" fill="#3060c0"/><rect x="-10" y="5" width="40" height="5" fill="#e04020"/>
    <path d="M-8 -8 L25 9" stroke="#102010" stroke-width="1.5"/></svg>)";
  const std::optional<SvgRoot> root = SvgRoot::Read(svg);
  ASSERT_TRUE(root);
  const int W = 512, H = 384;
  const sdl::Surface whole = Rasterise(root->Reframe(svg, {0, 0, root->width(), root->height()}, W, H), W, H);
  ASSERT_NE(whole, nullptr);
  ASSERT_EQ(whole->w, W);
  ASSERT_EQ(whole->h, H);
  const double kx = root->width() / W, ky = root->height() / H;
  for (auto [x, y, w, h] : {std::tuple{0, 0, 128, 128}, std::tuple{128, 256, 128, 128}, std::tuple{384, 256, 128, 128},
                            std::tuple{200, 100, 57, 31}}) {
    const sdl::Surface part = Rasterise(root->Reframe(svg, {x * kx, y * ky, w * kx, h * ky}, w, h), w, h);
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->w, w);
    ASSERT_EQ(part->h, h);
    // Each part is placed in its own arithmetic: edges may come out a few
    // shades lighter or darker, and a thin stroke where it crosses the part's
    // border a little more. A part a pixel off would differ along every edge.
    const Difference d = Compare(whole.get(), part.get(), x, y);
    EXPECT_LE(d.pixels, w * h / 200) << x << "," << y;
    EXPECT_LE(d.largest, 32) << x << "," << y;
  }
}

}  // namespace
}  // namespace eng
