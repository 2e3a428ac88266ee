// The tutorial panel as a player meets it on the shipped levels: walking into
// the trigger pauses the game and shows the level's page; a tap of any key a
// keyboard or gamepad can press closes it (on the release, so the tap neither
// jumps the hero nor opens the pause dialog), and so does a click on its
// close button. It shows once per level: not when the hero walks back past
// it, not after a restart, and the level is stored as done.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/core/template_loader.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/pref_keys.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/level.h"
#include "level/milestone.h"
#include "tests/game/autopilot/autopilot_env.h"
#include "tests/level/level_test_support.h"

namespace {

namespace fs = std::filesystem;

class TutorialPanel : public ::testing::Test {
 protected:
  void Open(int level) {
    run.Open(TEST_DATA_DIR, level, false);
    WaitForPlay();
  }
  void WaitForPlay() {
    for (int i = 0; i < 400 && !(game() && game()->state == GameState::PLAY && hero() && hero()->isGrounded()); ++i)
      Frame();
    ASSERT_EQ(game()->state, GameState::PLAY);
  }
  void Frame(std::initializer_list<eng::Key> held = {}) {
    eng::Input& in = run.engine->input();
    in.ClearInjected();
    for (eng::Key k : held) in.InjectKey(k, true);
    run.engine->Step();
  }
  /// Holds `keys` until the panel shows (true) or `frames` pass (false).
  bool HoldUntilShown(int frames, std::initializer_list<eng::Key> keys) {
    for (int i = 0; i < frames; ++i) {
      Frame(keys);
      if (Shown()) return true;
    }
    return false;
  }
  TutMileStone* Trigger() const {
    TutMileStone* found = nullptr;
    run.engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (!found) found = o.GetBehaviour<TutMileStone>();
    });
    return found;
  }
  bool Shown() const { return Trigger() && Trigger()->panelShown(); }
  GameScene* game() const { return GameManager::game; }
  Player* hero() const { return game() ? game()->player.get() : nullptr; }

  autopilot_test::LevelRun run;
};

class TutorialCloseKey : public TutorialPanel, public ::testing::WithParamInterface<eng::Key> {};

TEST_P(TutorialCloseKey, ATapClosesThePanelAndPlayGoesOnWithoutAJumpOrAPause) {
  const eng::Key key = GetParam();
  Open(1);
  ASSERT_TRUE(HoldUntilShown(300, {eng::Key::Right})) << "level 1 starts with its tutorial";
  EXPECT_EQ(game()->state, GameState::PAUSE);
  EXPECT_EQ(LastGameSound(), "OPEN_TUTORIAL") << "the trigger's sound, played through the session";
  EXPECT_TRUE(Trigger()->PageObjectFor(1)->activeSelf()) << "the page of level 1 is the one showing";
  const float y = hero()->gameObject().position().y;

  for (int i = 0; i < 10; ++i) Frame({key});
  EXPECT_TRUE(Shown()) << "a held key does not close it yet";
  Frame();
  EXPECT_FALSE(Shown()) << eng::KeyName(key) << " released";
  EXPECT_EQ(game()->state, GameState::PLAY);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(game()->state, GameState::PLAY) << "no pause dialog after " << eng::KeyName(key);
  EXPECT_NEAR(hero()->gameObject().position().y, y, 0.01) << "no jump after " << eng::KeyName(key);
}

// Escape, Enter, Space and jump on a keyboard; a gamepad's Back, A, B or X
// and Start arrive as Escape, Up, B and Menu.
INSTANTIATE_TEST_SUITE_P(KeyboardAndGamepad, TutorialCloseKey,
                         ::testing::Values(eng::Key::Escape, eng::Key::Enter, eng::Key::Space, eng::Key::Up,
                                           eng::Key::B, eng::Key::Menu),
                         [](const auto& info) { return std::string(eng::KeyName(info.param)); });

TEST_F(TutorialPanel, AJumpHeldIntoTheTriggerDoesNotCloseItOnItsRelease) {
  Open(1);
  ASSERT_TRUE(HoldUntilShown(300, {eng::Key::Right, eng::Key::Up}));
  Frame();  // the jump key comes up: it was pressed before the panel was there
  Frame();
  EXPECT_TRUE(Shown());
  Frame({eng::Key::Enter});
  Frame();
  EXPECT_FALSE(Shown());
}

