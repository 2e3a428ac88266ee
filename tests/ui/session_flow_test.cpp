// An attempt lost, revived and won on the shipped levels with the real
// dialogs: deaths on the free-revive levels revive at once, later levels ask
// through the revive dialog (a heart, or the heart offer and its small shop
// when the heart is gone) or end in the game-over dialog (died or
// time-out form), and the flag leads through the level-complete dialog to
// the next level. Buttons are pressed with a finger where they are drawn.
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_animator.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/camera/view_circle_zoom.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/level.h"
#include "level/object_pool.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/text_case.h"
#include "progress/item_catalog.h"
#include "progress/progress_hooks.h"
#include "ui/dialogs/dialog_rate.h"
#include "ui/dialogs/dialog_confirm_buy_heart.h"
#include "ui/meta_features.h"
#include "ui/shop/dialog_shop_mini.h"
#include "ui/shop/shop_item.h"

namespace dialog_test {
namespace {

using S = Player::PlayerState;

class SessionFlow : public ::testing::Test {
 public:  // the case tables below drive the flows through these helpers
  void SetUp() override {
    StartEngine(eng::test::HeadlessConfig(TEST_DATA_DIR));
    AppUtils::SetLanguage("en");
    GameManager::selectedMode = Constant::Mode::NORMAL;
  }
  void StartEngine(const eng::EngineConfig& config) {
    engine.reset();
    engine = std::make_unique<eng::Engine>(config);
    app::RegisterGameTypes(engine->types());
    ObjectPool::Ensure(*engine);
    engine->prefs().SetInt("show_help_game", 1);
  }
  void TearDown() override { engine.reset(); }

  void Play(int level, int hearts) {
    GameManager::me.heart = hearts;
    GameManager::selectedLevel = level;
    engine->LoadScene("Game");
    for (int i = 0; i < 400 && !(game() && game()->state == GameState::PLAY && hero() && hero()->isGrounded()); ++i)
      engine->Step();
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->state, GameState::PLAY);
  }
  GameScene* game() const { return GameManager::game; }
  Player* hero() const { return game() ? game()->player.get() : nullptr; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  template <class Pred>
  bool Until(Pred done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Step();
    return done();
  }
  void Click(eng::GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->activeInHierarchy());
    ClickWidget(*engine, widget);
  }
  /// Dies well past the level's last milestone; returns that milestone's x.
  float DieAfterLastMilestone() {
    const auto& miles = game()->levelController->listMileStone;
    EXPECT_FALSE(miles.empty());
    if (miles.empty()) return 0;
    const float mileX = miles.back()->position().x;
    eng::Vec3 p = hero()->gameObject().position();
    hero()->gameObject().SetPosition({mileX + 6, p.y + 6, p.z});
    Frames(2);
    game()->PlayerDie(false);
    return mileX;
  }
  /// The revive jump lands and play goes on.
  void ExpectRevivedAt(float x) {
    ASSERT_TRUE(Until([&] { return game()->state == GameState::PLAY; }, 900));
    EXPECT_NEAR(hero()->gameObject().position().x, x, 0.05f);
    EXPECT_EQ(hero()->state, S::IDLE);
  }

