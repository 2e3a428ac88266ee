// The game's scenes as a player goes through them, on the shipped data:
// home, the level-select map, a level and back; locked levels; the stars on
// the map; the language switched live from the settings; a remapped key;
// the window losing the focus during play. Buttons are pressed with a finger
// where they are drawn.
#include <filesystem>
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "scenes/desktop/desktop_window.h"
#include "scenes/home/home_scene.h"
#include "scenes/my_scene_manager.h"
#include "scenes/scene_widgets.h"
#include "scenes/select_level/item_level.h"
#include "scenes/select_level/select_level_scene.h"
#include "scenes/splash/splash_scene.h"
#include "services/analytics/analytics_kit.h"
#include "tests/ui/dialog_test_env.h"
#include "app/startup.h"
#include "ui/dialog_services.h"
#include "ui/dialog/dialog_view_common.h"
#include "ui/dialogs/dialog_confirm.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/dialogs/dialog_setting.h"
#include "ui/dialogs/get_reward.h"
#include "ui/rewards/dialog_daily_reward.h"
#include "ui/rewards/dialog_wheel.h"
#include "ui/shop/dialog_shop.h"
#include "ui/dialogs/settings/language_select_item.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/text_case.h"
#include "ui/widgets/view_3_star.h"

namespace scene_test {
namespace {

using dialog_test::ClickWidget;

// Runs the real scenes on a headless engine that advances only when a test steps it. Much of the
// game's state is static, so each test starts by resetting it and ends by dropping the engine and
// resetting again. Waits are counted in frames, not in time, and have an upper limit, so a scene
// that never arrives fails the test instead of hanging it.
class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resets come before the new engine, so that nothing left by an earlier test is seen while
    // it starts.
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    SoundManager::ResetForTests();
    DialogManager::ResetForTests();
    DialogGamePause::instance.reset();
    Localization::Reset();
    DialogServices::ResetAll();
    HomeScene::ResetForTests();
    SplashScene::ResetForTests();
    MyBaseScene::ResetForTests();
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(TEST_DATA_DIR));
    // Scenes are built from data, so the game's types must be known to the engine before the first
    // one loads.
    app::RegisterGameTypes(engine->types());
    AppUtils::SetLanguage("en");
    GameManager::selectedMode = Constant::Mode::NORMAL;
    engine->prefs().SetInt("show_help_game", 1);
    DesktopWindow::Install(*engine);
  }
  void TearDown() override {
    // The engine goes first and takes its scenes with it; the statics are reset after that, so
    // whatever the scene objects still touch while they are destroyed is cleared too.
    engine.reset();
    DialogServices::ResetAll();
    DialogGamePause::instance.reset();
    Localization::Reset();
    GameManager::ResetForTests();
    HomeScene::ResetForTests();
  }

  MySceneManager& scenes() { return *MySceneManager::Instance(); }
  template <class Pred>
  bool Until(Pred done, int maxFrames) {
    // The condition is checked before each step, so one that already holds costs no frame. It is
    // asked once more at the end, which counts a success on the very last step.
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Step();
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  // A button that is missing or hidden fails here by name instead of as a later timeout. A failed
  // ASSERT leaves only this helper, not the test that called it; the same goes for Open and
  // ExpectPlaying.
  void Click(eng::GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->activeInHierarchy()) << widget->name();
    ClickWidget(*engine, widget);
  }
  void Open(EScene scene) {
    scenes().ChangeScene(scene, true);
    // ChangeScene only starts the change, which runs over the following frames, and the flag drops
    // when it is finished. The two extra frames let the new scene settle before it is pressed or
    // measured.
    ASSERT_TRUE(Until([&] { return !scenes().isChangeScene; }, 60));
    Frames(2);
  }
  // Null while the map is not the open scene, so tests wait for it before using it. game() works
  // the same way.
  SelectLevelScene* map() const { return SelectLevelScene::selectLevelScene; }
  GameScene* game() const { return GameManager::game; }
  void ExpectPlaying(int level) {
    // The order of the conditions matters: the scene must exist before its state and player can be
    // read. The player is then given time to land, since a jump or a comparison of heights needs
    // the ground as its start.
    ASSERT_TRUE(Until([&] { return game() && game()->state == GameState::PLAY && game()->player.get(); }, 900));
    EXPECT_EQ(game()->level, level);
    ASSERT_TRUE(Until([&] { return game()->player->isGrounded(); }, 200));
  }
  /// A key tapped: down for one frame, then up.
  void Tap(eng::Key key) {
    engine->input().InjectKey(key, true);
    // The frame between the two injections is what lets the game see the key down; the second one
    // lets it see the release, so that the next tap counts as new.
    engine->Step();
    engine->input().InjectKey(key, false);
    engine->Step();
  }
  /// The object of the focused button, or nullptr.
  static eng::GameObject* FocusedObject(eng::Button* focused) { return focused ? &focused->gameObject() : nullptr; }
  /// The whole button is inside the map's viewport.
  bool InView(ItemLevel& item) {
    const eng::PixelRect r = item.gameObject().GetBehaviour<eng::UiRect>()->screenRect();
    const eng::PixelRect v = map()->scrollView->GetBehaviour<eng::UiRect>()->screenRect();
    // Only the left and right edges are compared, because the map scrolls sideways.
    return r.x >= v.x && r.x + r.w <= v.x + v.w;
  }

  // Owns the scenes and their objects, so raw widget pointers held by a test are good only until
  // their scene is left.
  std::unique_ptr<eng::Engine> engine;
};

