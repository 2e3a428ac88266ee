// A process killed at any moment while it buys never leaves coins spent
// without the goods or goods without their coins taken. The child buys power
// items in a loop on a file store and reports each purchase that returned;
// the parent kills it at varied moments and checks, on the reopened store,
// that coins plus the price of every power item held is what it started with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "foundation/app_utils.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/shop_purchase.h"
#include "tests/engine/core/test_engine.h"
#include "tests/progress/crash_child.h"

namespace {

constexpr char kChildDbVariable[] = "PURCHASE_CRASH_CHILD_DB";
constexpr int kRounds = 8;
constexpr int64_t kStartCoins = 1000000;
constexpr int64_t kPrice = 30;  // the built-in power item

TEST(PurchaseCrashChild, BuyLoop) {
  const char* path = std::getenv(kChildDbVariable);
  if (!path) GTEST_SKIP() << "runs only as the child of PurchaseCrash";
  eng::EngineConfig config = eng::test::HeadlessConfig();
  config.prefsPath = path;
  eng::Engine engine(config);
  AntiCheatPref::SetStore(nullptr);
  GameManager::ResetForTests();
  GameManager::Init();
  ItemCatalog::Init();
  GameManager::me.coin = kStartCoins;
  GameManager::me.power = 0;
  GameManager::me.SaveToLocal();
  crash_child::Report(0);
  const auto power = ItemCatalog::GetProduct(ProductInfo::POWER);
  for (int32_t i = 1;; ++i) {
    if (shop_purchase::BuyProduct(*power) != PurchaseResult::DONE) std::_Exit(3);
    crash_child::Report(i);
  }
}

TEST(PurchaseCrash, KilledDuringPurchasesKeepsCoinsAndGoodsTogether) {
  const auto dir = std::filesystem::temp_directory_path() / ("purchase_crash_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string dbPath = (dir / ("prefs" + std::to_string(round) + ".db")).string();
    const crash_child::Killed killed = crash_child::RunAndKill("PurchaseCrashChild.BuyLoop", kChildDbVariable, dbPath,
                                                               2 + round * 17, round * 900);
    ASSERT_TRUE(killed.bySignal) << "the child ended on its own";
    {
      eng::EngineConfig config = eng::test::HeadlessConfig();
      config.prefsPath = dbPath;
      eng::Engine engine(config);
      AntiCheatPref::SetStore(nullptr);
      const User user = User::LoadFromLocal();
      EXPECT_EQ(user.coin + kPrice * user.power, kStartCoins);
      // The last purchase reported, or the one under way when the kill came.
      EXPECT_GE(user.power, killed.lastReport);
      EXPECT_LE(user.power, killed.lastReport + 1);
    }
    GameManager::ResetForTests();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
