// The cost of one shop purchase as the player makes it: the price check, the
// goods and the coins in one transaction (the profile's protected writes and
// the commit) and the bus events, on a real preferences file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/shop_purchase.h"

namespace {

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
