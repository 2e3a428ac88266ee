// UI graphics on the offscreen renderer, read back from saved frames: a
// nine-sliced picture keeps its border at its own size while the rest
// stretches, a board drawn in cells looks as drawn whole, a picture stretched to another aspect is drawn whole, a scroll view's content draws only inside the viewport, and an
// outline darkens the pixels around a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/picture_use.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/engine/render/render_test_engine.h"
#include "tests/engine/ui/ui_test_support.h"

namespace eng {
namespace {

using test::Rgba;

const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kBlack{0, 0, 0, 255};

bool Dark(Rgba p) { return p.r < 60 && p.g < 60 && p.b < 60; }

// 640 x 360 on a black background: one reference pixel is a third of a screen pixel.
class UiRender : public ::testing::Test {
 protected:
  UiRender() : engine(test::RenderConfig(true, 640, 360)) {
    engine.activeScene().CreateObject("Camera")->AddBehaviour<Camera>()->backgroundColor = Color{0, 0, 0, 1};
  }
  /// A widget with its lower-left corner at (x, y) screen pixels from the lower left, w x h screen pixels.
  UiRect* Widget(const char* name, GameObject* parent, float x, float y, float w, float h) {
    return test::AddWidget(engine.activeScene(), name, parent, {0, 0}, {0, 0}, {0, 0}, {x * 3, y * 3}, {w * 3, h * 3});
  }
  test::FramePixels Frame() {
    engine.Step();
    return test::ReadFrame(engine, "ui-render");
  }
  Engine engine;
};

TEST_F(UiRender, ANineSlicedPictureKeepsItsBorderWhileTheRestStretches) {
  // halves.svg: 128 x 64, red left half, blue right half. The red half is a
  // left border of 64 picture units, drawn at one screen pixel per unit.
  UiImage* img = Widget("Bar", nullptr, 0, 200, 600, 64)->gameObject().AddBehaviour<UiImage>();
  img->picture = "art/halves.svg";
  img->borderLeft = 64;
  img->borderScale = 3;
  test::FramePixels f = Frame();
  const int y = 360 - 232;
  EXPECT_EQ(f.At(30, y), kRed);
  EXPECT_EQ(f.At(70, y), kBlue);  // stretched it would still be red up to x 300
  EXPECT_EQ(f.At(590, y), kBlue);
}

TEST_F(UiRender, APictureStretchedToAnotherAspectKeepsItsFarSide) {
  // halves.svg is 2:1; a square or a tall widget stretches it, so its right
  // half (blue) must still fill the widget's right half.
  for (float h : {200.f, 300.f}) {
    UiImage* img = Widget("Square", nullptr, 100, 20, 200, h)->gameObject().AddBehaviour<UiImage>();
    img->picture = "art/halves.svg";
    test::FramePixels f = Frame();
    const int y = 360 - 20 - static_cast<int>(h / 2);
    EXPECT_EQ(f.At(120, y), kRed) << h;
    EXPECT_EQ(f.At(280, y), kBlue) << h;
    EXPECT_EQ(f.At(296, 360 - 25), kBlue) << h;  // the bottom-right corner is drawn too
    engine.activeScene().Destroy(&img->gameObject());
  }
}

// A faint board over a picture: drawn in cells (clear corners skipped, the
// one-colour middle filled) it shows as drawn whole, also where it reaches
// past the screen's edge, and its prepared use is the tiles it draws.
TEST_F(UiRender, ABoardDrawnInCellsLooksAsDrawnWhole) {
  Widget("Under", nullptr, 0, 0, 640, 360)->gameObject().AddBehaviour<UiImage>()->picture = "art/halves.svg";
  UiImage* board = Widget("Board", nullptr, -100, 40, 600, 300)->gameObject().AddBehaviour<UiImage>();
  board->picture = "art/board.svg";
  board->preserveAspect = false;
  const test::FramePixels whole = Frame();
  board->inCells = true;
  const test::FramePixels cells = Frame();
  ASSERT_EQ(whole.pixels.size(), cells.pixels.size());
  int off = 0, differ = 0;
  for (size_t i = 0; i < whole.pixels.size(); ++i) {
    const Rgba a = whole.pixels[i], b = cells.pixels[i];
    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    off = std::max(off, d);
    differ += d > 0;
  }
  EXPECT_LE(off, 2) << differ << " pixels differ";
  EXPECT_NE(cells.At(300, 360 - 190), kRed) << "the board shows over the red half";

  PictureUses uses;
  engine.ui().CollectPictureUses(board->gameObject(), uses);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].fit, PictureUse::Fit::Tiles);
  EXPECT_TRUE(uses[0].cells);
  EXPECT_FLOAT_EQ(uses[0].part.x, 100.f);  // the part left of the screen is not asked for
}

TEST_F(UiRender, AScrollViewsContentDrawsOnlyInsideTheViewport) {
  UiRect* view = Widget("View", nullptr, 100, 100, 200, 100);
  view->gameObject().AddBehaviour<ScrollView>();
  UiRect* content = Widget("Content", &view->gameObject(), -100, -50, 400, 200);
  content->gameObject().AddBehaviour<UiImage>()->picture = "art/red.svg";
  test::FramePixels f = Frame();
  EXPECT_EQ(f.At(200, 360 - 150), kRed);
  EXPECT_EQ(f.At(50, 360 - 150), kBlack);   // left of the viewport
  EXPECT_EQ(f.At(200, 360 - 60), kBlack);   // below it
  EXPECT_EQ(f.At(320, 360 - 150), kBlack);  // right of it
}

TEST_F(UiRender, AnOutlineDarkensThePixelsAroundTheText) {
  UiImage* bg = Widget("Bg", nullptr, 0, 0, 640, 360)->gameObject().AddBehaviour<UiImage>();
  bg->picture = "art/blue.svg";
  UiText* text = Widget("Label", nullptr, 100, 100, 400, 120)->gameObject().AddBehaviour<UiText>();
  text->text = "888";
  text->fontSize = 240;
  text->bold = true;
  text->color = {1, 1, 1, 1};
  const int plain = Frame().Count(Dark);
  text->outlineWidth = 12;
  const int outlined = Frame().Count(Dark);
  EXPECT_EQ(plain, 0);
  EXPECT_GT(outlined, 500);
}

}  // namespace
}  // namespace eng
