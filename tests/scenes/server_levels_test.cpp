// The levels the game server brings, from end to end against the server on
// loopback. The challenge: the server names the challenge of its settings,
// the game downloads the challenge's published bundle, the home's challenge
// button opens it, the level is joined from the pieces and gives the stars
// to enemies as the reply says, and a won challenge is sent and stored. The
// daily quests: the home's button opens the server's pages of days, and a
// day's card opens its level from the daily quests' bundle.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/startup.h"
#include "content/asset_bundle_manager.h"
#include "content/bundle_on_demand.h"
#include "enemies/enemy.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "foundation/pref_keys.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/level.h"
#include "online/connection_manager.h"
#include "online/messages/wire_records.h"
#include "progress/progress_hooks.h"
#include "scenes/home/home_scene.h"
#include "scenes/my_scene_manager.h"
#include "scenes/splash/splash_scene.h"
#include "tests/content/content_server.h"
#include "scenes/scene_widgets.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/rewards/dialog_daily_quest.h"
#include "tools/bundle/bundle_pack.h"

namespace {

// Plays the game in a headless engine against a local server: the tests publish bundles, click
// widgets and step frames until a condition holds. The fixture clears the game's static state,
// ConnectTo points the game at the server, and OpenHome then brings up the scene where the clicks
// start. Published bundles are packed from the prefab texts that BuiltIn reads, so real levels get
// built; a file that cannot be opened yields an empty text. What leaves no state to inspect is
// checked through the captured log lines.
std::string BuiltIn(const std::string& name) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/Prefabs/NES/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Managers, dialogs and scenes keep static state that outlives an engine, so it is reset on both
// sides of a test; each test then starts from the same point whatever ran before it.
class ServerLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    ConnectionManager::ResetForTests();
    AssetBundleManager::ResetForTests();
    bundle_on_demand::ResetForTests();
    DialogManager::ResetForTests();
    DialogServices::ResetAll();
    HomeScene::ResetForTests();
    SplashScene::ResetForTests();
    MyBaseScene::ResetForTests();
    Constant::SHOW_LOG = true;
    Constant::UPDATE_ASSET_BUNDLE = true;
    // Log lines are evidence in these tests, so the sink copies each one into `lines`. It captures
    // this fixture, which is why the former sink is kept and put back in TearDown.
    previousSink_ = eng::SetLogSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(TEST_DATA_DIR));
    app::RegisterGameTypes(engine->types());
    AppUtils::SetLanguage("en");
    engine->prefs().SetInt("show_help_game", 1);
    InstallProgressHooks();
    GameManager::Init();
    app::InstallHomeDoors();
  }
  void TearDown() override {
    // The engine goes first, while the capturing sink is still installed and `lines` still exists,
    // so anything logged during shutdown has a place to go.
    engine.reset();
    eng::SetLogSink(std::move(previousSink_));
    Constant::SHOW_LOG = false;
    Constant::UPDATE_ASSET_BUNDLE = false;
    ConnectionManager::ResetForTests();
    AssetBundleManager::ResetForTests();
    bundle_on_demand::ResetForTests();
    DialogServices::ResetAll();
    HomeScene::ResetForTests();
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
  }

  /// Runs frames (with the network's time between them) until `done`.
  template <class Pred>
  bool Until(Pred done, int maxFrames = 1500) {
    // The condition is tested before each frame and once more on return, so it must be harmless to
    // call repeatedly, and no frame runs if it holds already. The limit counts frames: 1500 of
    // them sleep for at least 3 seconds in total.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      engine->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // Both parts must occur in the same line, in either order. Lines are never cleared during a
  // test, so a match may stem from an earlier step.
  bool Logged(const std::string& a, const std::string& b = "") const {
    for (const std::string& l : lines)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  }

  /// The game connected to `server`, with its bundles and challenges there.
  void ConnectTo(const content_test::ContentServer& server) {
    // The cache lies in this test's own temporary folder, so bundles have to come from the server
    // and not from an earlier run.
    AssetBundleManager::Settings settings;
    settings.cacheFolder = (cache.path() / "bundles").string();
    AssetBundleManager::Configure(settings);
    RemoteAppConfig::CONFIG.assetbundleUrl = server.BundlesUrl();
    RemoteAppConfig::CONFIG.serverUrl = server.Origin();
    RemoteAppConfig::CONFIG.enableChallenge = true;
    // With no stars required, a player without progress can use the challenge button.
    RemoteAppConfig::CONFIG.numStarToUnlockChallenge = 0;
    // Comes last because the addresses and switches above have to be in place before the
    // connection starts.
    ConnectionManager::InitConnection();
  }

  void OpenHome() {
    MySceneManager::Instance()->ChangeScene(EScene::HOME, true);
    // Waits for the end of the scene change as well as for the home object, so that clicks do not
    // land in the middle of the change. A failed ASSERT here leaves only this helper, not the
    // calling test.
    ASSERT_TRUE(Until([] { return GameManager::home && !MySceneManager::Instance()->isChangeScene; }, 120));
  }

  content_test::TempDir cache;
  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> lines;

 private:
  eng::LogSink previousSink_;
};

