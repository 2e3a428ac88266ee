// Whole-process start-up: runs the game binary headless for one frame of the
// sandbox and measures wall time to exit and peak resident memory (from the
// child's rusage).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  const std::string data = BENCH_DATA_DIR;
  long peakKb = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      execl(GAME_BINARY, GAME_BINARY, "--headless", "--frames", "1", "--data", data.c_str(), "--prefs", ":memory:",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not exit cleanly");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
