// The HUD on level 1: counters after scripted session events (score floor,
// coins in thousands, stars counted once, bullets, restart), the counter
// pulses, the level timer and its low-time colour, the boss bar, the bus
// messages, the fire display without bullets, and the layout from 4:3 to
// 21:9 (nothing overlaps, the stars take a second row when narrow).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "game/controls/controls_panel.h"
#include "game/hud/game_hud.h"
#include "game/session_dialogs.h"
#include "level/bullets/bullet.h"
#include "level/object_pool.h"
#include "tests/game/game_session_env.h"
#include "ui/widgets/view_3_star.h"

namespace game_test {
namespace {

class GameHudTest : public GameSessionTest {
 protected:
  void SetUp() override {
    GameSessionTest::SetUp();
    ObjectPool::Ensure(*engine);
    game->levelSource = nullptr;  // the shipped level 1
    PlayUntilReady();
    hud = game->hud.get();
    ASSERT_NE(hud, nullptr);
  }
  std::string Text(const char* path) const {
    eng::GameObject* o = engine->activeScene().Find("Hud/" + std::string(path));
    return o ? o->GetBehaviour<eng::UiText>()->text : "<none>";
  }
  eng::GameObject* View(const char* name) const { return engine->activeScene().Find("Hud/" + std::string(name)); }
  int StarsShown() const { return View("ViewStars")->GetBehaviour<View3Star>()->FilledCount(); }

