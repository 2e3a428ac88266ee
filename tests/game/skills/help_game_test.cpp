// The first-time help as a new player meets it on level 1: after the iris
// opens, three pages show one after the other while the session waits in
// READY with the level timer held. The drawn next button and a key tap turn
// a page; a second tap within 0.6 s is ignored; leaving the last page starts
// play and stores that the help was read, so a restart goes straight to play.
// The autopilot reads through them like a player and still wins the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "game/skills/help_game.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

class HelpGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.helpSeen = false;
    run.Open(TEST_DATA_DIR, 1, false);
  }
  GameScene* game() const { return GameManager::game; }
  eng::GameObject* View() const { return run.engine->activeScene().Find("HelpGame"); }
  HelpGame* Help() const { return View()->GetBehaviour<HelpGame>(); }
  bool Showing() const { return View() && View()->activeInHierarchy(); }
  /// The name of the one page showing, or "" when none or more than one shows.
  std::string PageShown() const {
    std::string shown;
    int count = 0;
    for (const char* name : {"HelpGame1", "HelpGame2", "HelpGame3"})
      if (Help()->Page(name)->activeSelf()) shown = name, ++count;
    return count == 1 ? shown : "";
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) run.engine->Step();
  }
  /// A key down for one frame and up the next, as a quick tap.
  void TapKey(eng::Key key) {
    eng::Input& in = run.engine->input();
    in.InjectKey(key, true);
    run.engine->Step();
    in.InjectKey(key, false);
    run.engine->Step();
  }
  void TapNextButton() {
    const eng::PixelRect r = Help()->btnNext->GetBehaviour<eng::UiRect>()->screenRect();
    eng::Input& in = run.engine->input();
    in.InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, true);
    run.engine->Step();
    in.InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, false);
    run.engine->Step();
    in.RemoveInjectedPointer(1);
  }
  void WaitForHelp() {
    for (int i = 0; i < 400 && !Showing(); ++i) run.engine->Step();
    ASSERT_TRUE(Showing()) << "a fresh install meets the help on level 1";
  }

  autopilot_test::LevelRun run;
};

TEST_F(HelpGameTest, ThreePagesComeBeforePlayAndTheLastOneStartsIt) {
  WaitForHelp();
  EXPECT_EQ(game()->state, GameState::READY);
  EXPECT_EQ(PageShown(), "HelpGame1");
  EXPECT_EQ(LastGameSound(), "INTRO");
  EXPECT_EQ(run.engine->prefs().GetInt("show_help_game", 0), 1) << "stored as soon as it shows";
  Frames(90);
  EXPECT_FLOAT_EQ(game()->timeRemain, game()->timeMax) << "reading costs no level time";

  TapNextButton();
  EXPECT_EQ(PageShown(), "HelpGame2") << "the drawn button turns the page";
  EXPECT_FALSE(Help()->nextEnabled());
  TapKey(eng::Key::Enter);
  EXPECT_EQ(PageShown(), "HelpGame2") << "a second tap within 0.6 s is ignored";
  Frames(static_cast<int>(HelpGame::kNextLockSeconds * 60));
  EXPECT_TRUE(Help()->nextEnabled());
  TapKey(eng::Key::Space);
  EXPECT_EQ(PageShown(), "HelpGame3") << "a key tap turns it too";
  Frames(40);
  EXPECT_EQ(game()->state, GameState::READY) << "still reading";

  TapKey(eng::Key::Enter);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(game()->state, GameState::PLAY);
  Frames(60);
  EXPECT_LT(game()->timeRemain, game()->timeMax) << "the level timer runs in play";

  game()->RestartGame();
  for (int i = 0; i < 400 && game()->state != GameState::PLAY; ++i) {
    run.engine->Step();
    ASSERT_FALSE(Showing()) << "the help shows once";
  }
  EXPECT_EQ(game()->state, GameState::PLAY);
}

TEST_F(HelpGameTest, AKeyHeldFromBeforeThePagesDoesNotTurnTheFirstOne) {
  eng::Input& in = run.engine->input();
  in.InjectKey(eng::Key::Enter, true);
  WaitForHelp();
  Frames(5);
  in.InjectKey(eng::Key::Enter, false);
  Frames(2);
  EXPECT_EQ(PageShown(), "HelpGame1");
}

TEST_F(HelpGameTest, EveryPageHasItsPictureAndACaptionInEnglish) {
  const auto read = [](const std::string& path) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + path);
    return nlohmann::json::parse(in, nullptr, false);
  };
  const nlohmann::json en = read("translations/en.json");
  const nlohmann::json view = read("Prefabs/UI/HelpGame.json");
  ASSERT_TRUE(en.is_object() && view.is_object());
  WaitForHelp();
  for (const char* name : {"HelpGame1", "HelpGame2", "HelpGame3"}) {
    SCOPED_TRACE(name);
    eng::GameObject* page = Help()->Page(name);
    ASSERT_NE(page, nullptr);
    const auto* picture = page->FindChild("Picture")->GetBehaviour<eng::UiImage>();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TEST_DATA_DIR) / picture->picture)) << picture->picture;
    // The caption's term, as the template names it.
    std::string term;
    for (const auto& p : view["children"][0]["children"])
      if (p.value("name", "") == name)
        for (const auto& c : p["children"])
          for (const auto& comp : c["components"])
            if (comp.value("type", "") == "LocalizedText") term = comp.value("term", "");
    EXPECT_FALSE(en.value(term, "").empty()) << "term \"" << term << "\"";  // the other languages follow English
  }
}

TEST(HelpGameAutopilot, ReadsThroughThePagesAndWinsLevelOne) {
  autopilot_test::LevelRun run;
  run.helpSeen = false;
  run.Open(TEST_DATA_DIR, 1, true);
  EXPECT_EQ(run.Play(5000), app::RunResult::WIN);
  EXPECT_EQ(run.engine->prefs().GetInt("show_help_game", 0), 1);
}

}  // namespace