TEST_F(SceneFlow, HomeToTheMapToLevelThreeAndBackFromThePauseLandsOnTheMapAtLevelThree) {
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 5);
  Open(EScene::HOME);
  ASSERT_NE(GameManager::home, nullptr);
  Click(GameManager::home->btnPlay.get());
  // Both conditions are needed: the map can exist while the change is still running.
  ASSERT_TRUE(Until([&] { return map() != nullptr && !scenes().isChangeScene; }, 120));
  Frames(2);
  ASSERT_EQ(map()->items().size(), 60u);
  Click(map()->ItemOf(3)->button());
  ExpectPlaying(3);
  // The scene the level was entered from is remembered; here that is the map.
  EXPECT_EQ(scenes().oldScene, EScene::SELECT_LEVEL);

  game()->OnPauseClick();
  Frames(40);  // the opening effect
  Click(DialogGamePauseView::Instance()->btnSelectLevel.get());
  ASSERT_TRUE(Until([&] { return map() != nullptr && !scenes().isChangeScene; }, 600));
  Frames(80);  // the iris opens on the level
  ItemLevel* three = map()->ItemOf(3);
  ASSERT_NE(three, nullptr);
  // The map must focus the level just left, not the furthest one unlocked, which is 5.
  EXPECT_EQ(map()->focused(), three);
  EXPECT_TRUE(InView(*three));
  EXPECT_FALSE(DialogManager::showingDialog);
  // Back goes home.
  Click(map()->btnBack.get());
  ASSERT_TRUE(Until([&] { return GameManager::home != nullptr && !scenes().isChangeScene; }, 120));
}

TEST_F(SceneFlow, ALockedLevelOnlyThudsAndALevelThatDoesNotShipStaysLocked) {
  // Progress says 40, but level 30 does not ship.
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 40);
  Open(EScene::SELECT_LEVEL);
  ASSERT_NE(map(), nullptr);
  for (int level : {1, 5}) EXPECT_TRUE(map()->ItemOf(level)->unlocked()) << level;
  // 30 and 40 are within the progress but have no level to play; 41 and 60 are beyond it.
  for (int level : {30, 40, 41, 60}) EXPECT_FALSE(map()->ItemOf(level)->unlocked()) << level;
  // The last one that can be played is the one marked as the next to play.
  int last = 1;
  // Counts an unbroken run of level files from 1, so the test follows the data as levels are
  // added. With files up to 5 and none for 6, last ends at 5.
  while (std::filesystem::exists(std::string(TEST_DATA_DIR) + "/Prefabs/NES/Level" + std::to_string(last + 1) + ".json"))
    ++last;
  EXPECT_TRUE(map()->ItemOf(last)->iconUnlock->activeSelf() == false);
  Click(map()->ItemOf(30)->button());
  // Long enough for a level that was wrongly started to show itself before the checks that nothing
  // happened.
  Frames(150);
  EXPECT_FALSE(map()->gotoGame);
  EXPECT_EQ(scenes().currentScene, EScene::SELECT_LEVEL);
  EXPECT_EQ(game(), nullptr);
}

TEST_F(SceneFlow, TwoQuickTapsStartOnlyTheFirstLevel) {
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 5);
  Open(EScene::SELECT_LEVEL);
  // OnTap is called directly, not through a finger, so that the second tap surely reaches its item
  // while the first level is already on its way.
  map()->ItemOf(2)->OnTap();
  Frames(3);
  map()->ItemOf(4)->OnTap();
  ExpectPlaying(2);
}