TEST_F(TutorialPanel, AClickOnTheDrawnCloseButtonClosesIt) {
  Open(1);
  ASSERT_TRUE(HoldUntilShown(300, {eng::Key::Right}));
  eng::GameObject* close = run.engine->activeScene().Find("Close");
  ASSERT_NE(close, nullptr);
  const eng::PixelRect r = run.engine->ui().RectOf(*close->GetBehaviour<eng::UiRect>());
  eng::Input& in = run.engine->input();
  in.InjectPointer(eng::kMousePointerId, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, true);
  run.engine->Step();
  in.InjectPointer(eng::kMousePointerId, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, false);
  run.engine->Step();
  in.RemoveInjectedPointer(eng::kMousePointerId);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(game()->state, GameState::PLAY);
}

TEST_F(TutorialPanel, ShowsOncePerLevelThroughWalkingBackARestartAndLaterLaunches) {
  Open(1);
  ASSERT_TRUE(HoldUntilShown(300, {eng::Key::Right}));
  Frame({eng::Key::Enter});
  Frame();
  ASSERT_FALSE(Shown());
  EXPECT_EQ(run.engine->prefs().GetInt(pref_keys::TutorialShown(1)), 1) << "stored, so a later launch skips it too";

  EXPECT_FALSE(HoldUntilShown(90, {eng::Key::Left})) << "walking back past the trigger";
  EXPECT_LT(hero()->gameObject().position().x, Trigger()->gameObject().position().x);
  EXPECT_FALSE(HoldUntilShown(120, {eng::Key::Right})) << "and through it again";

  game()->RestartGame();
  WaitForPlay();
  EXPECT_FALSE(HoldUntilShown(120, {eng::Key::Right})) << "after a restart";
  EXPECT_GT(hero()->gameObject().position().x, Trigger()->gameObject().position().x);
}

TEST_F(TutorialPanel, ATriggerOnALevelWithoutAPageLetsTheHeroWalkOn) {
  Open(1);
  game()->levelController->level = 3;
  level_test::LogCapture log;
  EXPECT_FALSE(HoldUntilShown(120, {eng::Key::Right}));
  EXPECT_EQ(game()->state, GameState::PLAY);
  EXPECT_TRUE(log.ErrorContains("level 3 has a tutorial trigger but no page"));
}

// Every shipped level's tutorial trigger has a page for that level, with a
// picture that exists, and a close button drawn with one.
class ShippedLevelTutorials : public level_test::LevelFixture {};

TEST_F(ShippedLevelTutorials, EveryTriggerHasAPageWithAPictureAndADrawnCloseButton) {
  int triggers = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "Prefabs" / "NES")) {
    const std::string name = entry.path().stem().string();
    if (name.rfind("Level", 0) != 0) continue;
    NewLevel();
    eng::GameObject* obj = engine_.activeScene().Instantiate("Prefabs/NES/" + name);
    Level* record = obj->GetBehaviour<Level>();
    ASSERT_NE(record, nullptr) << name;
    record->GenMap();
    engine_.Step();
    engine_.activeScene().ForEach([&](eng::GameObject& o) {
      const auto* tut = o.GetBehaviour<TutMileStone>();
      if (!tut) return;
      ++triggers;
      const eng::GameObject* page = tut->PageObjectFor(record->level);
      ASSERT_NE(page, nullptr) << name << " has a tutorial trigger without a page";
      const auto* picture = page->GetBehaviour<eng::UiImage>();
      ASSERT_NE(picture, nullptr) << name;
      EXPECT_TRUE(fs::exists(fs::path(TEST_DATA_DIR) / picture->picture)) << name << ": " << picture->picture;
      const eng::GameObject* close = o.FindChild(tut->btnClose);
      ASSERT_NE(close, nullptr) << name;
      EXPECT_NE(close->GetBehaviour<eng::Button>(), nullptr) << name;
      const auto* art = close->GetBehaviour<eng::UiImage>();
      ASSERT_NE(art, nullptr) << name;
      EXPECT_TRUE(!art->picture.empty() && fs::exists(fs::path(TEST_DATA_DIR) / art->picture)) << name;
    });
  }
  EXPECT_GT(triggers, 0);
}

}  // namespace