  /// Up the pole, as if the hero had jumped at it; true once the win dialog is open.
  bool WinAtTheFlag() {
    const eng::GameObject* flag = game()->FlagObject();
    EXPECT_NE(flag, nullptr);
    if (!flag) return false;
    hero()->gameObject().SetPosition({flag->position().x - 0.4f, flag->position().y - 1, 0});
    Frames(1);
    if (game()->state == GameState::PLAY) game()->PlayerInFlag(500);
    return Until([] { return DialogLevelCompleteView::IsAwake(); }, 1500);
  }
  void PressEscape() {
    engine->input().InjectKey(eng::Key::Escape, true);
    engine->Step();
    engine->input().InjectKey(eng::Key::Escape, false);
    engine->Step();
  }
  /// The level plays with a hero standing in it and no dialog in the way.
  void ExpectPlaying(int level) {
    ASSERT_TRUE(Until([&] { return game() && game()->level == level && game()->state == GameState::PLAY && hero(); },
                      900))
        << "level " << (game() ? game()->level : 0) << " state " << (game() ? static_cast<int>(game()->state) : 0);
    ASSERT_TRUE(Until([&] { return hero()->isGrounded(); }, 200));
    EXPECT_EQ(GameManager::selectedLevel, level);
    EXPECT_FALSE(DialogManager::showingDialog);
  }
  /// The level-select map's scene is shown, the level gone.
  void ExpectTheMap() {
    ASSERT_TRUE(Until([&] { return engine->activeScene().name() == "SelectLevel"; }, 900));
    EXPECT_EQ(GameManager::game, nullptr);
    Frames(30);
  }
  /// Where the iris's hole is drawn, in screen pixels.
  eng::Vec2 IrisOnScreen() const {
    const eng::GameObject& iris = game()->viewCircleZoom->anim()->gameObject();
    return engine->render().mainCamera()->WorldToScreen(iris.position());
  }

