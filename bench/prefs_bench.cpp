// Preferences file speed: writing a 2 KB string (each write its own durable
// commit) and reading it back, on a real file in a scratch folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/sqlite_prefs.h"

namespace {

constexpr size_t kValueBytes = 2048;

// A preferences file in a fresh temp folder, removed afterwards.
class ScratchPrefs {
 public:
  ScratchPrefs() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    if (!folder_.empty()) prefs = eng::SqlitePrefs::Open(folder_ + "/prefs.db").prefs;
  }
  ~ScratchPrefs() {
    prefs.reset();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  std::unique_ptr<eng::SqlitePrefs> prefs;

 private:
  std::string folder_;
};

void BM_PrefsSetString2KB(benchmark::State& state) {
  ScratchPrefs scratch;
  if (!scratch.prefs) return state.SkipWithError("cannot open a preferences file");
  std::string value(kValueBytes, 'v');
  size_t n = 0;
  for (auto _ : state) {
    value[n % kValueBytes] = static_cast<char>('a' + n % 26);  // a new value every time
    scratch.prefs->SetString("profile", value);
    ++n;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kValueBytes));
}
BENCHMARK(BM_PrefsSetString2KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsGetString2KB(benchmark::State& state) {
  ScratchPrefs scratch;
  if (!scratch.prefs) return state.SkipWithError("cannot open a preferences file");
  scratch.prefs->SetString("profile", std::string(kValueBytes, 'v'));
  for (auto _ : state) {
    std::string value = scratch.prefs->GetString("profile");
    benchmark::DoNotOptimize(value.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kValueBytes));
}
BENCHMARK(BM_PrefsGetString2KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
