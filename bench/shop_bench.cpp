// The shop's costs as the player meets them: one purchase (the price check,
// the goods and the coins in one transaction, the profile's protected writes
// and the commit, the bus events) on a real preferences file; and the full
// shop with ten characters and thirty items on the offscreen renderer, its
// first frame (opening: cards made from templates, laid out, drawn; timed
// again, and reported as counters, for a run's first opening, when the
// cards' pictures are made too) and the frames of a finger dragging its
// character row.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/shop_purchase.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/meta_features.h"
#include "ui/shop/dialog_shop.h"

namespace {

constexpr int kCharacters = 10;
constexpr int kItems = 30;

/// Ten characters and thirty items of the six kinds, as a remote configuration would list them.
void FillCatalogue() {
  std::string characters = "[", items = "[";
  for (int id = 0; id < kCharacters; ++id)
    characters += (id ? "," : "") + std::string(R"({"characterId":)") + std::to_string(id) + R"(,"name":"Hero)" +
                  std::to_string(id) + R"(","priceCoin":)" + std::to_string(id * 300) + R"(,"numVideo":2})";
  const int types[] = {1, 2, 3, 4, 12, 13};
  for (int i = 0; i < kItems; ++i)
    items += (i ? "," : "") + std::string(R"({"productId":"item)") + std::to_string(i) + R"(","type":)" +
             std::to_string(types[i % 6]) + R"(,"price":)" + std::to_string(30 + i * 10) +
             R"(,"coin":50,"power":1,"bullet":5,"heart":1,"leaf":2,"numVideo":1})";
  RemoteAppConfig::CONFIG.productCharStr2 = characters + "]";
  RemoteAppConfig::CONFIG.productItemStr = items + "]";
  ItemCatalog::Init();
}

/// A headless engine drawing offscreen at 1920x1080, on the home scene, with
/// the catalogue above; `rasterCacheDir` keeps rasters between engines, as the
/// game keeps them between runs ("" keeps none).
std::unique_ptr<eng::Engine> ShopEngine(const std::string& rasterCacheDir = "") {
  eng::EngineConfig c;
  c.rasterCacheDir = rasterCacheDir;
  c.headless = true;
  c.render = true;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = BENCH_DATA_DIR;
  c.width = 1920;
  c.height = 1080;
  auto engine = std::make_unique<eng::Engine>(c);
  app::RegisterGameTypes(engine->types());
  AntiCheatPref::SetStore(nullptr);
  GameManager::Init();
  FillCatalogue();
  engine->LoadScene("Home");
  for (int i = 0; i < 60; ++i) engine->Step();
  return engine;
}

void CloseShop(eng::Engine& engine) {
  engine.input().InjectKey(eng::Key::Escape, true);
  engine.Step();
  engine.input().InjectKey(eng::Key::Escape, false);
  for (int i = 0; i < 40 && DialogShopView::IsAwake(); ++i) engine.Step();
}

/// Milliseconds of the shop's first opening in this engine: its cards' pictures are made then.
double FirstOpeningMs(eng::Engine& engine) {
  const auto t0 = std::chrono::steady_clock::now();
  meta_features::OpenShop(DialogShop::CHARACTER_SELECTED);
  engine.Step();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  CloseShop(engine);
  return ms;
}

void BM_ShopOpenFirstFrame(benchmark::State& state) {
  // The first opening of a run: with every raster made anew (the first run
  // ever), and read back from the rasters an earlier run kept.
  const auto dir = std::filesystem::temp_directory_path() / ("shop_bench_rasters_" + std::to_string(getpid()));
  for (const char* counter : {"first_run_ms", "later_run_ms"}) {
    auto run = ShopEngine(dir.string());
    state.counters[counter] = FirstOpeningMs(*run);
    DialogManager::ResetForTests();
    GameManager::ResetForTests();
  }
  std::filesystem::remove_all(dir);
  auto engine = ShopEngine();
  FirstOpeningMs(*engine);
  size_t listed = 0;
  for (auto _ : state) {
    meta_features::OpenShop(DialogShop::CHARACTER_SELECTED);
    engine->Step();
    state.PauseTiming();
    listed = DialogShopView::IsAwake() ? DialogShopView::Instance()->characterItems.size() : 0;
    CloseShop(*engine);
    state.ResumeTiming();
  }
  if (listed != kCharacters) state.SkipWithError("the shop did not list the catalogue");
  DialogManager::ResetForTests();
  GameManager::ResetForTests();
}
BENCHMARK(BM_ShopOpenFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ShopScrollFrame(benchmark::State& state) {
  auto engine = ShopEngine();
  meta_features::OpenShop(DialogShop::CHARACTER_SELECTED);
  // Past the opening effect, and every card's picture made once.
  for (int i = 0; i < 60; ++i) engine->Step();
  if (!DialogShopView::IsAwake()) {
    state.SkipWithError("the shop did not open");
    return;
  }
  const eng::PixelRect row =
      engine->ui().RectOf(*DialogShopView::Instance()->listCharacter->parent()->GetBehaviour<eng::UiRect>());
  const float y = static_cast<float>(row.y + row.h / 2), right = static_cast<float>(row.x + row.w - 20),
              left = static_cast<float>(row.x + 20);
  float x = right;
  for (auto _ : state) {
    // Drag the row from right to left, lift, and start again.
    if (x < left) {
      engine->input().RemoveInjectedPointer(1);
      engine->Step();
      x = right;
    }
    engine->input().InjectPointer(1, {x, y}, true);
    x -= 25;
    engine->Step();
  }
  DialogManager::ResetForTests();
  GameManager::ResetForTests();
}
BENCHMARK(BM_ShopScrollFrame)->Unit(benchmark::kMillisecond);

// What the scrolling frame costs without the shop over the scene: the share the shop adds.
void BM_ShopSceneFrameWithoutTheShop(benchmark::State& state) {
  auto engine = ShopEngine();
  for (auto _ : state) engine->Step();
  GameManager::ResetForTests();
}
BENCHMARK(BM_ShopSceneFrameWithoutTheShop)->Unit(benchmark::kMillisecond);

void BM_ShopPurchase(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("shop_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    eng::EngineConfig config;
    config.headless = true;
    config.render = false;
    config.audio = false;
    config.prefsPath = (dir / "prefs.db").string();
    eng::Engine engine(config);
    AntiCheatPref::SetStore(nullptr);
    GameManager::Init();
    ItemCatalog::Init();
    GameManager::me.coin = 1'000'000'000;
    const auto power = ItemCatalog::GetProduct(ProductInfo::POWER);
    for (auto _ : state) {
      if (shop_purchase::BuyProduct(*power) != PurchaseResult::DONE) state.SkipWithError("purchase refused");
    }
    GameManager::ResetForTests();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ShopPurchase)->Unit(benchmark::kMicrosecond);

}  // namespace
