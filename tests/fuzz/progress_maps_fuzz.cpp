// Fuzzes the two progress maps read at start: any bytes as the heart map and
// as the (enciphered) star map must start the progress store without a crash
// and leave maps whose values are in range: stars 0..3 on levels 1..60, and
// totals that fit. What the store then writes back reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"

namespace {

using Mode = Constant::Mode;

void Require(bool condition) {
  if (!condition) std::abort();
}

void RequireStarsInRange() {
  for (const auto& [level, stars] : GameManager::starByLevelDic)
    Require(level >= 1 && level <= Constant::MAX_LEVEL && stars >= 0 && stars <= 3);
  Require(GameManager::GetTotalStar(Mode::NORMAL) <= Constant::MAX_LEVEL * 3);
}

void StartOn(const std::string& hearts, const std::string& starsClear, const std::string& starsEnciphered) {
  eng::MemoryPrefs store;
  AntiCheatPref::SetStore(&store);
  GameManager::ResetForTests();
  GameManager::selectedMode = Mode::NORMAL;
  store.SetString("pref_heart_map", hearts);
  store.SetString("pref_num_star_levels", starsClear);
  if (!starsEnciphered.empty()) store.SetString("anticheat_pref_num_star_levels", starsEnciphered);

  GameManager::Init();
  RequireStarsInRange();
  GameManager::EatHeart(Mode::NORMAL, 7, 2005);
  GameManager::UpdateNumStar(5, 3);
  const auto hearts1 = GameManager::heartDic;
  const auto stars1 = GameManager::starByLevelDic;

  GameManager::ResetForTests();
  GameManager::selectedMode = Mode::NORMAL;
  GameManager::Init();
  Require(GameManager::heartDic == hearts1);
  Require(GameManager::starByLevelDic == stars1);
  Require(GameManager::IsEatHeart(Mode::NORMAL, 7, 2005) && GameManager::GetNumStar(Mode::NORMAL, 5) == 3);
  AntiCheatPref::SetStore(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::SetLogSink([](eng::LogLevel, std::string_view) {});
    AppUtils::Seed(1);
    return true;
  }();
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  StartOn(bytes, bytes, AntiCheatPref::Encrypt(bytes));  // the same text as both maps
  StartOn("{}", "{}", bytes);                            // a damaged enciphered star map
  return 0;
}
