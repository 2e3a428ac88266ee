// The sprite cache's exact-size rasters (made at once on first use, a stand-in
// while a new size has not settled, none made during a zoom), its opaque
// textures, which are drawn without blending, rasters cut into cells, and
// pictures rasterised ahead on the worker thread.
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

TEST_F(SpriteCacheSized, CellsLeaveOutClearPartsAndCopySolidOnesWithoutBlending) {
  // dot.svg: a disc of radius 24 in a 64 square; at 384 pixels the disc
  // spans 48..336 with its centre at 192.
  const SpriteCache::Cells* cells = cache.GetSizedCells("art/dot.svg", 384, 384);
  ASSERT_NE(cells, nullptr);
  EXPECT_FALSE(cells->opaque);
  EXPECT_EQ(cells->columns, 3);  // 128 + 128 + 128
  EXPECT_EQ(cells->rows, 12);    // 32 rows each
  auto cell = [&](int x, int y) {
    return cells->textures[static_cast<size_t>(y / cells->cellHeight * cells->columns + x / cells->cellWidth)];
  };
  EXPECT_EQ(cell(10, 10), nullptr);                   // corner, clear
  ASSERT_NE(cell(192, 180), nullptr);                 // inside the disc
  EXPECT_TRUE(SpriteCache::IsOpaque(cell(192, 180)));
  ASSERT_NE(cell(192, 40), nullptr);                  // the disc's top edge
  EXPECT_FALSE(SpriteCache::IsOpaque(cell(192, 40)));
  int covered = 0;
  for (SDL_Texture* t : cells->textures) covered += t != nullptr;
  EXPECT_LT(covered, cells->columns * cells->rows);

  // A picture without a clear pixel is one opaque cell of the whole size.
  const SpriteCache::Cells* whole = cache.GetSizedCells("art/wide.svg", 333, 167);
  ASSERT_NE(whole, nullptr);
  EXPECT_TRUE(whole->opaque);
  ASSERT_EQ(whole->textures.size(), 1u);
  EXPECT_EQ(SizeOf(whole->textures[0]), (Size{333, 167}));

  // A size that has not settled has no cells yet; the stand-in is drawn.
  cache.BeginFrame();
  EXPECT_EQ(cache.GetSizedCells("art/dot.svg", 400, 400), nullptr);
  EXPECT_NE(cache.GetSized("art/dot.svg", 400, 400), nullptr);
}

TEST_F(SpriteCacheSized, AMissingPictureGivesThePlaceholderAndLogsOnce) {
  test::ErrorCapture log;
  EXPECT_EQ(cache.GetSized("art/nothere.svg", 30, 30), cache.placeholder());
  EXPECT_EQ(Settled("art/nothere.svg", {40, 40}), cache.placeholder());
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SpriteCacheSized, PicturePathsLeavingTheDataFolderAreRefused) {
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

// Polls `done` (which may start a frame) until it holds; false after 10 s.
bool WaitUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

using SpriteCachePrefetch = SpriteCacheSized;

TEST_F(SpriteCachePrefetch, APictureIsRasterisedOnceWhetherDrawnBeforeOrAfterItIsReady) {
  for (const char* p : {"art/dot.svg", "art/red.svg", "art/blue.svg"}) cache.NaturalSize(p);  // read, not rasterised
  const uint64_t loads = cache.loadCount();
  // Drawn at once: taken from the worker, or made here if it had not begun.
  cache.Prefetch("art/dot.svg", {100, 100});
  SDL_Texture* early = cache.Get("art/dot.svg", {100, 100});
  for (int i = 0; i < 5; ++i) cache.BeginFrame();
  EXPECT_EQ(cache.loadCount(), loads + 1);
  EXPECT_EQ(cache.Get("art/dot.svg", {100, 100}), early);

  // Ready first: taken in at a frame's start, then drawn as it is.
  cache.Prefetch("art/red.svg", {100, 100});
  ASSERT_TRUE(WaitUntil([&] {
    cache.BeginFrame();
    return cache.loadCount() == loads + 2;
  }));
  const size_t textures = cache.textureCount();
  SDL_Texture* ready = cache.Get("art/red.svg", {100, 100});
  EXPECT_EQ(cache.loadCount(), loads + 2);
  EXPECT_EQ(cache.textureCount(), textures);
  EXPECT_EQ(SizeOf(ready), SizeOf(cache.Get("art/blue.svg", {100, 100})));  // as Get alone makes it

  // Made already: nothing more.
  cache.Prefetch("art/red.svg", {100, 100});
  for (int i = 0; i < 5; ++i) cache.BeginFrame();
  EXPECT_EQ(cache.loadCount(), loads + 3);  // blue's, above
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
