/*
 * Fetches the challenge's bundle through AssetBundleManager, once at a time per name. NameOf
 * settles the name, Fetch checks it and starts the download, and Loaded looks for it in the
 * manager's list. A name stays in OnTheirWay from the start of its download until completion or
 * error.
 */
#include "content/challenge_bundle.h"

#include <set>

#include "content/asset_bundle_manager.h"
#include "content/bundle/bundle_names.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "foundation/constant.h"

namespace challenge_bundle {
namespace {

// Separate from the set in bundle_on_demand.cpp: neither sees the downloads the other has pending.
std::set<std::string>& OnTheirWay() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

std::string NameOf(const std::string& assetbundlePath) {
  return assetbundlePath.empty() ? kDefaultBundle : assetbundlePath;
}

bool Loaded(const std::string& bundle) {
  for (const std::string& name : AssetBundleManager::LoadedBundles())
    if (name == bundle) return true;
  return false;
}

void Fetch(const std::string& bundle) {
  if (!content::IsSafeBundleName(bundle)) {
    // Cut to 80 bytes because a refused name can be of any length.
    eng::LogError("AssetBundleManager: the challenge names the bundle \"" + bundle.substr(0, 80) +
                  "\", which is not a bundle name; the challenge cannot be played");
    return;
  }
  // The same switch as every content download: off, nothing is fetched.
  if (!Constant::UPDATE_ASSET_BUNDLE || Loaded(bundle) || OnTheirWay().count(bundle)) return;
  if (!AssetBundleManager::Initialized()) AssetBundleManager::Initialize(RemoteAppConfig::CONFIG.assetbundleUrl, 1);
  OnTheirWay().insert(bundle);
  // The name is captured by value, since the callback can run after the caller's string is gone.
  AssetBundleManager::DownloadAssetBundle(bundle, [bundle](float, int, bool isComplete,
                                                           const std::optional<std::string>& error) {
    if (!isComplete && !error) return;
    OnTheirWay().erase(bundle);
    if (error) eng::LogError("AssetBundleManager: the challenge's bundle " + bundle + " did not load: " + *error);
  });
}

void ResetForTests() { OnTheirWay().clear(); }

}  // namespace challenge_bundle