TEST_F(ServerLevelsTest, TheServersChallengeIsDownloadedOpenedFromHomeBuiltFromItsPiecesAndItsWinStored) {
  content_test::ContentServer server;
  // The server's own settings name challenge 1: pieces 1, 2, 3 and 4 on
  // background 1, stars at 0, 3 and 6, from the bundle "challengepath".
  const std::string piece = BuiltIn("Level3");
  // Published before the game connects, so the bundle is there when the game asks for it.
  // Path4.json is left out on purpose, although the challenge names four pieces.
  server.Publish("challengepath", bundle_tool::ZipFiles({{"ObLevel1.json", BuiltIn("Level1")},
                                                         {"Path1.json", piece},
                                                         {"Path2.json", piece},
                                                         {"Path3.json", piece}}));
  ConnectTo(server);
  OpenHome();
  // The challenge's data and its bundle arrive separately, and the click below needs both.
  ASSERT_TRUE(Until([] { return GameManager::challengeInfo && bundle_on_demand::Loaded("challengepath"); }))
      << "the challenge or its bundle did not arrive";
  EXPECT_EQ(GameManager::challengeInfo->paths, (std::vector<int>{1, 2, 3, 4}));

  HomeScene* home = GameManager::home;
  ASSERT_TRUE(home->btnChallenge->activeInHierarchy());
  dialog_test::ClickWidget(*engine, home->btnChallenge.get());
  // GameManager::game is read anew each frame because the click only starts the change to the game
  // scene.
  ASSERT_TRUE(Until([] {
    const GameScene* g = GameManager::game;
    return g && g->state == GameState::PLAY && g->player.get();
  }));
  GameScene* game = GameManager::game;
  EXPECT_EQ(GameManager::selectedMode, Constant::Mode::CHALLENGE);
  EXPECT_EQ(game->level, 1);
  // Four pieces (the missing fourth is the first one again), a hundred columns each.
  ASSERT_TRUE(game->levelController);
  // 4 pieces of 100 columns put the camera's right limit at 400; the flag, beyond 300, therefore
  // stands in the fourth piece.
  EXPECT_FLOAT_EQ(game->levelController->cameraXMax, 400);
  EXPECT_LT(game->player->gameObject().position().x, 100) << "the hero starts in the first piece";
  ASSERT_NE(game->FlagObject(), nullptr);
  EXPECT_GT(game->FlagObject()->position().x, 300) << "the flag is the last piece's";

  // The carriers are recounted from the level's children on every frame, each matching enemy
  // adding 1. The count must be exactly 3, so the wait does not end on the first star handed out.
  ASSERT_TRUE(Until([&] {
    std::vector<Enemy*> enemies;
    game->obLevel->GetBehavioursInChildren(enemies);
    int carriers = 0;
    for (const Enemy* e : enemies) carriers += e->hasStar && e->starId >= 5000;
    return carriers == 3;
  }, 120)) << "three enemies carry the challenge's three stars";

  // Calling the flag's handler directly spares the test from running the hero through 400 columns.
  // The state is WIN as soon as the call returns, while the log event is given up to 60 frames.
  game->PlayerInFlag(0);
  EXPECT_EQ(game->state, GameState::WIN);
  EXPECT_TRUE(Until([&] { return Logged("Send message: CS_LOG_EVENT", "\"LevelComplete\""); }, 60));
  EXPECT_TRUE(Logged("\"Challenge_1\"", "\"mode\":1"));
  EXPECT_TRUE(GameManager::IsLevelPlayed(Constant::Mode::CHALLENGE, 1));
  // The default of 0 differs from the expected 1, so a value that was never stored fails here.
  EXPECT_EQ(engine->prefs().GetInt(pref_keys::LastLevelPlay(Constant::Mode::CHALLENGE), 0), 1);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::CHALLENGE), 2) << "the won challenge unlocks the next";
}