TEST_F(SceneFlow, TheStarsOnTheMapAreTheStoredOnes) {
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 4);
  GameManager::UpdateNumStar(1, 3);
  GameManager::UpdateNumStar(2, 1);
  Open(EScene::SELECT_LEVEL);
  const std::string full = "art/ui/dialog/star_full.svg";
  // Level 3 has no stored stars, so it also checks that none are drawn full by default.
  for (auto [level, stars] : {std::pair{1, 3}, {2, 1}, {3, 0}}) {
    SCOPED_TRACE(level);
    auto* view = map()->ItemOf(level)->view3Star->GetBehaviour<View3Star>();
    int shown = 0;
    for (const eng::ObjectRef& star : view->starImages)
      shown += star->GetBehaviour<eng::UiImage>()->picture == full;
    EXPECT_EQ(shown, stars);
  }
  // 3 + 1 stars out of 60 levels with 3 each, which is 180.
  EXPECT_EQ(scene_widgets::TextOf(map()->textNumStar.get()), "4/180");
}


TEST_F(SceneFlow, TheMetaButtonsOfHomeAndTheMapOpenTheirDialogsAndPages) {
  app::InstallHomeDoors();
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 5);
  Open(EScene::HOME);
  HomeScene* home = GameManager::home;
  // Today's reward, not yet collected, offers itself a moment after the home opens.
  ASSERT_TRUE(Until([] { return DialogDailyRewardView::IsAwake(); }, 300));
  Frames(30);
  Click(DialogDailyRewardView::Instance()->btnClose.get());
  ASSERT_TRUE(Until([] { return !DialogManager::showingDialog; }, 60));
  // Closing it collects the plain reward, and its notice covers the home for a moment.
  ASSERT_TRUE(Until([] { return !GetRewardView::IsAwake(); }, 300));
  Frames(2);
  // The home buttons exist already and are stored as pointers. The close buttons are functions
  // because their views come into being only when the dialog opens.
  const struct {
    eng::GameObject* button;
    std::function<bool()> open;
    std::function<eng::GameObject*()> close;
    const char* what;
  } doors[] = {
      {home->btnShop.get(), [] { return DialogShopView::IsAwake(); },
       [] { return DialogShopView::Instance()->btnClose.get(); }, "shop"},
      {home->btnShopChar.get(),
       [] { return DialogShopView::IsAwake() && DialogShopView::Instance()->viewCharacter->activeSelf(); },
       [] { return DialogShopView::Instance()->btnClose.get(); }, "characters"},
      {home->btnWheel.get(), [] { return DialogWheelView::IsAwake(); },
       [] { return DialogWheelView::Instance()->btnClose.get(); }, "wheel"},
      {home->btnDailyReward.get(), [] { return DialogDailyRewardView::IsAwake(); },
       [] { return DialogDailyRewardView::Instance()->btnClose.get(); }, "daily reward"},
  };
  for (const auto& door : doors) {
    Click(door.button);
    // The condition comes from the row: for the characters button an open shop is not enough, its
    // character page must be the one showing.
    ASSERT_TRUE(Until(door.open, 300)) << door.what;
    Frames(30);
    Click(door.close());
    ASSERT_TRUE(Until([] { return !DialogManager::showingDialog; }, 60)) << door.what << " did not close";
    // Closing a dialog can bring up a reward notice, which would cover the next button.
    ASSERT_TRUE(Until([] { return !GetRewardView::IsAwake(); }, 300));
    Frames(20);  // the dialog shrinks away and its view goes before the next one of its kind opens
  }
  // The community button opens the configured page.
  struct Links : IDialogLinks {
    std::vector<std::string> urls;
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
  };
  // Held here as well as by the services, so the recorded addresses can still be read after the
  // click.
  auto links = std::make_shared<Links>();
  DialogServices::SetLinks(links);
  Click(home->btnFanpage.get());
  // Compares the whole list, so the page must be opened exactly once.
  EXPECT_EQ(links->urls, std::vector<std::string>{RemoteAppConfig::CONFIG.fanpageUrl});
  Click(home->btnPlay.get());
  ASSERT_TRUE(Until([&] { return map() != nullptr && !scenes().isChangeScene; }, 120));
  Frames(2);
  Click(map()->btnShopCharacter.get());
  EXPECT_TRUE(Until([] { return DialogShopView::IsAwake(); }, 30));
}

