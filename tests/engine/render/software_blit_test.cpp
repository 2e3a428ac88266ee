// The software renderer's shortcuts draw what SDL itself would: a blended
// fill straight into the frame, and the largest opaque rectangle that lets
// a translucent picture's middle be copied without blending.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>

#include "engine/render/blend_fill.h"
#include "engine/render/solid_area.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {
namespace {

using SurfacePtr = eng::sdl::Surface;

SurfacePtr Gradient(uint32_t format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 67, 5, 32, format));
  auto* bytes = static_cast<uint8_t*>(s->pixels);
  for (int i = 0; i < s->pitch * s->h; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + i / 7);
  return s;
}

TEST(BlendFill, MatchesSdlsOwnBlendedFillToTheByte) {
  struct Case {
    uint32_t format;
    uint8_t rgba[4];
  };
  const Case cases[] = {{SDL_PIXELFORMAT_RGB888, {0, 0, 0, 140}},     // a dialog's dim
                        {SDL_PIXELFORMAT_RGB888, {250, 20, 130, 1}},
                        {SDL_PIXELFORMAT_RGB888, {255, 255, 255, 254}},
                        {SDL_PIXELFORMAT_ARGB8888, {12, 200, 99, 77}},
                        {SDL_PIXELFORMAT_RGBA32, {0, 0, 0, 193}}};
  for (const Case& c : cases) {
    SurfacePtr ours = Gradient(c.format), sdls = Gradient(c.format);
    BlendFillSurface(ours.get(), 3, 1, 61, 3, c.rgba);  // 61 px: the tail past the 16-byte steps too
    const eng::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(sdls.get()));
    SDL_Renderer* r = renderer.get();
    ASSERT_NE(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
    const SDL_Rect box{3, 1, 61, 3};
    SDL_RenderFillRect(r, &box);
    SDL_RenderPresent(r);
    EXPECT_EQ(std::memcmp(ours->pixels, sdls->pixels, static_cast<size_t>(ours->pitch * ours->h)), 0)
        << SDL_GetPixelFormatName(c.format) << " alpha " << int{c.rgba[3]};
  }
}

SurfacePtr Clear(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

void Paint(SDL_Surface* s, SDL_Rect r, Uint8 alpha) { SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 10, 20, 30, alpha)); }

TEST(SolidArea, FindsTheLargestOpaqueRectangleAndIgnoresAlmostOpaquePixels) {
  SurfacePtr s = Clear(300, 200);
  Paint(s.get(), {20, 10, 260, 180}, 255);  // a panel
  Paint(s.get(), {0, 100, 300, 20}, 255);   // a wide bar through it: longer but thinner
  Paint(s.get(), {150, 50, 1, 1}, 254);     // one almost opaque pixel splits the panel
  const SolidRect r = LargestSolidRect(s.get());
  EXPECT_EQ(r.x, 20);
  EXPECT_EQ(r.w, 260);
  EXPECT_EQ(r.y, 51);
  EXPECT_EQ(r.y + r.h, 190);
  EXPECT_EQ(SolidAreaWorthSplitting(s.get()).area(), r.area());
}

TEST(SolidArea, NothingWorthSplittingInASmallOrMostlyClearPicture) {
  SurfacePtr small = Clear(100, 100);
  Paint(small.get(), {0, 0, 100, 100}, 255);
  EXPECT_EQ(SolidAreaWorthSplitting(small.get()).area(), 0);
  SurfacePtr sparse = Clear(600, 600);
  Paint(sparse.get(), {0, 0, 200, 200}, 255);  // a ninth of it
  EXPECT_GT(LargestSolidRect(sparse.get()).area(), 0);
  EXPECT_EQ(SolidAreaWorthSplitting(sparse.get()).area(), 0);
  SurfacePtr clear = Clear(400, 400);
  EXPECT_EQ(LargestSolidRect(clear.get()).area(), 0);
}

}  // namespace
}  // namespace eng
