// The sprite cache: exact-size and bucketed rasters, the stand-in while a
// size settles or a raster is being made, tiles of a raster in view, one
// colour kept as a pixel, pictures made ahead and held by a group, the
// memory budget, and never rasterising on the render thread once frames do
// not wait.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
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

// Polls `done` (which may start a frame) until it holds; false after 10 s.
bool WaitUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class SpriteCacheTest : public ::testing::Test {
 protected:
  SpriteCacheTest() : engine(test::RenderConfig(true)), cache(engine.render().sprites()) {}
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

TEST_F(SpriteCacheTest, RastersComeOutAtExactlyTheAskedSize) {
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
  // Buckets are per axis: a picture stretched to another aspect gets a
  // raster of that aspect, not a square as large as its longer side.
  EXPECT_EQ(SizeOf(cache.Get("art/dot.svg", {250, 30})), (Size{256, 32}));
}

TEST_F(SpriteCacheTest, ANewSizeWaitsToSettleAndAZoomRasterisesNothing) {
  SDL_Texture* first = cache.GetSized("art/dot.svg", 50, 50);
  const uint64_t loads = cache.loadCount();
  // A zoom: a new size every frame. The last exact raster stands in.
  for (int k = 1; k <= 20; ++k) {
    cache.BeginFrame();
    EXPECT_EQ(cache.GetSized("art/dot.svg", 50 + k, 50 + k), first);
  }
  EXPECT_EQ(cache.loadCount(), loads);
  // The zoom ends: after the settling frames the size gets its own raster.
  SDL_Texture* settled = Settled("art/dot.svg", {90, 90});
  EXPECT_EQ(cache.loadCount(), loads + 1);
  EXPECT_EQ(SizeOf(settled), (Size{90, 90}));
  // Asked for again, either size is reused.
  cache.BeginFrame();
  EXPECT_EQ(cache.GetSized("art/dot.svg", 90, 90), settled);
  EXPECT_EQ(cache.GetSized("art/dot.svg", 50, 50), first);
  EXPECT_EQ(cache.loadCount(), loads + 1);
}

TEST_F(SpriteCacheTest, TilesCoverWhatIsInViewAndTheirCellsLeaveOutClearParts) {
  // dot.svg: a disc of radius 24 in a 64 square; at 384 pixels the disc
  // spans 48..336 with its centre at 192. Tiles are 128 pixels square.
  std::vector<SpriteCache::TileDraw> pieces;
  cache.GetTiles("art/dot.svg", 384, 384, {0, 0, 384, 384}, true, false, pieces);
  ASSERT_EQ(pieces.size(), 9u);
  float area = 0;
  for (const auto& p : pieces) {
    ASSERT_NE(p.cells, nullptr);
    area += p.area.w * p.area.h;
  }
  EXPECT_EQ(area, 384.f * 384.f);
  auto cellAt = [&](int x, int y) -> SDL_Texture* {
    for (const auto& p : pieces) {
      if (x < p.area.x || y < p.area.y || x >= p.area.x + p.area.w || y >= p.area.y + p.area.h) continue;
      const SpriteCache::Cells& c = *p.cells;
      const int cx = (x - static_cast<int>(p.area.x)) / c.cellWidth, cy = (y - static_cast<int>(p.area.y)) / c.cellHeight;
      return c.textures[static_cast<size_t>(cy * c.columns + cx)].get();
    }
    return nullptr;
  };
  EXPECT_EQ(cellAt(10, 10), nullptr);  // corner, clear
  ASSERT_NE(cellAt(192, 180), nullptr);  // inside the disc
  EXPECT_TRUE(SpriteCache::IsOpaque(cellAt(192, 180)));
  ASSERT_NE(cellAt(192, 40), nullptr);  // the disc's top edge
  EXPECT_FALSE(SpriteCache::IsOpaque(cellAt(192, 40)));

  // Only the tiles a view touches are made: a view over the middle tile's
  // corner touches four of the nine.
  const uint64_t loads = cache.loadCount();
  cache.GetTiles("art/wide.svg", 384, 192, {100, 100, 50, 50}, false, false, pieces);
  EXPECT_EQ(pieces.size(), 4u);
  EXPECT_EQ(cache.loadCount(), loads + 4);
}

TEST_F(SpriteCacheTest, APictureOfOneColourIsKeptAsOnePixelAndDrawnAsAFill) {
  SDL_Texture* red = cache.GetSized("art/red.svg", 300, 200);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(SizeOf(red), (Size{1, 1}));
  const SpriteCache::TextureLook* look = SpriteCache::LookOf(red);
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->uniform);
  EXPECT_EQ(look->rgba[0], 255);
  EXPECT_EQ(look->rgba[2], 0);
  EXPECT_FALSE(SpriteCache::LookOf(cache.GetSized("art/wide.svg", 300, 150))->uniform);
}

