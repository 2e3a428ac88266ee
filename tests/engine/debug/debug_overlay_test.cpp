// The debug overlay on the offscreen renderer: outlines in their layer's
// colour with triggers dashed, no trace in the frame while it is off, the
// Debug key switching it on its press, and the panel's lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/debug/debug_overlay.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

using test::Rgba;

// Renders a small fixed scene with and without the debug overlay and checks the result in pixels
// and in text. The fixture builds a camera, a solid box, a trigger box and a sprite, and keeps raw
// pointers to the camera and the boxes so tests can turn collider bounds into screen positions.
// The pixel tests switch the overlay, draw, read the frame back and sample it; the others drive
// the engine by steps and ask the overlay for its state. What is switched or injected shows up
// after the next step or render, so that order matters.
constexpr int kSolidLayer = 9, kTriggerLayer = 0;

// Adding 0.5 before the cast rounds to the nearest step instead of cutting down: 0.5 gives 128,
// not 127. Alpha is fixed at 255 to match pixels of an opaque frame.
Rgba ToRgba(Color c) {
  auto ch = [](float f) { return static_cast<int>(f * 255.f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), 255};
}

// 640 x 360 pixels, orthographic size 5: 36 pixels per unit. The boxes sit
// low, clear of the panel at the top-left.
class DebugOverlayFrame : public ::testing::Test {
 protected:
  DebugOverlayFrame() : engine(test::RenderConfig(true, 640, 360)) {
    GameObject* cam = engine.activeScene().CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddBehaviour<Camera>();
    camera->backgroundColor = Color::FromHex(0x203040ff);
    // With size 3 this box spans x from -5.5 to -2.5 and its top lies at y = -0.5. The trigger
    // mirrors it on the right, and the 2 x 2 picture between them leaves a gap of 1.5 units on
    // either side, so no sprite pixel falls on a sampled edge.
    solid = Box("Solid", {-4, -2}, kSolidLayer, false);
    trigger = Box("Trigger", {4, -2}, kTriggerLayer, true);
    GameObject* pic = engine.activeScene().CreateObject("Picture");
    pic->SetPosition({0, -2, 0});
    auto* s = pic->AddBehaviour<SpriteRenderer>();
    s->sprite = "art/red.svg";
    s->size = {2, 2};
  }
  BoxCollider* Box(const std::string& name, Vec2 at, int layer, bool isTrigger) {
    GameObject* o = engine.activeScene().CreateObject(name);
    o->SetLayer(layer);
    o->SetPosition({at.x, at.y, 0});
    auto* box = o->AddBehaviour<BoxCollider>();
    box->SetSize({3, 3});
    box->SetTrigger(isTrigger);
    return box;
  }
  /// Share of the pixels along the inner part of a collider's top edge that
  /// have `colour`.
  double TopEdgeShare(const test::FramePixels& f, const Collider& c, Rgba colour) {
    const Vec2 left = camera->WorldToScreen(Vec3(c.bounds().min.x, c.bounds().max.y, 0));
    const Vec2 right = camera->WorldToScreen(Vec3(c.bounds().max.x, c.bounds().max.y, 0));
    int hits = 0, n = 0;
    // Eight pixels are left out at both ends so the vertical sides don't count as hits. For the
    // solid box the edge runs from x = 122 to 230, so columns 130 to 221 are sampled, 92 in total.
    for (int x = static_cast<int>(left.x) + 8; x < static_cast<int>(right.x) - 8; ++x, ++n) {
      bool hit = false;
      // A column counts when one of three rows matches, which absorbs a one-pixel difference in
      // how the line is rounded to the grid.
      for (int dy = -1; dy <= 1; ++dy) hit |= f.At(x, static_cast<int>(left.y) + dy).Near(colour, 12);
      hits += hit;
    }
    // An edge too short to sample gives 0 instead of a division by zero.
    return n ? static_cast<double>(hits) / n : 0;
  }
  Engine engine;
  Camera* camera;
  BoxCollider* solid;
  BoxCollider* trigger;
};

