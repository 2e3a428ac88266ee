// Sound generation: every recipe of the game rendered in one go (the work
// the build does when the generator changes), and the longest tune alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound_gen/generate.h"

namespace {

std::vector<std::string> Recipes() {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(std::string(BENCH_DATA_DIR) + "/sound/recipes"))
    files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

void BM_RenderEveryRecipe(benchmark::State& state) {
  const std::vector<std::string> files = Recipes();
  size_t samples = 0;
  for (auto _ : state) {
    for (const std::string& f : files) samples += soundgen::RenderRecipeFile(f).size();
  }
  state.counters["recipes"] = static_cast<double>(files.size());
  state.counters["samples/s"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderEveryRecipe)->Unit(benchmark::kMillisecond);

void BM_RenderLongestTune(benchmark::State& state) {
  const std::string file = std::string(BENCH_DATA_DIR) + "/sound/recipes/music_snow.music";
  for (auto _ : state) benchmark::DoNotOptimize(soundgen::RenderRecipeFile(file));
}
BENCHMARK(BM_RenderLongestTune)->Unit(benchmark::kMillisecond);

}  // namespace
