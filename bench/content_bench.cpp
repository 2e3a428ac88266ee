// Content figures: deciphering a 10 MB bundle on one core (bytes per second,
// key material derived once, as a bundle is), the PBKDF2 cost of deriving it,
// and the start-up cost of the manifest checks for 20 cached, unchanged
// bundles against the game server on loopback (the time from asking for the
// list to its last report, frames stepped as fast as they come).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "content/crypto/aes_cryption.h"
#include "tests/content/content_test_env.h"
#include "tools/bundle/bundle_pack.h"

namespace {

void BM_Decipher10MB(benchmark::State& state) {
  const content::CipherKeys keys = content::AESCryption::DeriveKeys("bench password", "bench salt");
  std::string plain(10u << 20, '\0');
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 131 + (i >> 9));
  const std::string enciphered = content::AESCryption::Encryption(plain, keys);
  for (auto _ : state) benchmark::DoNotOptimize(content::AESCryption::Decryption(enciphered, keys));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(enciphered.size()));
}
BENCHMARK(BM_Decipher10MB)->Unit(benchmark::kMillisecond);

void BM_DeriveKeysPbkdf2Sha1x1000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::AESCryption::DeriveKeys("bench password", "bench salt"));
}
BENCHMARK(BM_DeriveKeysPbkdf2Sha1x1000)->Unit(benchmark::kMicrosecond);

// A fixture-less run of the content tests' set-up: engine, store, cache folder.
class CachedStartup : public content_test::ContentTest {
 public:
  void TestBody() override {}
  std::vector<std::string> names;
  content_test::ContentServer server;

  void Prepare() {
    for (int i = 1; i <= 20; ++i) {
      names.push_back("level" + std::to_string(i));
      server.Publish(names.back(), bundle_tool::ZipFiles({{"Level" + std::to_string(i) + ".json",
                                                           std::string(20000, static_cast<char>('a' + i % 26))}}));
    }
    Download(server.BundlesUrl(), names);  // the first start fills the cache
  }
  void OneStart() {
    Restart();
    Download(server.BundlesUrl(), names);
  }
};

void BM_StartupWith20CachedBundles(benchmark::State& state) {
  CachedStartup run;
  run.Prepare();
  Constant::SHOW_LOG = false;
  for (auto _ : state) run.OneStart();
  if (AssetBundleManager::LoadedBundles().size() != 20) state.SkipWithError("not every bundle came from the cache");
}
BENCHMARK(BM_StartupWith20CachedBundles)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