TEST_F(ServerLevelsTest, AChallengeWhoseBundleHasTooFewPiecesGoesBackHome) {
  content_test::ContentServer server;
  // The bundle holds a level but no path piece. It still downloads and counts as loaded, so the
  // failure comes only when the click tries to build the level.
  server.Publish("challengepath", bundle_tool::ZipFiles({{"ObLevel1.json", BuiltIn("Level1")}}));
  ConnectTo(server);
  OpenHome();
  ASSERT_TRUE(Until([] { return GameManager::home && GameManager::challengeInfo && bundle_on_demand::Loaded("challengepath"); }));
  dialog_test::ClickWidget(*engine, GameManager::home->btnChallenge.get());
  ASSERT_TRUE(Until([&] { return Logged("challenge 1 cannot be built", "fewer than two path pieces"); }, 300));
  EXPECT_TRUE(Until([] { return GameManager::home != nullptr && !MySceneManager::Instance()->isChangeScene; }, 600));
  EXPECT_EQ(MySceneManager::Instance()->currentScene, EScene::HOME);
}

TEST_F(ServerLevelsTest, TheDailyQuestPagesComeFromTheServerAndADayOpensItsLevelFromTheBundle) {
  content_test::ContentServer server;
  ConnectTo(server);
  OpenHome();
  ASSERT_TRUE(Until([] { return ConnectionManager::connected && GameManager::challengeInfo; }));
  dialog_test::ClickWidget(*engine, GameManager::home->btnDailyQuest.get());
  ASSERT_TRUE(Until([] { return DialogDailyQuestView::IsAwake() && !DialogDailyQuestView::Instance()->fetching; }));
  DialogDailyQuestView* dialog = DialogDailyQuestView::Instance();
  // A condition that is never true makes this a plain wait of 30 frames; its result is ignored.
  Until([] { return false; }, 30);  // the opening effect
  // Page 0 ends with today; the server's calendar began long before.
  std::vector<DailyQuestItem*> days = dialog->shownItems();
  ASSERT_EQ(days.size(), 12u) << ::testing::PrintToString(lines);
  // Days are compared as text, which relies on a format whose alphabetical order is also the order
  // of dates.
  EXPECT_GT(days[0]->info.day, days[1]->info.day) << "newest first";
  EXPECT_FALSE(scene_widgets::IsEnabled(dialog->btnNewer.get()));
  ASSERT_TRUE(scene_widgets::IsEnabled(dialog->btnOlder.get()));
  // Copied as strings, because the page changes below may replace what the items show.
  const std::string newest = days[0]->info.day, oldestShown = days.back()->info.day;
  dialog_test::ClickWidget(*engine, dialog->btnOlder.get());
  ASSERT_TRUE(Until([&] { return !dialog->fetching; }));
  EXPECT_EQ(dialog->page, 1);
  // The older page's first day lies before the last day of page 0, so the pages do not overlap.
  EXPECT_LT(dialog->shownItems().front()->info.day, oldestShown);
  dialog_test::ClickWidget(*engine, dialog->btnNewer.get());
  ASSERT_TRUE(Until([&] { return !dialog->fetching; }));
  days = dialog->shownItems();
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days[0]->info.day, newest);

  // Its level is not here yet: the card fetches the bundle and the next tap plays it.
  const int quest = days[0]->info.level;
  nlohmann::json level = nlohmann::json::parse(BuiltIn("Level3"));
  // A time of 123 marks this copy, so the check at the end can tell it from the level it was made
  // from.
  level["components"][0]["time"] = 123;
  server.Publish("dailyquest102020",
                 bundle_tool::ZipFiles({{"DailyQuest" + std::to_string(quest) + ".json", level.dump()}}));
  dialog_test::ClickWidget(*engine, &days[0]->gameObject());
  ASSERT_TRUE(Until([] { return bundle_on_demand::Loaded("dailyquest102020"); }));
  // The first tap only fetched the bundle; the same card has to be tapped again to start the
  // level.
  EXPECT_EQ(GameManager::game, nullptr);
  dialog_test::ClickWidget(*engine, &days[0]->gameObject());
  // levelController is part of the condition because the checks below read through it.
  ASSERT_TRUE(Until([] {
    const GameScene* g = GameManager::game;
    return g && g->state == GameState::PLAY && g->levelController;
  }));
  EXPECT_EQ(GameManager::game->level, quest);
  EXPECT_EQ(GameManager::game->levelController->time, 123) << "the quest's own level";
  EXPECT_EQ(GameManager::selectedMode, Constant::Mode::NON) << "outside the map's modes";
}

}  // namespace