  GameHud* hud = nullptr;
};

TEST_F(GameHudTest, CountersFollowTheSessionAndARestartClearsThem) {
  EXPECT_EQ(Text("ViewScore/Text"), "0");
  EXPECT_EQ(Text("ViewBullet/Text"), std::to_string(game->numBullet));
  game->UpdateScore(1250);
  EXPECT_EQ(Text("ViewScore/Text"), "1,250");
  game->UpdateScore(-5000);
  EXPECT_EQ(Text("ViewScore/Text"), "0");  // never below 0
  const int64_t coins = GameManager::me.coin;
  game->UpdateCoin(12000, "Test");
  EXPECT_EQ(Text("ViewCoin/Text"), AppUtils::FormatNumber(coins + 12000));
  EXPECT_NE(Text("ViewCoin/Text").find(','), std::string::npos);
  game->UpdateLeaf(2, false);
  EXPECT_EQ(Text("ViewLeaf/Text"), std::to_string(GameManager::me.leaf));
  game->CollectedStar(4);
  game->CollectedStar(4);  // the same star again, as after a revive
  EXPECT_EQ(StarsShown(), 1);
  game->CollectedStar(9);
  EXPECT_EQ(StarsShown(), 2);
  game->UpdateBullet(3);
  EXPECT_EQ(Text("ViewBullet/Text"), std::to_string(game->numBullet));

  game->UpdateScore(300);
  game->RestartGame();
  Frame();
  EXPECT_EQ(Text("ViewScore/Text"), "0");
  EXPECT_EQ(StarsShown(), 0);
  EXPECT_EQ(Text("ViewTimer/Text"), "200");  // the whole level time until play starts
}

TEST_F(GameHudTest, CounterPulsesGrowQuicklyAndSnapBack) {
  struct Case {
    std::function<void()> change;
    const char* view;
    float peak;
  } cases[] = {
      {[&] { game->UpdateCoin(1, "Test"); }, "ViewCoin", GameHud::kCoinPulseScale},
      {[&] { game->UpdateLeaf(1, false); }, "ViewLeaf", GameHud::kLeafPulseScale},
      {[&] { game->UpdateScore(10); }, "ViewScore", GameHud::kScorePulseScale},
  };
  for (const Case& c : cases) {
    eng::GameObject* view = View(c.view);
    c.change();
    Frames(2);  // 2 of the 3 frames of 0.05 s
    EXPECT_GT(view->localScale().x, 1.02f) << c.view;
    EXPECT_LT(view->localScale().x, c.peak) << c.view;
    Frames(2);
    EXPECT_FLOAT_EQ(view->localScale().x, 1) << c.view;
  }
  // A bullet change pulses the count, a plain refresh does not.
  eng::GameObject* count = View("ViewBullet")->FindChild("Text");
  game->UpdateBullet(2);
  Frames(3);
  EXPECT_GT(count->localScale().x, 1.1f);
  Frames(4);
  EXPECT_FLOAT_EQ(count->localScale().x, 1);
}

TEST_F(GameHudTest, TheTimerShowsTheSessionsTimeAndTurnsRedWhenLow) {
  Frames(90);
  EXPECT_EQ(Text("ViewTimer/Text"), std::to_string(static_cast<int>(game->timeRemain)));
  eng::UiText* timer = View("ViewTimer")->FindChild("Text")->GetBehaviour<eng::UiText>();
  const eng::Color normal = timer->color;
  game->timeRemain = 25.5f;
  Frame();
  EXPECT_EQ(timer->text, "25");
  EXPECT_EQ(timer->color, hud->lowTimeColor);
  game->timeRemain = 100;
  Frame();
  EXPECT_EQ(timer->color, normal);
}

TEST_F(GameHudTest, TheBossBarShowsOnceTheBossLosesBlood) {
  eng::GameObject* bar = View("ViewBossBlood");
  eng::UiImage* fill = bar->FindChild("Fill")->GetBehaviour<eng::UiImage>();
  EXPECT_FALSE(bar->activeSelf());
  game->UpdateBossBlood(10, 10);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  game->UpdateBossBlood(10, 4);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
  game->KillBoss(0);
  EXPECT_FALSE(bar->activeSelf());
}

TEST_F(GameHudTest, BusMessagesRefreshCoinsAndLeavesFromTheProfile) {
  GameManager::me.coin = 4321;
  GameManager::me.leaf = 17;
  EventManager::PushEvent(UpdateCoinEvent());
  EventManager::PushEvent(UpdateHeartEvent());
  EXPECT_EQ(Text("ViewCoin/Text"), "4,321");
  EXPECT_EQ(Text("ViewLeaf/Text"), "17");
  // Bullets bought in the level join the attempt's count at once.
  const int before = game->numBullet;
  UpdateBuyEvent bought;
  bought.numBullet = 5;
  EventManager::PushEvent(bought);
  EXPECT_EQ(Text("ViewBullet/Text"), std::to_string(before + 5));
}

TEST_F(GameHudTest, WithoutBulletsShootingWaitsForEnoughCoins) {
  game->numBullet = 0;
  GameManager::me.coin = game->coinFire - 1;
  game->UpdateDisplayButtonFire();
  EXPECT_FALSE(player()->powerUps.isBullet);
  EXPECT_EQ(Text("ViewBullet/Text"), "0");
  game->UpdateCoin(1, "Test");
  EXPECT_TRUE(player()->powerUps.isBullet);
}

TEST_F(GameHudTest, TheFirstFrameOfALevelShowsTheProfilesBullets) {
  GameManager::me.bullet = 7;
  engine->LoadScene("Game");
  engine->Step();
  EXPECT_EQ(Text("ViewBullet/Text"), "7");
}

TEST_F(GameHudTest, TheShownFireButtonReachesTheHero) {
  struct Case {
    int bullets;
    int64_t coins;
    const char* shown;
    const char* hidden;
  } cases[] = {{3, 0, "ButtonFire", "ButtonFireForCoin"}, {0, 30, "ButtonFireForCoin", "ButtonFire"}};
  // A touch player: on a desktop the on-screen buttons show once a finger has touched.
  engine->input().InjectPointer(1, {960, 540}, true);
  engine->Step();
  engine->input().RemoveInjectedPointer(1);
  engine->Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    game->numBullet = c.bullets;
    GameManager::me.coin = c.coins;
    game->UpdateDisplayButtonFire();
    eng::GameObject* shown = engine->activeScene().Find(c.shown);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(engine->activeScene().Find(c.hidden), nullptr);  // hidden objects are not found
    const int before = player()->fireRequests();
    const eng::PixelRect r = shown->GetBehaviour<eng::UiRect>()->screenRect();
    // A finger on the button (Frame() would clear it).
    engine->input().InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, true);
    engine->Step();
    engine->input().InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, false);
    engine->Step();
    engine->input().RemoveInjectedPointer(1);
    engine->Step();
    EXPECT_EQ(player()->fireRequests(), before + 1);
  }
  EXPECT_EQ(game->textFirePrice ? game->textFirePrice->text : "<none>", "-30");
}

