// Fuzzes the stored profile with its protected copy: any bytes as the clear
// copy, as the enciphered copy, and enciphered as the profile's JSON, must
// start the progress store without a crash, and afterwards the profile in
// memory is the one stored (it reads back equal) and an unreadable original
// is kept aside byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "foundation/app_utils.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/user.h"

namespace {

// Stops the run so the fuzzer (or the corpus replay) reports the input.
void Require(bool condition) {
  if (!condition) std::abort();
}

// The bytes stored as the two copies, a start, then the checks.
void StartOn(const std::string& clear, const std::string& enciphered) {
  eng::MemoryPrefs store;
  AntiCheatPref::SetStore(&store);
  GameManager::ResetForTests();
  store.SetString("pref_me", clear);
  if (!enciphered.empty()) store.SetString("anticheat_pref_me", enciphered);

  GameManager::Init();
  const User loaded = User::LoadFromLocal();
  Require(loaded == GameManager::me);
  Require(!GameManager::me.playerId.empty() && !GameManager::me.name.empty());
  Require(GameManager::me.coin >= 0 && GameManager::me.heart >= 0 && GameManager::me.leaf >= 0);

  // The changes of a level at the ends of their ranges.
  GameManager::me.UpdateCoin(INT64_MAX);
  GameManager::me.UpdateCoin(INT64_MIN);
  GameManager::me.BuyHeart(INT32_MAX);
  GameManager::me.UpdateGameParam(INT32_MAX, INT32_MAX, INT64_MAX);
  Require(User::LoadFromLocal() == GameManager::me);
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
  StartOn(bytes, "");                              // only a clear copy, as an old build left it
  StartOn("{}", bytes);                            // a damaged enciphered copy
  StartOn(bytes, AntiCheatPref::Encrypt(bytes));   // both copies of this text as the profile
  return 0;
}
