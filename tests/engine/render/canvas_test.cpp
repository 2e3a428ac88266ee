// The overlay canvas on the offscreen renderer (pictures, fills, rectangles,
// clipping, text) and world-space text, read back from saved frames.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/text_cache.h"
#include "engine/render/text_renderer.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

using test::Rgba;

const Rgba kBlack{0, 0, 0, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};

// White text on black is found by asking that all three channels pass half, so faint antialiased
// edges, pure red and pure blue do not count.
bool Bright(Rgba p) { return p.r > 128 && p.g > 128 && p.b > 128; }

// 320 x 180, black background, orthographic size 5 (18 px per unit).
class RenderCanvas : public ::testing::Test {
 protected:
  RenderCanvas() : engine(test::RenderConfig(true)) {
    engine.activeScene().CreateObject("Camera")->AddBehaviour<Camera>()->backgroundColor = Color{0, 0, 0, 1};
  }
  // The painter runs inside Step, so exactly one frame is drawn before it is read back. It stays
  // installed afterwards until the next call replaces it.
  test::FramePixels Paint(OverlayPainter painter) {
    engine.render().SetOverlayPainter(std::move(painter));
    engine.Step();
    return test::ReadFrame(engine, "canvas");
  }
  // x1 and y1 are exclusive, so (0, 0, 320, 180) covers the whole frame without reading past it.
  static int BrightIn(const test::FramePixels& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Bright(f.At(x, y));
    return n;
  }
  Engine engine;
};

TEST_F(RenderCanvas, FillsByHorizontalVerticalAndRadialAmounts) {
  test::FramePixels f = Paint([](Canvas& c) {
    // Half of 100 px fills x 0 to 50, so x = 20 is red and x = 80 stays background.
    c.DrawSpriteFilled("art/red.svg", {0, 0, 100, 40}, {1, 1, 1, 1}, 0.5f, FillMethod::Horizontal);
    // A quarter of 40 px is 10 px, measured from the bottom: y 80 to 90 is red, which takes in 85
    // but not 60.
    c.DrawSpriteFilled("art/red.svg", {0, 50, 100, 40}, {1, 1, 1, 1}, 0.25f, FillMethod::Vertical);
    // The dial's centre is (160, 40), so its top-right quadrant spans x 160 to 200 and y 0 to 40.
    c.DrawSpriteFilled("art/red.svg", {120, 0, 80, 80}, {1, 1, 1, 1}, 0.25f, FillMethod::Radial360);
    c.DrawSpriteFilled("art/red.svg", {220, 0, 80, 80}, {1, 1, 1, 1}, 1.f, FillMethod::Radial360);
    c.DrawSpriteFilled("art/red.svg", {0, 100, 80, 40}, {1, 1, 1, 1}, 0.f, FillMethod::Horizontal);
  });
  EXPECT_EQ(f.At(20, 20), kRed);   // left half filled
  EXPECT_EQ(f.At(80, 20), kBlack);
  EXPECT_EQ(f.At(50, 85), kRed);   // bottom quarter filled
  EXPECT_EQ(f.At(50, 60), kBlack);
  EXPECT_EQ(f.At(180, 10), kRed);  // a quarter dial: the top-right quadrant, corner included
  EXPECT_EQ(f.At(198, 2), kRed);
  EXPECT_EQ(f.At(140, 20), kBlack);
  EXPECT_EQ(f.At(180, 60), kBlack);
  // A full dial has to cover the whole square. (222, 2) is about 54 px from the centre (260, 40),
  // so a circle of radius 40 would miss it.
  for (auto [x, y] : {std::pair{222, 2}, {298, 2}, {222, 78}, {298, 78}}) EXPECT_EQ(f.At(x, y), kRed) << x << "," << y;
  EXPECT_EQ(f.At(40, 120), kBlack);  // nothing at 0
}