TEST_F(DebugOverlayFrame, OutlinesCollidersInTheirLayerColourWithTriggersDashed) {
  engine.debugOverlay().SetEnabled(true);
  engine.Step();
  test::FramePixels f = test::ReadFrame(engine, "overlay-outlines");
  const Rgba solidColour = ToRgba(DebugOverlay::LayerColor(kSolidLayer));
  const Rgba triggerColour = ToRgba(DebugOverlay::LayerColor(kTriggerLayer));
  // If the two layer colours were this close, the checks below could not tell one outline from the
  // other.
  ASSERT_FALSE(solidColour.Near(triggerColour, 12));
  EXPECT_GT(TopEdgeShare(f, *solid, solidColour), 0.95);
  EXPECT_EQ(TopEdgeShare(f, *solid, triggerColour), 0);
  // A dashed line must miss a good part of the columns yet still cover a fair share, so the value
  // is bounded from both sides.
  const double dashed = TopEdgeShare(f, *trigger, triggerColour);
  EXPECT_GT(dashed, 0.4);
  EXPECT_LT(dashed, 0.85);
  // Outlines only: the inside of a box shows the background.
  const Vec2 inside = camera->WorldToScreen(Vec3(solid->bounds().center(), 0));
  // The background 0x203040 is 32, 48, 64 in decimal; the comparison is exact, so even a faint
  // fill would fail.
  EXPECT_EQ(f.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), (Rgba{32, 48, 64, 255}));
}

TEST_F(DebugOverlayFrame, LeavesNoTraceInTheFrameWhileOff) {
  ASSERT_FALSE(engine.debugOverlay().enabled());
  engine.Step();
  const test::FramePixels before = test::ReadFrame(engine, "overlay-before");
  engine.debugOverlay().SetEnabled(true);
  // Draws again without stepping, so the simulation stays put and the overlay is what differs
  // between the three frames.
  engine.render().RenderFrame();
  const test::FramePixels on = test::ReadFrame(engine, "overlay-on");
  engine.debugOverlay().SetEnabled(false);
  engine.render().RenderFrame();
  const test::FramePixels after = test::ReadFrame(engine, "overlay-after");
  // Shows that the overlay does change pixels; without this the equality below would also hold for
  // an overlay that never draws.
  EXPECT_NE(on.pixels, before.pixels);
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST_F(DebugOverlayFrame, TheDebugKeySwitchesItWhenPressedNotWhileHeld) {
  struct Step {
    bool held;
    bool enabledAfter;
  } steps[] = {{false, false}, {true, true}, {true, true}, {false, true}, {true, false}, {false, false}};
  for (const Step& s : steps) {
    engine.input().InjectKey(Key::Debug, s.held);
    engine.Step();
    EXPECT_EQ(engine.debugOverlay().enabled(), s.enabledAfter) << "key held " << s.held;
  }
}

TEST_F(DebugOverlayFrame, MeasuresThePhasesOnlyWhileOnAndListsTheGamesLines) {
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_EQ(engine.debugOverlay().lastFrameCost().updateMs, 0);
  EXPECT_EQ(engine.debugOverlay().lastFrameCost().renderMs, 0);

  DebugOverlay& overlay = engine.debugOverlay();
  overlay.SetEnabled(true);
  // The lines are registered as b, a, c but come out ordered by key, so "first" precedes "second"
  // whatever the order of the calls.
  overlay.SetLine("b", [] { return std::string("second"); });
  overlay.SetLine("a", [] { return std::string("first"); });
  overlay.SetLine("c", [] { return std::string(); });  // nothing to say: no line
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_GT(overlay.lastFrameCost().updateMs, 0);
  EXPECT_GT(overlay.lastFrameCost().renderMs, 0);
  std::vector<std::string> lines = overlay.TextLines();
  // The timing line comes first, then a and b; the empty c is dropped, which makes three. The
  // assert stops the test before the indexing below could run past the end.
  ASSERT_EQ(lines.size(), 3u);
  for (const char* phase : {"update ", "physics ", "render "}) EXPECT_NE(lines[0].find(phase), std::string::npos);
  EXPECT_EQ(lines[1], "first");
  EXPECT_EQ(lines[2], "second");
  // An empty function removes the line, leaving the timings and b.
  overlay.SetLine("a", {});
  EXPECT_EQ(overlay.TextLines().size(), 2u);
}

}  // namespace
}  // namespace eng
