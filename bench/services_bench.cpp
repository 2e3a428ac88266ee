// The outside services' cost on the main thread: logging one analytics event
// (the figure to watch: under 5 us median; the disk and the network are the
// collector thread's), and an interstitial from its request to its first
// frame drawn, with the promotion's pictures already in the cache (under
// 100 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/render/render_system.h"
#include "foundation/app_utils.h"
#include "foundation/my_base_scene.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house/house_ad_kit.h"
#include "services/analytics/analytics_kit.h"
#include "services/analytics/remote_service_manager.h"
#include "tests/services/stub_http.h"

namespace {

// Times the whole main-thread path of one event: LogLevelStart, the callback given to SetStarted,
// then AnalyticsKit::Send. The store and the callback are process-wide, so they are set before the
// loop and taken back after it, for the benchmarks that follow.
void BM_LogAnalyticsEvent(benchmark::State& state) {
  eng::MemoryPrefs prefs;
  AntiCheatPref::SetStore(&prefs);
  GameManager::me.playerId = "PID_BENCH00001";
  GameManager::selectedMode = Constant::Mode::NORMAL;
  analytics::AnalyticsCollector::Settings s;
  s.url = "http://127.0.0.1:9/analytics/events";  // nothing answers: the events pile up as offline
  // With equal bounds the back-off has no room to grow: it stays at 60 seconds from the first
  // failure.
  s.minBackoffMs = s.maxBackoffMs = 60'000;
  AnalyticsKit::Configure(s);
  RemoteServiceManager::SetStarted(
      [](const std::string& name, const RemoteServiceManager::Params& p) { AnalyticsKit::Send("analytics", name, p); });
  int level = 0;
  // The level cycles through 1 to 60, starting at 2: a counter of 1 gives 2, 59 gives 60, and 60
  // wraps to 1.
  for (auto _ : state) RemoteServiceManager::LogLevelStart(++level % 60 + 1);
  // The callback goes first, so that no event can reach the kit once it is shut down.
  RemoteServiceManager::SetStarted(nullptr);
  AnalyticsKit::Shutdown();
  // prefs is a local, so the global pointer to it must be cleared before this function returns.
  AntiCheatPref::SetStore(nullptr);
}
BENCHMARK(BM_LogAnalyticsEvent)->Unit(benchmark::kMicrosecond);

void BM_InterstitialRequestToFirstFrame(benchmark::State& state) {
  const std::filesystem::path cache = std::filesystem::temp_directory_path() / "services_bench_promotions";
  // The folder name matches the promotion's id in the list below, and the copied names match its
  // pictures.
  std::filesystem::create_directories(cache / "hills");
  for (const char* pic : {"challenge_hills.svg", "challenge_flag.svg"})
    std::filesystem::copy_file(std::string(BENCH_DATA_DIR) + "/../server/promotions/" + pic, cache / "hills" / pic,
                               std::filesystem::copy_options::overwrite_existing);
  services_test::StubHttp list(200, R"({"promotions": [{"id": "hills", "title": "Hills", "link": "https://example.com",
      "weight": 1, "pictures": ["challenge_hills.svg", "challenge_flag.svg"]}]})");

  eng::EngineConfig c;
  c.headless = true;
  c.render = true;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = BENCH_DATA_DIR;
  c.width = 1280;
  c.height = 720;
  eng::Engine engine(c);
  MyBaseScene::timeInstall = AppUtils::CurrentTimeSeconds() - 1000;
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 5);
  ads::HouseAdKit::Settings s;
  s.listUrl = list.Url("/promotions");
  s.cacheDir = cache.string();
  s.closeAfterSeconds = 0;
  auto owned = std::make_unique<ads::HouseAdKit>(s);
  // Ownership moves to the mediation manager on the next line; this plain pointer is kept for
  // showing() and Close(), and is not used after ResetForTests.
  ads::HouseAdKit* kit = owned.get();
  AdMediationManager::Instance().UseKit(std::move(owned));
  AdsManager::InitAds();
  const auto ready = [] { return AdMediationManager::Instance().CheckCanShowInterstititalAd(); };
  // Loading advances as the engine steps, so the wait steps it, for 10 seconds at most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ready() && std::chrono::steady_clock::now() < deadline) engine.Step();
  if (!ready()) {
    state.SkipWithError("no promotion became ready");
    return;
  }
  for (auto _ : state) {
    // Cleared on every pass, so that the show of the pass before does not count as a recent one.
    AdsManager::lastTimeShowInterSecond = 0;
    const auto start = std::chrono::steady_clock::now();
    AdsManager::ShowInterstitial("Other");
    engine.Step();
    // Only the request and one engine step are reported; the check, the close and the next load
    // fall outside the measured time.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!kit->showing()) {
      state.SkipWithError("the interstitial did not show");
      break;
    }
    kit->Close();
    while (!ready()) engine.Step();  // closed, and the next one loaded
  }
  AdMediationManager::ResetForTests();
}
// UseManualTime makes the benchmark take its figure from SetIterationTime instead of the loop's
// own clock.
BENCHMARK(BM_InterstitialRequestToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