TEST_F(SpriteCacheTest, AMissingPictureGivesThePlaceholderAndLogsOnce) {
  test::ErrorCapture log;
  EXPECT_EQ(cache.GetSized("art/nothere.svg", 30, 30), cache.placeholder());
  EXPECT_EQ(Settled("art/nothere.svg", {40, 40}), cache.placeholder());
  EXPECT_EQ(cache.Get("art/broken.svg", {40, 40}), cache.placeholder());
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(SpriteCacheTest, PicturePathsLeavingTheDataFolderAreRefused) {
  // Each names a picture that exists, reached from outside the data folder.
  const std::string absolute = std::string(test::RenderFixtureDir()) + "/art/red.svg";
  for (const std::string& path : {absolute, std::string("../fixtures/art/red.svg"),
                                  std::string("art/../../fixtures/art/red.svg")}) {
    test::ErrorCapture log;
    EXPECT_TRUE(cache.IsBroken(path)) << path;
    EXPECT_EQ(Settled(path, {20, 20}), cache.placeholder()) << path;
    EXPECT_EQ(log.CountContaining("leaves the data folder"), 1u) << path;
  }
  EXPECT_FALSE(cache.IsBroken("art/red.svg"));
}

TEST_F(SpriteCacheTest, FramesThatDoNotWaitNeverRasteriseHereAndStandInMeanwhile) {
  cache.SetWaitForRasters(false);
  // Nothing ready: nothing is drawn, and the raster is made on a worker.
  EXPECT_EQ(cache.Get("art/dot.svg", {100, 100}), nullptr);
  EXPECT_EQ(cache.stats().drawnMissing, 1u);
  SDL_Texture* made = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    cache.BeginFrame();
    return (made = cache.Get("art/dot.svg", {100, 100})) != nullptr;
  }));
  // Another size of it stands in while its own raster is made.
  EXPECT_EQ(cache.Get("art/dot.svg", {300, 300}), made);
  EXPECT_EQ(cache.stats().drawnStandIn, 1u);
  ASSERT_TRUE(WaitUntil([&] {
    cache.BeginFrame();
    return cache.Get("art/dot.svg", {300, 300}) != made;
  }));
  // A tile not made yet is drawn from the picture's small whole raster.
  std::vector<SpriteCache::TileDraw> pieces;
  ASSERT_TRUE(WaitUntil([&] {
    cache.BeginFrame();
    cache.GetTiles("art/wide.svg", 1024, 512, {0, 0, 100, 100}, false, false, pieces);
    return !pieces.empty();
  }));
  EXPECT_EQ(cache.stats().rasterisedHere, 0u);
}

TEST_F(SpriteCacheTest, PreparedPicturesAreReadyAndHeldPastTheBudgetUntilReleased) {
  cache.Prepare({{"art/dot.svg", {100, 100}, PictureUse::Fit::Bucket, false, {}},
                 {"art/wide.svg", {200, 100}, PictureUse::Fit::Exact, false, {}},
                 {"art/wide.svg", {1000, 500}, PictureUse::Fit::Tiles, false, {0, 0, 200, 100}}},
                "level");
  cache.FinishPending();
  cache.SetWaitForRasters(false);
  cache.SetMemoryBudget(1);
  std::vector<SpriteCache::TileDraw> pieces;
  auto drawAll = [&] {
    cache.BeginFrame();
    EXPECT_NE(cache.Get("art/dot.svg", {100, 100}), nullptr);
    EXPECT_NE(cache.GetSized("art/wide.svg", 200, 100), nullptr);
    cache.GetTiles("art/wide.svg", 1000, 500, {0, 0, 200, 100}, false, false, pieces);
    EXPECT_EQ(pieces.size(), 2u);
  };
  drawAll();
  const SpriteCache::Stats ready = cache.stats();
  EXPECT_EQ(ready.drawnMissing + ready.drawnStandIn + ready.waited + ready.rasterisedHere, 0u);
  // Past the budget, what nobody holds and is not drawn goes, oldest first.
  cache.SetWaitForRasters(true);
  cache.Get("art/blue.svg", {64, 64});
  for (int i = 0; i < 3; ++i) cache.BeginFrame();
  EXPECT_EQ(cache.stats().evicted, 1u);
  drawAll();
  EXPECT_EQ(cache.stats().rasterised, ready.rasterised + 1);  // blue's, nothing held was lost
  // Released, what is not drawn is freed: the tiles' preview at once, the
  // rest (drawn this frame) once the budget finds them unused.
  const size_t held = cache.textureCount();
  cache.Release("level");
  EXPECT_EQ(cache.textureCount(), held - 1);
  for (int i = 0; i < 3; ++i) cache.BeginFrame();
  EXPECT_EQ(cache.textureCount(), 0u);
}

TEST(SpriteAnimatorPrefetch, AStatesOtherFramesAreRasterisedBeforeTheyShow) {
  Engine engine(test::RenderConfig(true));
  GameObject* cam = engine.activeScene().CreateObject("Camera");
  cam->SetTag("MainCamera");
  cam->SetPosition({0, 0, -10});
  cam->AddBehaviour<Camera>();
  GameObject* o = engine.activeScene().CreateObject("Spinner");
  auto* sprite = o->AddBehaviour<SpriteRenderer>();
  sprite->size = {2, 2};
  auto* anim = o->AddBehaviour<SpriteAnimator>();
  anim->states = {{"Spin", {"art/red.svg", "art/blue.svg", "art/dot.svg"}, 4, true}};
  SpriteCache& cache = engine.render().sprites();
  anim->Play("Spin");
  ASSERT_TRUE(WaitUntil([&] {
    cache.BeginFrame();
    return cache.textureCount() == 2;  // blue and dot, while red shows
  }));
  engine.Step();  // draws red
  const uint64_t loads = cache.loadCount();
  for (int i = 0; i < 60; ++i) engine.Step();  // a second: every frame shown
  EXPECT_EQ(cache.loadCount(), loads);
  EXPECT_EQ(cache.textureCount(), 3u);
}

}  // namespace
}  // namespace eng