TEST_F(SceneFlow, TheKeyboardAloneGoesFromHomeIntoALevelAndThroughItsPauseDialog) {
  app::InstallHomeDoors();
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 3);
  Open(EScene::HOME);
  HomeScene* home = GameManager::home;
  ASSERT_NE(home, nullptr);
  // Today's reward offers itself; Back takes it and its notice goes.
  ASSERT_TRUE(Until([] { return DialogDailyRewardView::IsAwake(); }, 300));
  Frames(30);
  Tap(eng::Key::Escape);
  ASSERT_TRUE(Until([] { return !DialogDailyRewardView::IsAwake() && !GetRewardView::IsAwake(); }, 400));
  Frames(2);
  // No focus until a key asks for it; the first shows it on Play, the
  // largest button, and does nothing else.
  EXPECT_EQ(home->focusedButton(), nullptr);
  Tap(eng::Key::Down);
  ASSERT_NE(home->focusedButton(), nullptr);
  EXPECT_EQ(&home->focusedButton()->gameObject(), home->btnPlay.get());
  EXPECT_FALSE(scenes().isChangeScene);
  // Down reaches the bottom row and Up comes back to Play.
  Tap(eng::Key::Down);
  ASSERT_NE(home->focusedButton(), nullptr);
  EXPECT_NE(&home->focusedButton()->gameObject(), home->btnPlay.get());
  Tap(eng::Key::Up);
  ASSERT_NE(home->focusedButton(), nullptr);
  EXPECT_EQ(&home->focusedButton()->gameObject(), home->btnPlay.get());
  Tap(eng::Key::Enter);
  ASSERT_TRUE(Until([&] { return map() != nullptr && !scenes().isChangeScene; }, 120));
  Frames(40);
  // Unlike the home scene, the map has a focus from the start, so Enter works without an arrow key
  // first.
  ASSERT_NE(map()->focused(), nullptr);
  // Read before Enter, because the item goes away with the map.
  const int level = map()->focused()->level;
  Tap(eng::Key::Enter);
  ExpectPlaying(level);

  Tap(eng::Key::Escape);
  // IsAwake is asked first so that Instance is used only once the view exists. Being awake is not
  // yet being open.
  ASSERT_TRUE(Until([] { return DialogGamePauseView::IsAwake() && DialogGamePauseView::Instance()->IsOpen(); }, 60));
  Frames(30);
  DialogGamePauseView* pause = DialogGamePauseView::Instance();
  Tap(eng::Key::Down);
  // As on the home scene, the first arrow key only shows the focus, here on Resume.
  EXPECT_EQ(FocusedObject(pause->focusedButton()), pause->btnResume.get());
  Tap(eng::Key::Right);
  EXPECT_EQ(FocusedObject(pause->focusedButton()), pause->btnSelectLevel.get());
  Tap(eng::Key::Right);  // nothing further right on that row
  EXPECT_EQ(FocusedObject(pause->focusedButton()), pause->btnSelectLevel.get());
  Tap(eng::Key::Left);
  Tap(eng::Key::Left);
  // The row is Restart, Resume, Select level. Two steps left from its end reach Restart, which
  // also shows that the ignored Right was not remembered.
  EXPECT_EQ(FocusedObject(pause->focusedButton()), pause->btnRestart.get());
  Tap(eng::Key::Right);
  EXPECT_EQ(FocusedObject(pause->focusedButton()), pause->btnResume.get());
  // Space presses the focused button just as Enter does.
  Tap(eng::Key::Space);
  ASSERT_TRUE(Until([&] { return game()->state == GameState::PLAY; }, 120));
  EXPECT_FALSE(pause->IsOpen());
}