  std::unique_ptr<eng::Engine> engine;
};

TEST_F(SessionFlow, ADeathOnLevelTwoRevivesAtOnceAtTheLastMilestone) {
  Play(2, 0);
  const float mileX = DieAfterLastMilestone();
  Frames(125);
  EXPECT_FALSE(DialogReviveView::IsAwake());
  EXPECT_EQ(hero()->state, S::IN_REVIVE);
  ExpectRevivedAt(mileX);
}

TEST_F(SessionFlow, ADeathOnLevelFourWithAHeartRevivesThroughTheDialog) {
  Play(4, 1);
  const float mileX = DieAfterLastMilestone();
  Frames(115);
  EXPECT_FALSE(DialogReviveView::IsAwake());
  ASSERT_TRUE(Until([] { return DialogReviveView::IsAwake(); }, 20));
  Frames(30);  // the opening effect
  Click(DialogReviveView::Instance()->btnRevive.get());
  EXPECT_EQ(GameManager::me.heart, 0);
  ExpectRevivedAt(mileX);
  Frames(20);
  EXPECT_FALSE(DialogReviveView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(SessionFlow, AHeartGoneBeforeItsTapLeadsThroughTheHeartOfferToTheSmallShopAndBackToTheRevive) {
  meta_features::InstallShopDoors();
  ItemCatalog::Init();  // a heart for 200 coins
  Play(4, 1);
  const float mileX = DieAfterLastMilestone();
  ASSERT_TRUE(Until([] { return DialogReviveView::IsAwake(); }, 140));
  Frames(30);
  // The heart the dialog offered was spent elsewhere (the server's copy of
  // the profile won) before the player tapped it.
  GameManager::me.heart = 0;
  GameManager::me.coin = 200;
  Click(DialogReviveView::Instance()->btnRevive.get());
  ASSERT_TRUE(DialogConfirmBuyHeartView::IsAwake());
  Frames(30);
  Click(DialogConfirmBuyHeartView::Instance()->btnOpenShop.get());
  ASSERT_TRUE(DialogShopMiniView::IsAwake());
  Frames(30);
  DialogShopMiniView* shop = DialogShopMiniView::Instance();
  EXPECT_TRUE(shop->panelHeart->activeSelf());
  ASSERT_EQ(shop->items.size(), 1u);
  Click(shop->items[0]->btnBuy.get());
  EXPECT_EQ(GameManager::me.heart, 1);
  EXPECT_EQ(GameManager::me.coin, 0);
  EXPECT_EQ(DialogReviveView::Instance()->textNumHeart->GetBehaviour<eng::UiText>()->text, "1");
  Click(shop->btnClose.get());
  Frames(30);
  EXPECT_FALSE(DialogConfirmBuyHeartView::IsAwake()) << "a heart is there: the offer closes with the shop";
  ASSERT_TRUE(DialogReviveView::Instance()->IsOpen());
  EXPECT_EQ(game()->state, GameState::GAME_OVER) << "nothing revives before the heart is used";
  Click(DialogReviveView::Instance()->btnRevive.get());
  EXPECT_EQ(GameManager::me.heart, 0);
  ExpectRevivedAt(mileX);
}

TEST_F(SessionFlow, NoHeartAndNoVideoReachTheGameOverTwoSecondsAfterDeath) {
  Play(4, 0);
  DieAfterLastMilestone();
  Frames(115);
  EXPECT_FALSE(DialogGameOverView::IsAwake());
  Frames(10);
  ASSERT_TRUE(DialogGameOverView::IsAwake());
  EXPECT_FALSE(DialogReviveView::IsAwake());
  ASSERT_NE(DialogGameOver::instance, nullptr);
  EXPECT_FALSE(DialogGameOver::instance->isTimeout);
  Frames(30);  // the title is set once the dialog has opened
  EXPECT_EQ(DialogGameOverView::Instance()->textTitle->GetBehaviour<eng::UiText>()->text,
            ToUpperUtf8(Localization::GetTerm("you_died")));
}

TEST_F(SessionFlow, RunningOutOfTimeShowsTheTimeOutForm) {
  Play(4, 0);
  game()->timeRemain = 0.05f;
  ASSERT_TRUE(Until([] { return DialogGameOverView::IsAwake(); }, 200));
  EXPECT_TRUE(DialogGameOver::instance->isTimeout);
  Frames(30);
  EXPECT_EQ(DialogGameOverView::Instance()->textTitle->GetBehaviour<eng::UiText>()->text,
            ToUpperUtf8(Localization::GetTerm("timeout")));
}

TEST_F(SessionFlow, TheFlagLeadsThroughLevelCompleteToTheNextLevelUnlocked) {
  Play(1, 0);
  hero()->EatSkill(SkillType::BIG, false, false);
  game()->score = 900;
  // Up the pole, as if the hero had jumped at it.
  const eng::GameObject* flag = game()->FlagObject();
  ASSERT_NE(flag, nullptr);
  hero()->gameObject().SetPosition({flag->position().x - 0.4f, flag->position().y - 1, 0});
  Frames(1);
  if (game()->state == GameState::PLAY) game()->PlayerInFlag(500);
  ASSERT_TRUE(Until([] { return DialogLevelCompleteView::IsAwake(); }, 1500));
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 2);
  EXPECT_EQ(GameManager::GetHighScore(1), 1400);
  Frames(60);
  Click(DialogLevelCompleteView::Instance()->btnNextLevel.get());
  // The iris closes for 3 s, the dialog is force-closed, the next level loads.
  ASSERT_TRUE(Until([&] { return game() && game()->level == 2 && game()->state == GameState::PLAY; }, 900));
  EXPECT_FALSE(DialogLevelCompleteView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
  ASSERT_TRUE(Until([&] { return hero() && hero()->isGrounded(); }, 200));
  EXPECT_TRUE(hero()->powerUps.isBig);
}

TEST_F(SessionFlow, FromLevelFiveOnAWinAsksForARatingBeforeTheLevelCompleteUntilThePlayerHasRated) {
  InstallProgressHooks();  // the rule reads the selection and the remote thresholds through these
  // Up the pole; true once the rating prompt or the level-complete dialog is open.
  auto win = [this] {
    const eng::GameObject* flag = game()->FlagObject();
    EXPECT_NE(flag, nullptr);
    if (!flag) return false;
    hero()->gameObject().SetPosition({flag->position().x - 0.4f, flag->position().y - 1, 0});
    Frames(1);
    if (game()->state == GameState::PLAY) game()->PlayerInFlag(500);
    return Until([] { return DialogRateView::IsAwake() || DialogLevelCompleteView::IsAwake(); }, 1500);
  };
  struct Case {
    int level;
    bool asks;
  } cases[] = {{4, false}, {5, true}, {6, false}};  // below the threshold; asked; rated already
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Play(c.level, 0);
    ASSERT_TRUE(win());
    EXPECT_EQ(DialogRateView::IsAwake(), c.asks);
    if (c.asks) {
      Frames(30);
      Click(DialogRateView::Instance()->btn4Star.get());
      EXPECT_TRUE(AppUtils::IsRated());
      EXPECT_FALSE(DialogLevelCompleteView::IsAwake()) << "the level-complete dialog waits for the prompt";
      ASSERT_TRUE(Until([] { return DialogLevelCompleteView::IsAwake(); }, 300));
    }
    // Dialogs outlive the scene: the next level must not find this one's.
    DialogLevelComplete::ForceClose();
    ASSERT_TRUE(Until([] { return !DialogLevelCompleteView::IsAwake() && !DialogRateView::IsAwake(); }, 120));
  }
}

// Leaving a level through a dialog: every way to the level-select map gets there.
struct LeaveCase {
  const char* name;
  /// Opens the dialog; returns its view's object.
  std::function<eng::GameObject*(SessionFlow&)> open;
  /// Gives the dialog's answer that leads to the level-select map.
  std::function<void(SessionFlow&)> answer;
};

TEST_F(SessionFlow, EveryWayToTheLevelMapClosesTheIrisOnTheDialogAndOpensTheMap) {
  const LeaveCase cases[] = {
      {"pause, Levels",
       [](SessionFlow& t) {
         t.game()->OnPauseClick();
         return &DialogGamePauseView::Instance()->gameObject();
       },
       [](SessionFlow& t) { t.Click(DialogGamePauseView::Instance()->btnSelectLevel.get()); }},
      {"game over, Levels",
       [](SessionFlow& t) {
         t.DieAfterLastMilestone();
         EXPECT_TRUE(t.Until([] { return DialogGameOverView::IsAwake(); }, 200));
         return &DialogGameOverView::Instance()->gameObject();
       },
       [](SessionFlow& t) { t.Click(DialogGameOverView::Instance()->btnSelectLevel.get()); }},
      {"game over, Escape",
       [](SessionFlow& t) {
         t.DieAfterLastMilestone();
         EXPECT_TRUE(t.Until([] { return DialogGameOverView::IsAwake(); }, 200));
         return &DialogGameOverView::Instance()->gameObject();
       },
       [](SessionFlow& t) { t.PressEscape(); }},
      {"level complete, Levels",
       [](SessionFlow& t) {
         EXPECT_TRUE(t.WinAtTheFlag());
         return &DialogLevelCompleteView::Instance()->gameObject();
       },
       [](SessionFlow& t) { t.Click(DialogLevelCompleteView::Instance()->btnSelectLevel.get()); }},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 5);
    Play(4, 0);
    eng::GameObject* dialog = c.open(*this);
    ASSERT_NE(dialog, nullptr);
    Frames(40);  // the opening effect
    c.answer(*this);
    Frames(20);
    // The circle closes on the dialog where the player sees it.
    ASSERT_TRUE(game()->viewCircleZoom->gameObject().activeInHierarchy());
    const eng::PixelRect r = dialog->GetBehaviour<eng::UiRect>()->screenRect();
    const eng::Vec2 iris = IrisOnScreen();
    EXPECT_NEAR(iris.x, r.x + r.w / 2, 2);
    EXPECT_NEAR(iris.y, r.y + r.h / 2, 2);
    ExpectTheMap();
    EXPECT_FALSE(DialogManager::showingDialog);
  }
}

TEST_F(SessionFlow, NextOnTheLastShippedLevelShowsTheToastAndTheMap) {
  // The last of the levels that ship one after another from level 1.
  int last = 1;
  while (std::filesystem::exists(std::string(TEST_DATA_DIR) + "/Prefabs/NES/Level" + std::to_string(last + 1) + ".json"))
    ++last;
  Play(last, 0);
  ASSERT_TRUE(WinAtTheFlag());
  Frames(60);
  Click(DialogLevelCompleteView::Instance()->btnNextLevel.get());
  ASSERT_TRUE(Until([] { return ToastView::IsAwake(); }, 400));
  EXPECT_EQ(ToastView::Instance()->textContent->GetBehaviour<eng::UiText>()->text,
            ToUpperUtf8(Localization::GetTerm("no_world_found")));
  ExpectTheMap();
}

TEST_F(SessionFlow, ALevelThatDoesNotExistShowsTheToastAndTheMap) {
  for (int missing : {30, 60, 61, 999}) {
    SCOPED_TRACE(missing);
    GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 3);
    GameManager::selectedLevel = missing;
    engine->LoadScene("Game");
    Frames(2);
    ASSERT_TRUE(ToastView::IsAwake());
    EXPECT_EQ(ToastView::Instance()->textContent->GetBehaviour<eng::UiText>()->text,
              ToUpperUtf8(Localization::GetTerm("no_world_found")));
    ExpectTheMap();
    Toast::Close();
    Frames(30);
  }
}

