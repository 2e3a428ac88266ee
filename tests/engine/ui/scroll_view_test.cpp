// Scroll views under scripted pointers: dragging within the scroll range,
// taps that still reach a button in the content, drags that do not click it,
// coasting after a fast drag, the normalised position, and the clip of the
// content's drawing and hits to the viewport.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_test_support.h"

namespace eng {
namespace {

constexpr int kFinger = 1;

// 1920x1080, so reference pixels are screen pixels. The viewport spans
// x 100..900 and y 580..980 (top-left origin); its content is 2000 x 400,
// left edge at the viewport's left, with a 200 x 200 button centred 250 px
// in (screen x 250..450, y 680..880 before scrolling).
class UiScrollView : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& scene = engine.activeScene();
    UiRect* view = test::AddWidget(scene, "View", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {800, 400});
    scroll = view->gameObject().AddBehaviour<ScrollView>();
    content = test::AddWidget(scene, "Content", &view->gameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {2000, 400});
    content->gameObject().AddBehaviour<UiImage>()->picture = "content.svg";
    UiRect* item = test::AddWidget(scene, "Item", &content->gameObject(), {0, 1}, {0, 1}, {.5f, .5f}, {250, -200},
                                   {200, 200});
    item->gameObject().AddBehaviour<UiImage>()->picture = "item.svg";
    button = item->gameObject().AddBehaviour<Button>();
    button->onClick.push_back([this](const PointerEvent&) { ++clicks; });
    button->onRelease.push_back([this](const PointerEvent&) { ++releases; });
    engine.Step();
  }

  void Finger(Vec2 at, bool down = true) {
    engine.input().InjectPointer(kFinger, at, down);
    engine.Step();
  }
  void Lift() {
    engine.input().RemoveInjectedPointer(kFinger);
    engine.Step();
  }
  /// Presses at `from`, moves to `to` in `steps` frames, and lifts.
  void Drag(Vec2 from, Vec2 to, int steps) {
    Finger(from);
    for (int i = 1; i <= steps; ++i) Finger(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Lift();
  }
  float X() const { return content->anchoredPosition.x; }

  Engine engine{test::ScreenConfig(1920, 1080)};
  ScrollView* scroll = nullptr;
  UiRect* content = nullptr;
  Button* button = nullptr;
  int clicks = 0, releases = 0;
};

TEST_F(UiScrollView, ATapReachesTheButtonInTheContentAndDoesNotScroll) {
  Finger({350, 780});
  Finger({355, 782});  // under the drag threshold
  Lift();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(UiScrollView, ADragMovesTheContentWithThePointerAndReleasesTheButtonWithoutAClick) {
  scroll->inertia = false;
  Finger({350, 780});
  for (int i = 1; i <= 10; ++i) Finger({350.f - 30 * i, 780.f + 20 * i});
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_NEAR(X(), -300, 0.01f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);  // the content is no taller than the viewport
  EXPECT_EQ(releases, 1);  // let go as the drag began
  Lift();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(releases, 1);
  EXPECT_NEAR(X(), -300, 0.01f);
}

TEST_F(UiScrollView, TheContentStopsAtItsEdges) {
  scroll->inertia = false;
  Drag({800, 700}, {150, 700}, 5);
  Drag({800, 700}, {150, 700}, 5);
  EXPECT_FLOAT_EQ(X(), -1200);  // its right edge at the viewport's right edge
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1);
  Drag({150, 700}, {850, 700}, 5);
  Drag({150, 700}, {850, 700}, 5);
  EXPECT_FLOAT_EQ(X(), 0);
  scroll->SetNormalizedPosition({0.5f, 0});
  EXPECT_FLOAT_EQ(X(), -600);
  scroll->SetContentPosition({500, 80});
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  // Centring on an item: as far as the range allows.
  UiRect* far = test::AddWidget(engine.activeScene(), "Far", &content->gameObject(), {0, 1}, {0, 1}, {.5f, .5f},
                                {1200, -200}, {100, 100});
  scroll->CenterOn(*far);
  EXPECT_FLOAT_EQ(X(), -800);  // the item's centre at the viewport's centre (x 500)
  scroll->CenterOn(*button->gameObject().GetBehaviour<UiRect>());
  EXPECT_FLOAT_EQ(X(), 0);  // near the left edge: stops at the range's end
}

TEST_F(UiScrollView, AFastDragCoastsOnAndSlowsToAStop) {
  Drag({800, 700}, {500, 700}, 3);  // 100 px per frame: 6000 px/s
  const float atLift = X();
  EXPECT_LT(scroll->velocity().x, -1000);
  for (int i = 0; i < 30; ++i) engine.Step();
  EXPECT_LT(X(), atLift - 200);
  for (int i = 0; i < 600; ++i) engine.Step();
  EXPECT_FLOAT_EQ(scroll->velocity().x, 0);
  EXPECT_GE(X(), -1200);
  // A new press stops the coasting at once.
  Drag({800, 700}, {500, 700}, 3);
  Finger({600, 700});
  const float held = X();
  engine.Step();
  EXPECT_FLOAT_EQ(X(), held);
}

TEST_F(UiScrollView, ContentIsClippedToTheViewportForDrawingAndHits) {
  scroll->SetContentPosition({-300, 0});  // the button now spans x -50..150: half outside
  test::RecordingCanvas canvas;
  engine.ui().Paint(canvas);
  std::vector<std::string> order;
  for (const auto& c : canvas.calls) order.push_back(c.what);
  EXPECT_EQ(order, (std::vector<std::string>{"clip", "sprite:content.svg", "sprite:item.svg", "clip"}));
  EXPECT_FLOAT_EQ(canvas.calls[0].rect.x, 100);
  EXPECT_FLOAT_EQ(canvas.calls[0].rect.w, 800);
  EXPECT_FLOAT_EQ(canvas.calls[3].rect.w, 0);  // cleared after
  EXPECT_EQ(engine.ui().HitTest({120, 780}), button);
  EXPECT_NE(engine.ui().HitTest({60, 780}), button);  // outside the viewport
  // Scrolled fully out, the item is not drawn at all.
  scroll->SetContentPosition({-1000, 0});
  canvas.calls.clear();
  engine.ui().Paint(canvas);
  EXPECT_TRUE(std::none_of(canvas.calls.begin(), canvas.calls.end(),
                           [](const auto& c) { return c.what == "sprite:item.svg"; }));
}

TEST_F(UiScrollView, AWidgetAboveTheViewportTakesThePressInstead) {
  scroll->inertia = false;
  UiRect* cover = test::AddWidget(engine.activeScene(), "Cover", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 1080});
  cover->gameObject().AddBehaviour<UiImage>();
  cover->sortOrder = 1;
  engine.Step();
  Drag({500, 700}, {200, 700}, 5);
  EXPECT_FLOAT_EQ(X(), 0);
  Drag({850, 700}, {650, 700}, 5);  // right of the cover
  EXPECT_NEAR(X(), -200, 0.01f);
}

}  // namespace
}  // namespace eng
