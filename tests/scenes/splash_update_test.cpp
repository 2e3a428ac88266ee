// The splash's content update: the progress line follows the update's
// reports frame by frame, and the splash goes on to the home scene after an
// error as after success; against the game server, with the game's own
// updater (both lists, a bundle of the second missing).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "content/asset_bundle_manager.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_text.h"
#include "scenes/home/home_scene.h"
#include "scenes/my_scene_manager.h"
#include "scenes/splash/splash_scene.h"
#include "tests/content/content_server.h"
#include "tests/ui/dialog_test_env.h"
#include "tools/bundle/bundle_pack.h"

namespace {

// Takes the splash scene through a content update twice: once with an updater that merely hands
// its callbacks to the test, and once with real bundles from a local server. In the first, the
// test sends each report itself and reads the line a frame later; in the second, it only waits for
// home and looks at what was loaded. The fixture switches the splash update on, captures the log
// and clears the static updater afterwards, since the one used here refers to a test's local
// variables.
class SplashUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    AssetBundleManager::ResetForTests();
    HomeScene::ResetForTests();
    SplashScene::ResetForTests();
    MyBaseScene::ResetForTests();
    DialogServices::ResetAll();
    previousSink_ = eng::SetLogSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(TEST_DATA_DIR));
    app::RegisterGameTypes(engine->types());
    AppUtils::SetLanguage("en");
    // A fixed answer keeps the tests independent of the machine's own network.
    AppUtils::SetReachabilityCheck([] { return true; });
    engine->prefs().SetInt("first_open", 0);
    GameManager::Init();
    RemoteAppConfig::CONFIG.enableUpdateInSplash = true;
  }
  void TearDown() override {
    engine.reset();
    eng::SetLogSink(std::move(previousSink_));
    AppUtils::SetReachabilityCheck({});
    SplashScene::contentUpdater = nullptr;
    Constant::UPDATE_ASSET_BUNDLE = false;
    AssetBundleManager::ResetForTests();
    HomeScene::ResetForTests();
    DialogServices::ResetAll();
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
  }
  template <class Pred>
  bool Until(Pred done, int maxFrames) {
    // The condition is checked before every frame and again on return, so one that becomes true in
    // the last frame still counts.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      engine->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Searches the active scene on each call and keeps no pointer, because the splash object
  // disappears with its scene; the result is null once another scene has taken over.
  SplashScene* Splash() {
    SplashScene* found = nullptr;
    engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (auto* s = o.GetBehaviour<SplashScene>()) found = s;
    });
    return found;
  }
  // Gives an empty string when there is no splash, no progress object or an inactive one, so
  // callers cannot tell these cases apart.
  std::string Line() {
    SplashScene* splash = Splash();
    if (!splash || !splash->textLoadingProgress || !splash->textLoadingProgress->activeSelf()) return "";
    return splash->textLoadingProgress->GetBehaviour<eng::UiText>()->text;
  }
  bool Logged(const std::string& part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> lines;

 private:
  eng::LogSink previousSink_;
};

TEST_F(SplashUpdateTest, TheProgressLineFollowsEachReportAndTheSplashGoesOnAfterAnError) {
  SplashScene::UpdateActions actions;
  // The callbacks are copied out and no update runs, so the test decides when each report and the
  // failure happen, even after this call has returned.
  SplashScene::contentUpdater = [&](const SplashScene::UpdateActions& given) { actions = given; };
  RemoteAppConfig::CONFIG.assetbundleArr = {"level", "level2", "level3"};
  MySceneManager::Instance()->ChangeScene(EScene::SPLASH, true);
  // A progress callback that is set shows that the splash has called the updater.
  ASSERT_TRUE(Until([&] { return actions.progress != nullptr; }, 60));
  EXPECT_EQ(Line(), "") << "nothing shown before the first report";
  // The bundle number shown is fileIndex + 1, held to the list's length: index 7 with three
  // bundles gives 3/3. Progress of 0.05 leaves the line empty, and 0.995 leaves it at "Updating
  // 50% (2/3)".
  struct Report {
    float progress;
    int fileIndex;
    const char* shown;  // "" keeps the line as it was
  } reports[] = {{0.05f, 0, ""}, {0.25f, 0, "Updating 25% (1/3)"}, {0.5f, 1, "Updating 50% (2/3)"},
                 {0.995f, 1, ""}, {0.75f, 7, "Updating 75% (3/3)"}};
  std::string expected;
  for (const Report& r : reports) {
    actions.progress(r.progress, r.fileIndex);
    // The report is followed by one frame before the line is read, as the splash puts it on the
    // screen while stepping.
    engine->Step();
    if (*r.shown) expected = r.shown;
    EXPECT_EQ(Line(), expected) << r.progress;
  }
  actions.failed();
  ASSERT_TRUE(Until([] { return GameManager::home != nullptr; }, 240)) << "the splash goes on after the error";
  EXPECT_TRUE(Logged("the content update failed"));
}

TEST_F(SplashUpdateTest, TheGamesUpdaterLoadsWhatItFindsAndGoesHomeWhenABundleIsMissing) {
  content_test::ContentServer server;
  content_test::TempDir cache;
  // Empty JSON objects are enough, since the bundles are only loaded and no level in them is
  // opened.
  server.Publish("level1", bundle_tool::ZipFiles({{"Level1.json", "{}"}}));
  server.Publish("level", bundle_tool::ZipFiles({{"Level2.json", "{}"}}));
  AssetBundleManager::Settings settings;
  settings.cacheFolder = cache.path().string();
  AssetBundleManager::Configure(settings);
  Constant::UPDATE_ASSET_BUNDLE = true;
  RemoteAppConfig::CONFIG.assetbundleUrl = server.BundlesUrl();
  RemoteAppConfig::CONFIG.assetbundleArr1 = {"level1"};
  // The bundle that is not on the server stands last, so both published ones are loaded before the
  // error: one from each list, 2 in all.
  RemoteAppConfig::CONFIG.assetbundleArr = {"level", "missing"};
  app::InstallHomeDoors();
  MySceneManager::Instance()->ChangeScene(EScene::SPLASH, true);
  ASSERT_TRUE(Until([] { return GameManager::home != nullptr; }, 1200));
  EXPECT_TRUE(Logged("the content update failed"));
  const std::vector<std::string> loaded = AssetBundleManager::LoadedBundles();
  EXPECT_EQ(loaded.size(), 2u) << "level1 and level, loaded before the missing one stopped the list";
}

}  // namespace