TEST_F(SessionFlow, TheLevelLoadTimeIsLoggedOnce) {
  std::vector<std::string> lines;
  eng::LogSink previous = eng::SetLogSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
  const bool wasVerbose = eng::VerboseLogSwitch();
  eng::VerboseLogSwitch() = true;  // the timing is a verbose line
  Play(1, 0);
  eng::VerboseLogSwitch() = wasVerbose;
  eng::SetLogSink(previous);
  int timings = 0;
  for (const std::string& l : lines) timings += l.find("Time load level: ") != std::string::npos;
  EXPECT_EQ(timings, 1);
}

// What the player sees of the level before the iris opens on it: nothing.
// Sampled on the rendered frames at the sides, clear of the HUD, the buttons,
// the level's name in the middle and the pause dialog shrinking away.
bool Dark(eng::test::Rgba c) { return c.r <= 40 && c.g <= 40 && c.b <= 40; }

TEST_F(SessionFlow, TheLevelStaysDarkUntilTheIrisOpensOnIt) {
  eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
  config.render = true;
  config.width = 640;
  config.height = 360;
  StartEngine(config);
  const std::pair<float, float> samples[] = {{0.1f, 0.4f}, {0.9f, 0.4f}, {0.08f, 0.6f}, {0.92f, 0.6f}};
  auto litSamples = [&] {
    const eng::test::FramePixels frame = eng::test::ReadFrame(*engine, "session-flow-iris");
    int lit = 0;
    for (auto [fx, fy] : samples)
      lit += !Dark(frame.At(static_cast<int>(fx * frame.width), static_cast<int>(fy * frame.height)));
    return lit;
  };
  auto irisOpening = [&] {
    ViewCircleZoom* iris = game() ? game()->viewCircleZoom : nullptr;
    return iris && iris->gameObject().activeInHierarchy() && iris->anim()->currentState() == ViewCircleZoom::kOpening;
  };
  auto expectDarkUntilTheIrisOpens = [&](const char* when) {
    SCOPED_TRACE(when);
    int frames = 0;
    for (; frames < 200 && !irisOpening(); ++frames) {
      ASSERT_EQ(litSamples(), 0) << "the level shows " << frames << " frames before the iris opens";
      engine->Step();
    }
    ASSERT_TRUE(irisOpening());
    EXPECT_GT(frames, 60);  // the ready sequence runs behind the dark
    Frames(150);
    EXPECT_GT(litSamples(), 0) << "the iris has opened on the level";
  };

  GameManager::selectedLevel = 1;
  engine->LoadScene("Game");
  engine->Step();
  expectDarkUntilTheIrisOpens("level start");

  ASSERT_EQ(game()->state, GameState::PLAY);
  game()->OnPauseClick();
  Frames(40);
  Click(DialogGamePauseView::Instance()->btnRestart.get());
  ASSERT_TRUE(Until([&] { return game()->state == GameState::READY; }, 300));
  expectDarkUntilTheIrisOpens("restart");
}

}  // namespace
}  // namespace dialog_test
