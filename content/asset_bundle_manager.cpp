// AssetBundleManager: the process-wide state, the runner object and lookups.
#include "content/asset_bundle_manager.h"

#include <ctime>
#include <list>

#include "content/bundle/asset_bundle.h"
#include "content/bundle/bundle_download.h"
#include "content/frame_runner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

struct ManagerState {
  bool initialized = false;
  bool addressEverSet = false;
  AssetBundleManager::Settings settings;
  std::unique_ptr<content::BundleContext> context;  // created by the first Initialize
  // A list, because a callback may append during Tick(): the iterator to the download being
  // stepped stays valid.
  std::list<content::BundleDownload> downloads;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

// Year to second in local time: 14 digits and the terminator take 15 of the 16 bytes.
std::string LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return text;
}

}  // namespace

// Replaces the settings as a whole. Initialize copies them into the context, so a call made after
// it does not alter the context in use.
void AssetBundleManager::Configure(Settings settings) { State().settings = std::move(settings); }

void AssetBundleManager::Initialize(const std::string& url, unsigned version) {
  ManagerState& s = State();
  // A repeated call changes nothing, even when its address or version differs from the first.
  if (s.initialized) {
    eng::LogInfo("AssetBundleManager: Has initialized.");
    return;
  }
  eng::Engine* engine = eng::Engine::Current();
  auto context = std::make_unique<content::BundleContext>();
  context->baseURL = url;
  context->version = version;
  context->maxBundleBytes = s.settings.maxBundleBytes;
  context->maxUnpackedBytes = s.settings.maxUnpackedBytes;
  context->http = s.settings.http;
  // The configured file wins, then the running engine's data folder; without an engine the path is
  // relative to the working directory.
  context->aesConfigFile = !s.settings.aesConfigFile.empty() ? s.settings.aesConfigFile
                           : engine ? engine->config().dataDir + "/config/AESConfig.json"
                                    : "config/AESConfig.json";
  const std::string folder = !s.settings.cacheFolder.empty()
                                 ? s.settings.cacheFolder
                                 : content::BundleCache::DefaultFolder(engine ? engine->config().appFolderName : "game");
  context->cache = std::make_unique<content::BundleCache>(folder);
  context->client = std::make_unique<content::HttpClient>();
  context->timeStamp = LocalTimeStamp;
  // The context is handed over only once fully built, so an exception while building it leaves the
  // manager uninitialized and a later call can try again.
  s.context = std::move(context);
  s.initialized = true;
  s.addressEverSet = true;
  // The runner drives Tick(); downloads queued below advance only through it.
  content::CreateFrameRunner("AssetBundleManager", [] { AssetBundleManager::Tick(); });
  eng::LogInfo("AssetBundleManager: Initialize " + url + " (version " + std::to_string(version) + ", cache " +
               folder + ")");
}

bool AssetBundleManager::Initialized() {
  const ManagerState& s = State();
  if (!s.initialized && !s.addressEverSet) eng::LogWarning("AssetBundleManager has not been Initialized.");
  return s.initialized;
}

// Before Initialize the request is dropped and `update` is never called. Otherwise the download is
// only queued here, and its first step comes with a later Tick().
void AssetBundleManager::DownloadAssetBundle(const std::vector<std::string>& names, OnDownloadProgressUpdate update) {
  ManagerState& s = State();
  if (!s.initialized) return;
  s.downloads.emplace_back(*s.context, names, std::move(update));
}

void AssetBundleManager::DownloadAssetBundle(const std::string& name, OnDownloadProgressUpdate update) {
  DownloadAssetBundle(std::vector<std::string>{name}, std::move(update));
}

std::optional<std::string> AssetBundleManager::GetAsset(const std::string& bundleName, const std::string& assetName) {
  const ManagerState& s = State();
  if (!s.initialized) return std::nullopt;
  const std::string why = "Could not load " + assetName + ". because " + bundleName + " has not loaded.";
  if (!s.context) {
    eng::LogError("AssetBundleManager: " + why);
    return std::nullopt;
  }
  const auto it = s.context->bundleDic.find(bundleName);
  if (it == s.context->bundleDic.end()) {
    eng::LogInfo("AssetBundleManager: " + why);
    return std::nullopt;
  }
  // A loaded bundle without this asset also gives nullopt, but without a log line from here.
  return it->second->LoadAsset(assetName);
}

void AssetBundleManager::Tick() {
  ManagerState& s = State();
  // A callback may start another download (the second phase): it joins the
  // list and takes its first step next frame.
  const size_t running = s.downloads.size();
  // Step() returning false ends a download; erase() then yields the next one, so nobody is
  // skipped. With two running and a third appended by the second's callback, `it` moves on to the
  // third, but i has reached 2 and the loop stops.
  auto it = s.downloads.begin();
  for (size_t i = 0; i < running && it != s.downloads.end(); ++i) {
    if (it->Step()) ++it;
    else it = s.downloads.erase(it);
  }
}

bool AssetBundleManager::Busy() { return !State().downloads.empty(); }

// Empty before the first Initialize, when there is no context yet.
std::vector<std::string> AssetBundleManager::LoadedBundles() {
  std::vector<std::string> names;
  if (const auto& context = State().context)
    for (const auto& [name, bundle] : context->bundleDic) names.push_back(name);
  return names;
}

void AssetBundleManager::ResetForTests() {
  ManagerState& s = State();
  // Downloads go before the context they were constructed with.
  s.downloads.clear();
  s.context.reset();
  s.initialized = false;
  s.addressEverSet = false;
  s.settings = Settings();
}
