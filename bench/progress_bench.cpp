// The cost of keeping the profile: one profile save (JSON, encipher, both
// writes, commit) and one protected read of it (read, decipher), on a real
// preferences file in a temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/user.h"

namespace {

// A file store in a fresh temporary folder, removed afterwards.
class FileStore {
 public:
  FileStore() : dir_(std::filesystem::temp_directory_path() / ("progress_bench_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
    eng::EngineConfig config;
    config.prefsPath = (dir_ / "prefs.db").string();
    prefs_ = eng::OpenPrefs(config);
    AntiCheatPref::SetStore(prefs_.get());
  }
  ~FileStore() {
    AntiCheatPref::SetStore(nullptr);
    prefs_.reset();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<eng::Prefs> prefs_;
};

User BusyProfile() {
  AppUtils::Seed(3);
  User user = User::NewProfile();
  user.avatar = "https://pictures.example.com/avatars/0123456789abcdef.png";
  user.countryCode = "VN";
  user.coin = 1'234'567;
  user.numKilledEnemy = 4321;
  user.numCollectedCoin = 987'654;
  return user;
}

void BM_ProfileSave(benchmark::State& state) {
  FileStore store;
  User user = BusyProfile();
  for (auto _ : state) {
    ++user.coin;
    user.SaveToLocal();
  }
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

void BM_ProtectedRead(benchmark::State& state) {
  FileStore store;
  BusyProfile().SaveToLocal();
  for (auto _ : state) benchmark::DoNotOptimize(AntiCheatPref::GetString("pref_me", ""));
}
BENCHMARK(BM_ProtectedRead)->Unit(benchmark::kMicrosecond);

}  // namespace