TEST_F(SceneFlow, BackAfterTheWheelsPrizeNoticeClosesTheWheelNotTheGame) {
  // Gives the wheel the free spin that the button below uses up.
  GameManager::me.freeSpin = 1;
  Open(EScene::HOME);
  HomeScene* home = GameManager::home;
  ASSERT_NE(home, nullptr);
  DialogWheel::Create({})->Show();
  ASSERT_TRUE(Until([] { return DialogWheelView::IsAwake() && DialogWheelView::Instance()->IsOpen(); }, 60));
  Frames(30);
  Click(DialogWheelView::Instance()->btnFreeSpin.get());
  // The prize's notice opens over the wheel once it stops.
  ASSERT_TRUE(Until([] { return GetRewardView::IsAwake() && GetRewardView::Instance()->IsOpen(); }, 900));
  Frames(30);
  Tap(eng::Key::Escape);
  ASSERT_TRUE(Until([] { return !GetRewardView::IsAwake(); }, 120));
  // The notice's close cleared the one-flag record of dialogs, the wheel is
  // still open: Back is the wheel's.
  ASSERT_TRUE(DialogWheelView::Instance()->IsOpen());
  // Looks at the views themselves, so it still finds the wheel when the shared flag says that no
  // dialog is showing.
  EXPECT_TRUE(DialogViewCommon::AnyOpenView());
  Tap(eng::Key::Escape);
  Frames(30);
  // Either outcome passes: the view may be gone, or still there but closed.
  EXPECT_FALSE(DialogWheelView::IsAwake() && DialogWheelView::Instance()->IsOpen());
  EXPECT_FALSE(DialogConfirmView::IsAwake()) << "Back opened the quit question over the wheel";
}

TEST_F(SceneFlow, TheSettingsTurnPersonalisedAnalyticsOffAndOnAgain) {
  Open(EScene::HOME);
  Click(GameManager::home->btnSetting.get());
  ASSERT_TRUE(Until([] { return DialogSettingView::IsAwake(); }, 30));
  Frames(30);
  DialogSettingView* settings = DialogSettingView::Instance();
  Click(settings->btnTabControls.get());
  ASSERT_TRUE(AnalyticsKit::Personalised());
  EXPECT_EQ(scene_widgets::TextOf(settings->textAnalytics.get()), "ON");
  Click(settings->btnAnalytics.get());
  EXPECT_FALSE(AnalyticsKit::Personalised());
  // The fallback is 1, so a 0 can come only from a stored value; a choice kept in memory alone
  // would fail here.
  EXPECT_EQ(engine->prefs().GetInt("pref_personalised_analytics", 1), 0);
  EXPECT_EQ(scene_widgets::TextOf(settings->textAnalytics.get()), "OFF");
  Click(settings->btnAnalytics.get());
  EXPECT_TRUE(AnalyticsKit::Personalised());
}

TEST_F(SceneFlow, TheLanguageChosenInTheSettingsChangesEveryVisibleTextAtOnce) {
  Open(EScene::HOME);
  Click(GameManager::home->btnSetting.get());
  ASSERT_TRUE(Until([] { return DialogSettingView::IsAwake(); }, 30));
  Frames(30);
  DialogSettingView* settings = DialogSettingView::Instance();
  Click(settings->btnLanguage.get());
  LanguageSelectItem* vietnamese = nullptr;
  // The dialog offers no pointer to a single language row, so the objects are searched for the one
  // that carries the language.
  auto find = [&](eng::GameObject& o) {
    if (auto* item = o.GetBehaviour<LanguageSelectItem>(); item && item->language == "Vietnamese") vietnamese = item;
  };
  // Both scenes are searched because dialogs may live in the persistent one, apart from the scene
  // below them.
  engine->activeScene().ForEach(find);
  engine->persistentScene().ForEach(find);
  ASSERT_NE(vietnamese, nullptr);
  Click(&vietnamese->gameObject());
  Frames(1);
  // Every translated text on screen, the home scene's and the dialog's, in Vietnamese now.
  int checked = 0;
  auto check = [&](eng::GameObject& o) {
    auto* term = o.GetBehaviour<LocalizedText>();
    // Hidden objects are skipped: the promise is about the texts on screen.
    if (!term || !o.activeInHierarchy()) return;
    const std::string vi = Localization::GetTerm(term->term);
    // The expected text is looked up by the term and raised to capitals where the widget asks for
    // it, with a function that also handles the Vietnamese letters.
    EXPECT_EQ(o.GetBehaviour<eng::UiText>()->text, term->upperCase ? ToUpperUtf8(vi) : vi) << term->term;
    ++checked;
  };
  engine->activeScene().ForEach(check);
  engine->persistentScene().ForEach(check);
  // Without this the test would pass even if no translated text had been found.
  EXPECT_GT(checked, 10);
  // Spelled out here because the loop above compares the widgets with the table in use: had the
  // language stayed English, both sides would agree in English and only these two lines would
  // fail.
  EXPECT_EQ(scene_widgets::TextOf(GameManager::home->btnPlay.get()), ToUpperUtf8("Chơi"));
  EXPECT_EQ(scene_widgets::TextOf(settings->textLanguage.get()), ToUpperUtf8("Tiếng Việt"));
}