TEST_F(RenderCanvas, RectanglesRotatedPicturesAndClipping) {
  test::FramePixels f = Paint([](Canvas& c) {
    c.FillRect({0, 0, 320, 180}, {0, 0, 1, 0.5f});  // translucent over the world
    // Counter-clockwise quarter turn: the red left half ends at the bottom.
    c.DrawSprite("art/halves.svg", {100, 100, 80, 40}, {1, 1, 1, 1}, 90);
    // The fill below asks for the whole screen, so only the clip can keep green away from (60,
    // 10).
    c.SetClip({0, 0, 50, 50});
    c.FillRect({0, 0, 320, 180}, {0, 1, 0, 1});
    // An empty rectangle lifts the clip; the white square at x = 300 would otherwise be cut away.
    c.SetClip({});
    c.FillRect({300, 0, 20, 20}, {1, 1, 1, 1});
  });
  // Blue at half alpha over black gives about 255 / 2 = 128; the tolerance of 2 leaves room for
  // rounding.
  EXPECT_TRUE(f.At(100, 10).Near({0, 0, 128, 255}, 2)) << f.At(100, 10);
  EXPECT_EQ(f.At(10, 10), (Rgba{0, 255, 0, 255}));
  EXPECT_NE(f.At(60, 10), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(f.At(310, 10), (Rgba{255, 255, 255, 255}));
  // The picture turns about its centre (140, 120), so 80 x 40 comes to cover y 80 to 160. Both
  // samples lie outside the unrotated y 100 to 140, so they also fail if no turn happens.
  EXPECT_EQ(f.At(140, 150), kRed);
  EXPECT_EQ(f.At(140, 90), kBlue);
  // The clip does not outlive the painter.
  f = Paint([](Canvas& c) {
    c.SetClip({0, 0, 10, 10});
  });
  // The frame before had a blue tint here, so black shows that the pixel outside the 10 x 10 clip
  // was painted afresh.
  EXPECT_EQ(f.At(100, 100), kBlack);
}

TEST_F(RenderCanvas, TextDrawsAtItsAlignmentAndMeasuresLikeItDraws) {
  Canvas& canvas = engine.render().canvas();
  ASSERT_TRUE(engine.render().texts().hasFont());
  Vec2 hello = canvas.MeasureText("Hello", 24);
  Vec2 helloWorld = canvas.MeasureText("Hello world", 24);
  Vec2 big = canvas.MeasureText("Hello", 48);
  Vec2 bold = canvas.MeasureText("Hello", 24, true);
  Vec2 vietnamese = canvas.MeasureText("Tiếng Việt", 24);
  Vec2 twoLines = canvas.MeasureText("Hello\nworld", 24);
  EXPECT_GT(hello.x, 30);
  EXPECT_GT(helloWorld.x, hello.x);
  EXPECT_NEAR(big.x / hello.x, 2, 0.15);
  EXPECT_GE(bold.x, hello.x);
  EXPECT_GT(vietnamese.x, 50);
  // Line height comes from the font and not from the letters, so stacked diacritics do not make a
  // line taller.
  EXPECT_FLOAT_EQ(vietnamese.y, hello.y);
  EXPECT_NEAR(twoLines.y / hello.y, 2, 0.2);

  test::FramePixels f = Paint([&](Canvas& c) {
    c.DrawText("Hello", {10, 10}, 24, {1, 1, 1, 1}, TextAlign::Left);
    c.DrawText("Hello", {310, 100}, 24, {1, 1, 1, 1}, TextAlign::Right);
  });
  int w = static_cast<int>(hello.x), h = static_cast<int>(hello.y);
  EXPECT_GT(BrightIn(f, 10, 10, 10 + w, 10 + h), 30);
  // Starts 2 px past the measured width, since w was truncated to whole pixels and edges are
  // antialiased.
  EXPECT_EQ(BrightIn(f, 10 + w + 2, 10, 160, 10 + h), 0);
  // With right alignment x = 310 is where the text ends, so it fills the w pixels before it.
  EXPECT_GT(BrightIn(f, 310 - w, 100, 310, 100 + h), 30);
  EXPECT_EQ(BrightIn(f, 310, 100, 320, 100 + h), 0);
  EXPECT_EQ(BrightIn(f, 0, 60, 320, 95), 0);
}

TEST_F(RenderCanvas, WorldTextFollowsItsObjectAndTheTextCacheStaysBounded) {
  GameObject* o = engine.activeScene().CreateObject("Label");
  // At 18 px per unit from the centre (160, 90): 160 - 4 * 18 = 88 and 90 - 2 * 18 = 54.
  o->SetPosition({-4, 2, 0});
  auto* label = o->AddBehaviour<TextRenderer>();
  label->text = "Score";
  label->fontSize = 1;
  label->alignment = TextAlign::Left;
  label->SetColor({1, 1, 1, 1});
  engine.Step();
  test::FramePixels f = test::ReadFrame(engine, "world-text");
  // Anchor at (-4, 2) is pixel (88, 54): text runs right of it, centred on y.
  EXPECT_GT(BrightIn(f, 88, 40, 160, 68), 20);
  EXPECT_EQ(BrightIn(f, 0, 0, 86, 180), 0);
  EXPECT_EQ(BrightIn(f, 0, 80, 320, 180), 0);

  label->SetColor({1, 1, 1, 0});  // faded out: nothing drawn
  engine.Step();
  f = test::ReadFrame(engine, "world-text");
  EXPECT_EQ(BrightIn(f, 0, 0, 320, 180), 0);

  // The label must be visible again, because a fully transparent one draws nothing and the loop
  // would not exercise the cache.
  label->SetColor({1, 1, 1, 1});
  // Each frame shows a new string, 20 more than the limit, so a cache that kept them all would go
  // over it.
  for (size_t i = 0; i < TextCache::kMaxTextures + 20; ++i) {
    label->text = "n" + std::to_string(i);
    engine.Step();
  }
  EXPECT_LE(engine.render().texts().textureCount(), TextCache::kMaxTextures);
}

TEST(RenderText, NullRendererEstimatesTextSizes) {
  Engine engine(test::RenderConfig(false));
  Canvas& c = engine.render().canvas();
  EXPECT_EQ(c.MeasureText("", 20), Vec2(0, 0));
  Vec2 a = c.MeasureText("abcd", 20), b = c.MeasureText("abcdabcd", 20);
  // The estimate grows in proportion to the number of characters, so eight are twice as wide as
  // four.
  EXPECT_NEAR(b.x, 2 * a.x, 1e-3);
  EXPECT_GT(a.y, 20);
  // Diacritics count as one character each, not by their bytes.
  EXPECT_FLOAT_EQ(c.MeasureText("Việt", 20).x, c.MeasureText("Viet", 20).x);
}

}  // namespace
}  // namespace eng
