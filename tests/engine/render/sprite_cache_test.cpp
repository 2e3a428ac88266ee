// The sprite cache's exact-size rasters (made at once on first use, a stand-in
// while a new size has not settled, none made during a zoom) and its opaque
// textures, which are drawn without blending.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

Size SizeOf(SDL_Texture* t) {
  Size s;
  SDL_QueryTexture(t, nullptr, nullptr, &s.w, &s.h);
  return s;
}

class SpriteCacheSized : public ::testing::Test {
 protected:
  SpriteCacheSized() : engine(test::RenderConfig(true)), cache(engine.render().sprites()) {}
  // Asks for a size in enough frames in a row for it to settle.
  SDL_Texture* Settled(const std::string& picture, Size size) {
    SDL_Texture* t = nullptr;
    for (uint64_t k = 0; k <= SpriteCache::kSettleFrames; ++k) {
      cache.BeginFrame();
      t = cache.GetSized(picture, size.w, size.h);
    }
    return t;
  }
  Engine engine;
  SpriteCache& cache;
};

TEST_F(SpriteCacheSized, RastersComeOutAtExactlyTheAskedSize) {
  // Sizes a pixel off the picture's 2:1 aspect, which the rasteriser would
  // round up or down; an opaque picture stays opaque at every one (a column
  // left clear would show the sky between backdrop copies).
  for (Size want : {Size{1921, 960}, Size{333, 167}, Size{7, 3}, Size{100, 51}}) {
    SDL_Texture* t = Settled("art/wide.svg", want);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(SizeOf(t), want) << want.w << "x" << want.h;
    EXPECT_TRUE(SpriteCache::IsOpaque(t)) << want.w << "x" << want.h;
  }
  EXPECT_FALSE(SpriteCache::IsOpaque(cache.GetSized("art/dot.svg", 40, 40)));
  EXPECT_FALSE(SpriteCache::IsOpaque(cache.Get("art/dot.svg", {40, 40})));
  EXPECT_TRUE(SpriteCache::IsOpaque(cache.Get("art/red.svg", {40, 40})));
}

TEST_F(SpriteCacheSized, ANewSizeWaitsToSettleAndAZoomRasterisesNothing) {
  SDL_Texture* first = cache.GetSized("art/red.svg", 50, 50);
  const uint64_t loads = cache.loadCount();
  // A zoom: a new size every frame. The last exact raster stands in.
  for (int k = 1; k <= 20; ++k) {
    cache.BeginFrame();
    EXPECT_EQ(cache.GetSized("art/red.svg", 50 + k, 50 + k), first);
  }
  EXPECT_EQ(cache.loadCount(), loads);
  // The zoom ends: after the settling frames the size gets its own raster.
  SDL_Texture* settled = Settled("art/red.svg", {90, 90});
  EXPECT_EQ(cache.loadCount(), loads + 1);
  EXPECT_EQ(SizeOf(settled), (Size{90, 90}));
  // Asked for again, either size is reused.
  cache.BeginFrame();
  EXPECT_EQ(cache.GetSized("art/red.svg", 90, 90), settled);
  EXPECT_EQ(cache.loadCount(), loads + 1);
}

TEST_F(SpriteCacheSized, AMissingPictureGivesThePlaceholderAndLogsOnce) {
  test::ErrorCapture log;
  EXPECT_EQ(cache.GetSized("art/nothere.svg", 30, 30), cache.placeholder());
  EXPECT_EQ(Settled("art/nothere.svg", {40, 40}), cache.placeholder());
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace eng
