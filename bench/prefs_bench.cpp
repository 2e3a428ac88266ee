// Preferences file speed: writing a 2 KB string (each write its own durable
// commit) and reading it back, on a real file in a scratch folder; and what a
// frame pays while another process holds the file's write lock: a write that
// joins the waiting changes, and the one short retry a frame may make.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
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
  std::string path() const { return folder_ + "/prefs.db"; }

 private:
  std::string folder_;
};

// A second connection, as another process would, holding the write lock.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~LockHolder() {
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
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

// A write while the file is busy and changes already wait: it joins them in memory.
void BM_PrefsSetIntWhileLocked(benchmark::State& state) {
  ScratchPrefs scratch;
  if (!scratch.prefs) return state.SkipWithError("cannot open a preferences file");
  LockHolder other(scratch.path());
  if (!other.held()) return state.SkipWithError("cannot take the lock");
  scratch.prefs->SetInt("pref_num_level_played_normal", 0);  // the first attempt fails and schedules a retry
  int n = 0;
  for (auto _ : state) scratch.prefs->SetInt("pref_num_level_played_normal", ++n);
  if (scratch.prefs->pendingChanges() != 1) state.SkipWithError("the write did not wait in memory");
}
BENCHMARK(BM_PrefsSetIntWhileLocked)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One retry of waiting changes against a lock that stays held: the longest a
// frame waits for the file (the retry back-off makes this at most every 100 ms
// to 2 s).
void BM_PrefsRetryWhileLocked(benchmark::State& state) {
  ScratchPrefs scratch;
  if (!scratch.prefs) return state.SkipWithError("cannot open a preferences file");
  LockHolder other(scratch.path());
  if (!other.held()) return state.SkipWithError("cannot take the lock");
  scratch.prefs->SetString("pref_me", std::string(kValueBytes, 'v'));
  for (auto _ : state) benchmark::DoNotOptimize(scratch.prefs->FlushPendingChanges(eng::SqlitePrefs::kFrameWaitMs));
  state.counters["still_waiting"] = static_cast<double>(scratch.prefs->pendingChanges());
}
BENCHMARK(BM_PrefsRetryWhileLocked)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
