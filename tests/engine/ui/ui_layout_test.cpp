// Anchored layout on 4:3, 16:9 and 21:9 screens (height matched to the
// 1080-high reference), nesting, transform scale and offset, the safe area,
// and what the overlay draws in which order.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace eng {
namespace {

// Checks where widgets land in screen pixels and what the overlay paints. The tests build widgets
// through AddWidget, read screenRect and compare it with a rectangle worked out by hand, or paint
// into a recording canvas and compare the calls. Anchors, offsets and pivots count upwards from
// the lower left, whereas the expected rectangles have their origin at the top left, so the y
// values are flipped. No test steps the engine: layout has to be current as soon as a rectangle is
// read or painted.
constexpr float kEps = 1e-3f;

// The checks are non-fatal, so one run reports every side that is off. Failures point into this
// helper, which is why the loop over screens adds a trace with the size.
void ExpectRect(const PixelRect& got, const PixelRect& want) {
  EXPECT_NEAR(got.x, want.x, kEps);
  EXPECT_NEAR(got.y, want.y, kEps);
  EXPECT_NEAR(got.w, want.w, kEps);
  EXPECT_NEAR(got.h, want.h, kEps);
}

struct Screen {
  int w, h;
};

TEST(UiLayout, AnchoredRectsOnEveryAspectRatio) {
  const Screen screens[] = {{1024, 768}, {1440, 1080}, {1280, 720}, {1920, 1080}, {2520, 1080}, {3440, 1440}};
  for (Screen sc : screens) {
    SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
    Engine engine{test::ScreenConfig(sc.w, sc.h)};
    Scene& scene = engine.activeScene();
    // The scale follows height alone, so a wider screen gives more room, not larger widgets. At
    // 1280x720 s is 2/3, and the 100 x 80 corner widget becomes about 66.7 x 53.3 pixels.
    const float W = static_cast<float>(sc.w), H = static_cast<float>(sc.h), s = H / 1080.f;
    EXPECT_NEAR(engine.ui().scaleFactor(), s, kEps);

    UiRect* centre = test::AddWidget(scene, "Centre", nullptr, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100});
    UiRect* corner = test::AddWidget(scene, "Corner", nullptr, {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 80});
    // Anchored across the full width, so the size's x is added to the parent's width: -40 leaves
    // 20 free at either side. At 2520x1080 the result is x 20, y 950, 2480 x 120.
    UiRect* strip = test::AddWidget(scene, "Strip", nullptr, {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-40, 120});
    UiRect* inner = test::AddWidget(scene, "Inner", &centre->gameObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
    UiRect* full = test::AddWidget(scene, "Full", nullptr, {}, {}, {}, {}, {});
    full->StretchToParent();

    ExpectRect(centre->screenRect(), {W / 2 - 100 * s, H / 2 - 50 * s, 200 * s, 100 * s});
    ExpectRect(corner->screenRect(), {W - 120 * s, 30 * s, 100 * s, 80 * s});
    ExpectRect(strip->screenRect(), {20 * s, H - 130 * s, W - 40 * s, 120 * s});
    // The parent's lower-left corner is at W/2 - 100s, H/2 + 50s. Ten units in and up, plus the
    // height of 50, puts the top 60s above that corner.
    ExpectRect(inner->screenRect(), {W / 2 - 90 * s, H / 2 + 50 * s - 60 * s, 50 * s, 50 * s});
    ExpectRect(full->screenRect(), {0, 0, W, H});
  }
}

TEST(UiLayout, TransformScaleAndOffsetMoveWidgetsAndTheirChildren) {
  Engine engine{test::ScreenConfig(1920, 1080)};
  Scene& scene = engine.activeScene();
  UiRect* box = test::AddWidget(scene, "Box", nullptr, {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50});
  UiRect* child = test::AddWidget(scene, "Child", &box->gameObject(), {1, 1}, {1, 1}, {0, 0}, {10, 0}, {20, 20});
  box->gameObject().SetLocalScale({2, 2, 1});  // about the pivot: the lower-left corner stays
  ExpectRect(box->screenRect(), {960, 540 - 100, 200, 100});
  // The parent's scale doubles the child's offset as well as its size: 10 becomes 20 and 20
  // becomes 40. Its bottom sits on the box's top edge at 440, so its own top is at 400.
  ExpectRect(child->screenRect(), {960 + 200 + 20, 440 - 40, 40, 40});

  box->gameObject().SetLocalScale({1, 1, 1});
  box->gameObject().SetLocalPosition({30, -40, 0});  // reference pixels, y up
  // The local position adds to the anchored one. Moving by -40 with y up lowers the bottom edge
  // from 540 to 580, and the height of 50 puts the top at 530.
  ExpectRect(box->screenRect(), {990, 540 + 40 - 50, 100, 50});
}

TEST(UiLayout, SafeAreaInsetsApplyToRootsThatAskForThem) {
  Engine engine{test::ScreenConfig(2400, 1080)};
  // The insets are left, top, right, bottom: 2400 - 80 - 40 = 2280 wide and 1080 - 20 = 1060 high.
  engine.ui().SetSafeArea({80, 0, 40, 20});
  Scene& scene = engine.activeScene();
  UiRect* safe = test::AddWidget(scene, "Safe", nullptr, {}, {}, {}, {}, {});
  safe->StretchToParent();
  safe->useSafeArea = true;
  // Does not set useSafeArea itself; it is inset because its parent is.
  UiRect* pause = test::AddWidget(scene, "Pause", &safe->gameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
  UiRect* backdrop = test::AddWidget(scene, "Backdrop", nullptr, {}, {}, {}, {}, {});
  backdrop->StretchToParent();
  ExpectRect(safe->screenRect(), {80, 0, 2280, 1060});
  ExpectRect(pause->screenRect(), {80, 0, 100, 100});
  ExpectRect(backdrop->screenRect(), {0, 0, 2400, 1080});
}

TEST(UiLayout, OverlayDrawsVisibleGraphicsInOrderWithTheirTints) {
  Engine engine{test::ScreenConfig(1920, 1080)};
  Scene& scene = engine.activeScene();
  auto image = [](UiRect* r, const std::string& picture) {
    auto* img = r->gameObject().AddBehaviour<UiImage>();
    img->picture = picture;
    return img;
  };
  UiRect* dialog = test::AddWidget(scene, "Dialog", nullptr, {}, {}, {.5f, .5f}, {}, {400, 200});
  // Created first but expected last, which shows that sortOrder outranks creation order.
  dialog->sortOrder = 5;
  image(dialog, "dialog.svg");
  UiRect* hud = test::AddWidget(scene, "Hud", nullptr, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 200});
  image(hud, "hud.svg");
  UiRect* bar = test::AddWidget(scene, "Bar", &hud->gameObject(), {}, {}, {.5f, .5f}, {}, {100, 10});
  image(bar, "bar.svg")->fillAmount = 0.25f;
  UiRect* label =
      test::AddWidget(scene, "Label", &hud->gameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {300, 60});
  auto* text = label->gameObject().AddBehaviour<UiText>();
  text->text = "Score";
  text->fontSize = 50;
  text->alignment = TextAlign::Left;
  UiRect* hidden = test::AddWidget(scene, "Hidden", &hud->gameObject(), {}, {}, {.5f, .5f}, {}, {10, 10});
  image(hidden, "hidden.svg");
  hidden->gameObject().SetActive(false);
  UiRect* off = test::AddWidget(scene, "Off", &hud->gameObject(), {}, {}, {.5f, .5f}, {}, {10, 10});
  test::AddWidget(scene, "UnderOff", &off->gameObject(), {}, {}, {.5f, .5f}, {}, {10, 10});
  image(scene.Find("UnderOff")->GetBehaviour<UiRect>(), "underoff.svg");
  // Disables the rect, not the object, and UnderOff must still vanish from the drawing with it.
  off->SetEnabled(false);  // hides its subtree
  UiRect* persistent = test::AddWidget(engine.persistentScene(), "Toast", nullptr, {}, {}, {.5f, .5f}, {}, {10, 10});
  auto* panel = image(persistent, "");
  panel->color = {0, 0, 0, 0.5f};
  // Created after Toast yet drawn before it, because the active scene's roots come ahead of the
  // persistent scene's.
  UiRect* disabled = test::AddWidget(scene, "Disabled", nullptr, {}, {}, {.5f, .5f}, {}, {10, 10});
  image(disabled, "button.svg");
  auto* button = disabled->gameObject().AddBehaviour<Button>();
  button->interactable = false;

  test::RecordingCanvas canvas;
  engine.ui().Paint(canvas);
  std::vector<std::string> order;
  for (const auto& c : canvas.calls) order.push_back(c.what);
  // Active-scene roots in tree order, then the persistent scene, then the higher sortOrder.
  EXPECT_EQ(order, (std::vector<std::string>{"sprite:hud.svg", "filled:bar.svg", "text:Score", "sprite:button.svg",
                                             "rect", "sprite:dialog.svg"}));
  // The indices below follow the order checked above. For a filled picture the recorded size holds
  // the fill amount, for text the font size.
  EXPECT_FLOAT_EQ(canvas.calls[1].size, 0.25f);
  EXPECT_FLOAT_EQ(canvas.calls[2].size, 50.f);  // font size at scale 1
  EXPECT_NEAR(canvas.calls[2].pos.x, 960 - 150, kEps);  // left aligned in its rect
  EXPECT_NEAR(canvas.calls[2].pos.y, 540 - 25, kEps);   // one 50 px line centred in 60
  EXPECT_EQ(canvas.calls[3].color, button->disabledTint);
  EXPECT_EQ(canvas.calls[4].color, (Color{0, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace eng
