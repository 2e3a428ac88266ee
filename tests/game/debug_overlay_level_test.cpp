// The debug overlay over level 1 on the offscreen renderer, as a developer
// sees it after the ready sequence: the hero's collider and a trigger's are
// outlined where they are, the panel carries the hero's line, and with the
// overlay off the frame is the game's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/game_app.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/core/scene.h"
#include "engine/debug/debug_overlay.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/debug_overlay_lines.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/object_pool.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/render/frame_reader.h"

namespace {

using eng::test::FramePixels;
using eng::test::Rgba;

// Plays the real first level until the hero stands, then compares still frames. After SetUp() no
// test steps the engine, so the world stays put and a difference between two frames comes from the
// overlay.
class DebugOverlayLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    // This state is static and outlives a test, so it is cleared before the engine is built and an
    // earlier test cannot leak into this one.
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    eng::EngineConfig c;
    c.headless = true;
    c.render = true;
    c.audio = false;
    c.width = 960;
    c.height = 540;
    c.dataDir = TEST_DATA_DIR;
    c.prefsPath = ":memory:";
    c.wallStartMs = 0;
    engine = std::make_unique<eng::Engine>(c);
    app::RegisterGameTypes(engine->types());
    RegisterDebugOverlayLines(*engine);
    ObjectPool::Ensure(*engine);
    // Mode and level are chosen before LoadScene(), since the scene starts from them.
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 1;
    engine->prefs().SetInt("show_help_game", 1);  // the help pages were read before
    engine->LoadScene("Game");
    // Stops as soon as play is reached. The limit of 600 steps turns a level that never gets ready
    // into a failure instead of an endless loop, and the fatal check after it keeps the test body
    // from running.
    for (int i = 0; i < 600 && !Ready(); ++i) engine->Step();
    ASSERT_TRUE(Ready()) << "level 1 never reached play with the hero standing";
    // Let pictures settle at their sizes, so the frames below differ only by the overlay.
    for (int i = 0; i < 10; ++i) engine->render().RenderFrame();
  }
  void TearDown() override {
    // The engine goes first, so the scene's objects are torn down while GameManager still has its
    // state.
    engine.reset();
    GameManager::ResetForTests();
  }
  // The order of the checks matters: the session and the player can both be null while the level
  // is loading.
  static bool Ready() {
    const GameScene* game = GameManager::game;
    return game && game->state == GameState::PLAY && game->player && game->player->isGrounded();
  }
  FramePixels Frame(bool overlay, const char* stem) {
    engine->debugOverlay().SetEnabled(overlay);
    // Draws without stepping, so switching the overlay does not move the game on.
    engine->render().RenderFrame();
    return eng::test::ReadFrame(*engine, stem);
  }
  eng::Aabb ScreenBox(const eng::Aabb& world) const {
    const eng::CameraView view = engine->render().mainCamera()->view();
    // World and screen may run in opposite directions on an axis, so a world minimum can become a
    // screen maximum. Sorting each axis again keeps min below max, which OutlinePixels() depends
    // on.
    const eng::Vec2 a = view.WorldToScreen(world.min), b = view.WorldToScreen(world.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  /// Pixels of `colour` within two pixels of the on-screen part of the box's border.
  static int OutlinePixels(const FramePixels& f, const eng::Aabb& box, Rgba colour) {
    int n = 0;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const bool nearX = std::abs(fx - box.min.x) <= 2 || std::abs(fx - box.max.x) <= 2;
        const bool nearY = std::abs(fy - box.min.y) <= 2 || std::abs(fy - box.max.y) <= 2;
        // Without this limit, nearX and nearY would match whole lines across the frame. For a box
        // from x 100 to 140 and y 200 to 260, pixel (101, 230) counts, (101, 400) is near an edge
        // line but outside, and (120, 230) is inside but far from the border.
        const bool within = fx >= box.min.x - 2 && fx <= box.max.x + 2 && fy >= box.min.y - 2 && fy <= box.max.y + 2;
        if (within && (nearX || nearY) && f.At(x, y).Near(colour, 12)) ++n;
      }
    return n;
  }
  static Rgba ColourOf(int layer) {
    const eng::Color c = eng::DebugOverlay::LayerColor(layer);
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 and so 128, where plain truncation
    // would give 127.
    auto ch = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
  }
  std::unique_ptr<eng::Engine> engine;
};

TEST_F(DebugOverlayLevel, OutlinesTheHeroAndATriggerAndShowsTheHerosLine) {
  Player& hero = *GameManager::game->player;
  const eng::Collider* heroBox = hero.gameObject().GetBehaviour<eng::BoxCollider>();
  ASSERT_NE(heroBox, nullptr);
  // A trigger in view that is not the hero's: the tutorial zone or a coin at the start.
  const eng::Rect seen = engine->render().mainCamera()->viewRect();
  std::optional<eng::DebugShape> trigger;
  // There is no break, so the last match is kept. It has to be a box because its corners are used
  // as a rectangle further down, and triggers centred inside the hero's collider are skipped so
  // that the two outlines are not confused.
  for (const eng::DebugShape& s : engine->physics().DebugShapes())
    if (s.isTrigger && s.kind == eng::ColliderShape::Kind::Box && !heroBox->bounds().Contains(s.center) &&
        seen.Contains(s.center))
      trigger = s;
  ASSERT_TRUE(trigger) << "no trigger in view at the start of level 1";

  // The first frame is the baseline for both outlines and for the check that nothing lingers, so
  // the order off, on, off must stay.
  const FramePixels off = Frame(false, "overlay-level-off");
  const FramePixels on = Frame(true, "overlay-level-on");
  const FramePixels offAgain = Frame(false, "overlay-level-off-again");

  const Rgba heroColour = ColourOf(hero.gameObject().layer());
  const eng::Aabb heroScreen = ScreenBox(heroBox->bounds());
  // Subtracting the baseline removes game art that happens to have the layer's colour near the
  // border, leaving what the overlay added.
  EXPECT_GE(OutlinePixels(on, heroScreen, heroColour) - OutlinePixels(off, heroScreen, heroColour), 40)
      << "hero collider at " << heroScreen.min.x << "," << heroScreen.min.y;
  // Corners 0 and 2 lie opposite each other, which is enough to span the box, and ScreenBox()
  // sorts them.
  eng::Aabb triggerWorld{trigger->corners[0], trigger->corners[2]};
  const eng::Aabb triggerScreen = ScreenBox(triggerWorld);
  const Rgba triggerColour = ColourOf(trigger->layer);
  // Just the trigger's centre is known to be in view. Parts of its border may be off screen, where
  // no pixels are counted.
  EXPECT_GE(OutlinePixels(on, triggerScreen, triggerColour) - OutlinePixels(off, triggerScreen, triggerColour), 20)
      << "trigger at " << triggerScreen.min.x << "," << triggerScreen.min.y;

  EXPECT_EQ(offAgain.pixels, off.pixels) << "the overlay left a trace after it was switched off";

  bool heroLine = false;
  // `rfind` at position 0 tests for a prefix, so the line must begin with the hero's state, while
  // "grounded" may stand anywhere in it. The `|=` keeps an earlier match when later lines do not
  // fit.
  for (const std::string& line : engine->debugOverlay().TextLines())
    heroLine |= line.rfind("hero IDLE", 0) == 0 && line.find("grounded") != std::string::npos;
  EXPECT_TRUE(heroLine) << "the panel has no line for the standing hero";
}

}  // namespace
