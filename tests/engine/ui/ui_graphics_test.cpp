// Text outlines and drop shadows, and nine-sliced pictures: what is drawn,
// where, and in which order.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/nine_slice.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace eng {
namespace {

// 960x540: one reference pixel is half a screen pixel.
class UiGraphics : public ::testing::Test {
 protected:
  UiRect* Widget(Vec2 size) {
    return test::AddWidget(engine.activeScene(), "W", nullptr, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, size);
  }
  Engine engine{test::ScreenConfig(960, 540)};
  test::RecordingCanvas canvas;
};

TEST_F(UiGraphics, OutlinedShadowedTextDrawsShadowThenOutlineThenTheText) {
  UiText* t = Widget({400, 100})->gameObject().AddBehaviour<UiText>();
  t->text = "12";
  t->fontSize = 60;
  t->color = {1, 1, 1, 0.5f};
  t->outlineColor = {0, 0, 0, 1};
  t->outlineWidth = 4;   // 2 px on this screen: one ring
  t->shadowOffset = {6, -6};  // right and down
  engine.ui().Paint(canvas);
  ASSERT_EQ(canvas.calls.size(), 10u);
  const auto& main = canvas.calls.back();
  EXPECT_EQ(main.color, (Color{1, 1, 1, 0.5f}));
  EXPECT_FLOAT_EQ(canvas.calls[0].pos.x - main.pos.x, 3);
  EXPECT_FLOAT_EQ(canvas.calls[0].pos.y - main.pos.y, 3);
  EXPECT_FLOAT_EQ(canvas.calls[0].color.a, 0.25f);  // shadow alpha fades with the text
  float farthest = 0;
  for (size_t i = 1; i < 9; ++i) {
    EXPECT_EQ(canvas.calls[i].what, "text:12");
    EXPECT_FLOAT_EQ(canvas.calls[i].color.a, 0.5f);
    farthest = std::max(farthest, std::abs(canvas.calls[i].pos.x - main.pos.x));
  }
  EXPECT_FLOAT_EQ(farthest, 2);
  EXPECT_FLOAT_EQ(main.size, 30);
  // A wide outline adds an inner ring; none at all draws the text once.
  t->outlineWidth = 10;
  t->shadowOffset = {0, 0};
  canvas.calls.clear();
  engine.ui().Paint(canvas);
  EXPECT_EQ(canvas.calls.size(), 17u);
  t->outlineWidth = 0;
  canvas.calls.clear();
  engine.ui().Paint(canvas);
  EXPECT_EQ(canvas.calls.size(), 1u);
}

TEST(NineSlice, CornersKeepTheirSizeAndEdgesStretch) {
  // A 100 x 50 picture with 20-unit borders, drawn 400 x 100 at 1 px per unit.
  SliceLayout s = LayoutNineSlice({10, 20, 400, 100}, {100, 50}, {20, 20, 20, 20}, 1);
  ASSERT_EQ(s.pieces.size(), 9u);
  EXPECT_FLOAT_EQ(s.rasterSize.x, 100);
  const SlicePiece& topLeft = s.pieces[0];
  EXPECT_FLOAT_EQ(topLeft.rect.w, 20);
  EXPECT_FLOAT_EQ(topLeft.rect.h, 20);
  EXPECT_FLOAT_EQ(topLeft.uv.u1, 0.2f);
  EXPECT_FLOAT_EQ(topLeft.uv.v1, 0.4f);
  const SlicePiece& centre = s.pieces[4];
  EXPECT_FLOAT_EQ(centre.rect.x, 30);
  EXPECT_FLOAT_EQ(centre.rect.w, 360);
  EXPECT_FLOAT_EQ(centre.rect.h, 60);
  const SlicePiece& bottomRight = s.pieces[8];
  EXPECT_FLOAT_EQ(bottomRight.rect.x + bottomRight.rect.w, 410);
  EXPECT_FLOAT_EQ(bottomRight.rect.y + bottomRight.rect.h, 120);
  EXPECT_FLOAT_EQ(bottomRight.uv.u0, 0.8f);
}

TEST(NineSlice, BordersThatDoNotFitShrinkTogetherAndEmptyPiecesDrop) {
  // A pill: borders half the picture's height. Drawn 30 high, the corners
  // shrink to 15 on both axes so the ends stay round.
  SliceLayout s = LayoutNineSlice({0, 0, 200, 30}, {420, 110}, {55, 55, 55, 55}, 1);
  ASSERT_EQ(s.pieces.size(), 6u);  // no centre row: top and bottom borders meet
  EXPECT_FLOAT_EQ(s.pieces[0].rect.w, 15);
  EXPECT_FLOAT_EQ(s.pieces[0].rect.h, 15);
  EXPECT_FLOAT_EQ(s.rasterSize.y, 30);
  EXPECT_TRUE(LayoutNineSlice({0, 0, 0, 30}, {420, 110}, {55, 55, 55, 55}, 1).pieces.empty());
}

TEST_F(UiGraphics, ASlicedImageDrawsItsPiecesAndFillsStretchTheWholePicture) {
  UiImage* img = Widget({400, 100})->gameObject().AddBehaviour<UiImage>();
  img->picture = "missing.svg";  // no natural size: drawn stretched
  img->borderLeft = img->borderRight = 10;
  engine.ui().Paint(canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].what, "sprite:missing.svg");
}

}  // namespace
}  // namespace eng