// A touch player on level 1 shoots his last bullet with the fire button; the
// fire-for-coins button takes its place and each tap of it spends the price
// of a shot, until the coins left cannot pay one.
TEST_F(GameHudTest, TheFireForCoinsButtonSpendsCoinsPerShotOnceBulletsAreGone) {
  const auto inFlight = [&] {
    int n = 0;
    engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (o.GetBehaviour<Bullet>() && o.activeInHierarchy()) ++n;
    });
    return n;
  };
  int shotsFired = 0;
  // A finger on the button and off it; the shot is counted as it leaves and
  // has burst before the next tap.
  const auto tap = [&](const char* name) {
    eng::GameObject* button = engine->activeScene().Find(name);
    if (!button) return false;
    const eng::PixelRect r = button->GetBehaviour<eng::UiRect>()->screenRect();
    const int before = inFlight();
    engine->input().InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, true);
    engine->Step();
    engine->input().InjectPointer(1, {r.x + r.w / 2, r.y + r.h / 2}, false);
    engine->Step();
    engine->input().RemoveInjectedPointer(1);
    shotsFired += inFlight() - before;
    for (int i = 0; i < 150; ++i) engine->Step();
    return true;
  };
  // On a desktop the on-screen buttons show once a finger has touched.
  engine->input().InjectPointer(1, {960, 540}, true);
  engine->Step();
  engine->input().RemoveInjectedPointer(1);
  engine->Step();
  const int price = game->coinFire;
  game->numBullet = 0;
  game->UpdateBullet(1);
  GameManager::me.coin = 2 * price + 10;

  ASSERT_TRUE(tap("ButtonFire"));
  EXPECT_EQ(game->numBullet, 0);
  EXPECT_EQ(GameManager::me.coin, 2 * price + 10) << "a bullet costs no coins";
  EXPECT_EQ(shotsFired, 1);
  EXPECT_EQ(engine->activeScene().Find("ButtonFire"), nullptr) << "the fire button made way";

  for (int shot = 1; shot <= 2; ++shot) {
    SCOPED_TRACE(shot);
    ASSERT_TRUE(tap("ButtonFireForCoin"));
    EXPECT_EQ(GameManager::me.coin, 2 * price + 10 - shot * price);
    EXPECT_EQ(shotsFired, 1 + shot);
    EXPECT_EQ(Text("ViewCoin/Text"), AppUtils::FormatNumber(GameManager::me.coin));
  }
  // Ten coins left: the button stays, a tap neither fires nor charges.
  ASSERT_TRUE(tap("ButtonFireForCoin"));
  EXPECT_EQ(GameManager::me.coin, 10);
  EXPECT_EQ(shotsFired, 3);
  EXPECT_FALSE(player()->powerUps.isBullet);
  EXPECT_EQ(game->numBullet, 0);
}

// The restart names the world and the level (on the loading view), titles
// the level on the HUD and prices a paid shot on the fire-for-coins button.
class SessionTexts : public GameSessionTest {};