TEST_F(SceneFlow, ARemappedJumpKeyJumpsAndTheOldOneNoLonger) {
  // The binding replaces the default key for Up; it must be made before the presses below.
  ASSERT_TRUE(engine->input().bindings().BindScancode(eng::Key::Up, SDL_SCANCODE_W));
  GameManager::selectedLevel = 1;
  Open(EScene::GAME);
  ExpectPlaying(1);
  Player* hero = game()->player.get();
  // Holds the key for 20 frames and returns how far above the starting height the player got. Only
  // the peak counts, so it does not matter where in the jump the key is released.
  auto press = [&](int scancode) {
    const float y0 = hero->gameObject().position().y;
    float top = y0;
    engine->input().InjectScancode(scancode, true);
    for (int i = 0; i < 20; ++i) {
      engine->Step();
      top = std::max(top, hero->gameObject().position().y);
    }
    engine->input().InjectScancode(scancode, false);
    // The player must be back on the ground, or the next press would start in the air and could
    // not jump.
    Until([&] { return hero->isGrounded(); }, 200);
    Frames(5);
    return top - y0;
  };
  // The old key goes first and must leave the player in place, with a small margin for settling;
  // the new one must lift it by more than one unit.
  EXPECT_LT(press(SDL_SCANCODE_UP), 0.05f);
  EXPECT_GT(press(SDL_SCANCODE_W), 1.f);
}

TEST_F(SceneFlow, LosingTheFocusDuringPlayOpensThePauseDialog) {
  GameManager::selectedLevel = 1;
  Open(EScene::GAME);
  ExpectPlaying(1);
  std::vector<bool> pauses;  // what the ads are told
  // Holds the local vector by reference in a static handler, which is why the handler is cleared
  // at the end of the test.
  MyBaseScene::applicationPauseHandler = [&](bool paused) { pauses.push_back(paused); };
  engine->input().InjectFocusLost();
  Frames(2);
  EXPECT_EQ(game()->state, GameState::PAUSE);
  EXPECT_TRUE(DialogGamePauseView::IsAwake());
  engine->input().InjectFocusGained();
  Frames(1);
  // One pause and one resume, in that order; a repeated notice would fail too.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  MyBaseScene::applicationPauseHandler = nullptr;
}

TEST_F(SceneFlow, TheWindowsCloseButtonEndsTheRunAndKeepsTheStoredProgress) {
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 3);
  GameManager::me.UpdateCoin(25);
  GameManager::selectedLevel = 2;
  Open(EScene::GAME);
  ExpectPlaying(2);
  engine->input().InjectQuit();
  Frames(1);
  // The request only sets a flag. The test steps the engine itself, so it can go on to look at the
  // state afterwards.
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 3);
  // The check just above could be met from memory alone. After this, the level and the 25 coins
  // can only be right if they were stored while playing.
  GameManager::Init();  // read back from the store
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 3);
  EXPECT_EQ(GameManager::me.coin, 25);
}

TEST_F(SceneFlow, TheSplashWaitsForTheStartUpAndGoesHomeAfterTheFirstRun) {
  // Set before Init, which decides from it whether this is the first run; here it is not, so the
  // splash leads home.
  engine->prefs().SetInt("first_open", 0);
  GameManager::Init();
  Open(EScene::SPLASH);
  Frames(100);  // under the splash's 2 s
  // A splash that left early would already show another scene here.
  EXPECT_EQ(scenes().currentScene, EScene::SPLASH);
  ASSERT_TRUE(Until([&] { return GameManager::home != nullptr; }, 120));
}

TEST_F(SceneFlow, TheFirstRunGoesStraightIntoLevelOneAndLeavingItGoesHome) {
  // Set before the splash opens, since the splash chooses where to go next.
  RemoteAppConfig::CONFIG.enablePlayLevel1 = true;
  GameManager::Init();
  // This test stores no first_open, which makes it a first run. Asserted because the path below
  // depends on it.
  ASSERT_TRUE(GameManager::firstOpen);
  Open(EScene::SPLASH);
  ExpectPlaying(1);
  game()->OnPauseClick();
  Frames(40);
  Click(DialogGamePauseView::Instance()->btnSelectLevel.get());
  // The same button led to the map in the tour from the map; a level entered straight from the
  // splash has no map to return to and goes home.
  ASSERT_TRUE(Until([&] { return GameManager::home != nullptr && !scenes().isChangeScene; }, 600));
}

}  // namespace
}  // namespace scene_test