TEST_F(SessionTexts, TheRestartNamesTheWorldTheLevelAndThePriceOfAShot) {
  struct Case {
    int level;
    Constant::Mode mode;
    int coinFire;
    size_t world;  // index in the world names
    const char* title;
  } cases[] = {{1, Constant::Mode::NORMAL, 30, 0, "level"},
               {25, Constant::Mode::NORMAL, 45, 1, "level"},
               {41, Constant::Mode::CHALLENGE, 30, 2, "challenge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    RemoteAppConfig::CONFIG.coinFire = c.coinFire;
    GameManager::selectedMode = c.mode;
    GameManager::selectedLevel = c.level;
    game->level = c.level;
    game->RestartGame();
    Frame();
    auto text = [](const eng::UiText* t) { return t ? t->text : std::string("<none>"); };
    EXPECT_EQ(text(game->textWorldName), RemoteAppConfig::CONFIG.worldNames.at(c.world));
    // The terms in the running language, as the dialogs translate them.
    ASSERT_NE(SessionDialogs::current, nullptr);
    const SessionDialogs& dialogs = *SessionDialogs::current;
    EXPECT_EQ(text(game->textLevelName), dialogs.Term("level") + "  " + std::to_string(c.level));
    EXPECT_EQ(text(game->textLevelTitle), dialogs.Term(c.title));
    EXPECT_EQ(text(game->textLevelNumber), std::to_string(c.level));
    EXPECT_EQ(text(game->textFirePrice), "-" + std::to_string(c.coinFire));
    ASSERT_NE(game->viewLoading, nullptr);
    EXPECT_TRUE(game->viewLoading->activeInHierarchy());  // the names show while the level loads
  }
}

// The timer panel leaves screens narrower than 1.4; the level timer runs on
// and still ends the attempt.
TEST(GameHudTimer, TheTimerPanelHidesOnScreensNarrowerThanOnePointFour) {
  struct Case {
    int width, height;
    bool shown;
  } cases[] = {{960, 720, false}, {1000, 720, false}, {1008, 720, true}, {1280, 720, true}, {2520, 1080, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
    config.width = c.width;
    config.height = c.height;
    eng::Engine engine(config);
    app::RegisterGameTypes(engine.types());
    engine.prefs().SetInt("show_help_game", 1);
    ObjectPool::Ensure(engine);
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 1;
    engine.LoadScene("Game");
    GameScene* game = GameManager::game;
    for (int i = 0; i < 300 && !(game->player && game->state == GameState::PLAY); ++i) engine.Step();
    ASSERT_EQ(game->state, GameState::PLAY);
    eng::GameObject* panel = nullptr;
    engine.activeScene().ForEach([&](eng::GameObject& o) {
      if (o.name() == "ViewTimer") panel = &o;
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->activeSelf(), c.shown);
    game->timeRemain = 0.05f;
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_EQ(game->state, GameState::GAME_OVER);
  }
  GameManager::ResetForTests();
}

// The HUD and the on-screen controls alone, on screens of 1080 pixels height,
// the widest one with a notch inset at each side: the top bar, and the
// stored-item buttons at the right edge.
struct LayoutCase {
  int width;
  float sideInset;  // pixels
};

class GameHudLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  int Width() const { return GetParam().width; }
};

TEST_P(GameHudLayout, NothingOverlapsAndEverythingIsOnScreen) {
  GameManager::ResetForTests();
  eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
  config.width = Width();
  config.height = 1080;
  eng::Engine engine(config);
  const float inset = GetParam().sideInset;
  engine.ui().SetSafeArea({inset, 0, inset, 0});
  app::RegisterGameTypes(engine.types());
  eng::Scene& scene = engine.activeScene();
  scene.Instantiate("Prefabs/UI/Controls");
  eng::GameObject* hudRoot = scene.Instantiate("Prefabs/UI/Hud");
  engine.Step();
  std::vector<std::pair<std::string, eng::PixelRect>> boxes;
  for (eng::GameObject* child : hudRoot->children())
    if (child->activeSelf()) boxes.push_back({child->name(), child->GetBehaviour<eng::UiRect>()->screenRect()});
  boxes.push_back({"ButtonPause", scene.Find("ButtonPause")->GetBehaviour<eng::UiRect>()->screenRect()});
  for (size_t i = 0; i < boxes.size(); ++i) {
    const eng::PixelRect& a = boxes[i].second;
    EXPECT_GE(a.x, inset) << boxes[i].first;
    EXPECT_LE(a.x + a.w, static_cast<float>(Width()) - inset) << boxes[i].first;
    EXPECT_LT(a.y + a.h, 200) << boxes[i].first;  // a top bar: the play space stays free
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const eng::PixelRect& b = boxes[j].second;
      const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      EXPECT_FALSE(overlap) << boxes[i].first << " and " << boxes[j].first << " at width " << Width();
    }
  }
  // The stored-item buttons stand in the lower right above the fire button:
  // clear of the bar, of the thumbs' buttons and of the sky's sun.
  std::vector<std::pair<std::string, eng::PixelRect>> side;
  scene.Find("ViewButton")->GetBehaviour<ControlsPanel>()->SetTouchMode(true);
  engine.Step();
  for (const char* name : {"ButtonUsePower", "ButtonUseBullet", "ButtonJump", "ButtonFire"})
    side.push_back({name, scene.Find(name)->GetBehaviour<eng::UiRect>()->screenRect()});
  for (size_t i = 0; i < 2; ++i) {
    const eng::PixelRect& a = side[i].second;
    EXPECT_LE(a.x + a.w, static_cast<float>(Width()) - inset) << side[i].first;
    EXPECT_LT(a.y + a.h, 1080) << side[i].first;
    std::vector<std::pair<std::string, eng::PixelRect>> others = boxes;
    others.insert(others.end(), side.begin() + static_cast<long>(i) + 1, side.end());
    for (const auto& [name, b] : others) {
      const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      EXPECT_FALSE(overlap) << side[i].first << " and " << name << " at width " << Width();
    }
  }
  const float starsTop = scene.Find("ViewStars")->GetBehaviour<eng::UiRect>()->screenRect().y;
  const float scoreTop = scene.Find("ViewScore")->GetBehaviour<eng::UiRect>()->screenRect().y;
  if (static_cast<float>(Width()) - 2 * inset < 1600) EXPECT_GT(starsTop, scoreTop + 50);  // second row
  else EXPECT_FLOAT_EQ(starsTop, scoreTop);
  GameManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Widths, GameHudLayout,
                         ::testing::Values(LayoutCase{1440, 0}, LayoutCase{1920, 0}, LayoutCase{2520, 0},
                                           LayoutCase{2520, 110}));

// Pictures of level 1 with the HUD (and the boss bar shown) for people to
// look at; written only when HUD_SCREENSHOT_DIR names a folder.
class GameHudScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(GameHudScreenshot, LevelOne) {
  const char* dir = std::getenv("HUD_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set HUD_SCREENSHOT_DIR to write the pictures";
  GameManager::ResetForTests();
  eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
  config.render = true;
  config.width = GetParam();
  config.height = 1080;
  {
    eng::Engine engine(config);
    app::RegisterGameTypes(engine.types());
    engine.prefs().SetInt("show_help_game", 1);
    GameManager::selectedLevel = 1;
    GameManager::selectedMode = Constant::Mode::NORMAL;
    ObjectPool::Ensure(engine);
    engine.LoadScene("Game");
    // The session starts in PLAY before its first restart: wait for the hero too.
    auto playing = [] { return GameManager::game && GameManager::game->player && GameManager::game->state == GameState::PLAY; };
    for (int i = 0; i < 300 && !playing(); ++i) engine.Step();
    ASSERT_TRUE(playing());
    GameScene* game = GameManager::game;
    game->UpdateScore(12450);
    game->UpdateCoin(1234, "Test");
    game->CollectedStar(1);
    game->CollectedStar(2);
    game->UpdateBossBlood(20, 13);
    game->timeRemain = 27;
    for (int i = 0; i < 30; ++i) engine.Step();
    const std::string file = (std::filesystem::path(dir) / ("hud_" + std::to_string(GetParam()) + "x1080.png")).string();
    std::string why;
    EXPECT_TRUE(engine.render().SaveScreenshot(file, &why)) << why;
  }
  GameManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameHudScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
}  // namespace game_test
