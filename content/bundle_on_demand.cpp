/*
 * Starts downloads of single bundles through AssetBundleManager and keeps out duplicates. Fetch
 * notes the name in OnTheirWay before the download starts, and the callback takes it out on
 * completion or error, so a failed bundle can be asked for again.
 */
#include "content/bundle_on_demand.h"

#include <set>

#include "content/asset_bundle_manager.h"
#include "content/bundle/bundle_names.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "foundation/constant.h"

namespace bundle_on_demand {
namespace {

std::set<std::string>& OnTheirWay() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

std::string ChallengeBundle(const std::string& assetbundlePath) {
  return assetbundlePath.empty() ? kDefaultChallengeBundle : assetbundlePath;
}

bool Loaded(const std::string& bundle) {
  for (const std::string& name : AssetBundleManager::LoadedBundles())
    if (name == bundle) return true;
  return false;
}

void Fetch(const std::string& bundle) {
  if (!content::IsSafeBundleName(bundle)) {
    eng::LogError("AssetBundleManager: \"" + bundle.substr(0, 80) + "\" is not a bundle name; it is not fetched");
    return;
  }
  // The same switch as every content download: off, nothing is fetched.
  if (!Constant::UPDATE_ASSET_BUNDLE || Loaded(bundle) || OnTheirWay().count(bundle)) return;
  if (!AssetBundleManager::Initialized()) AssetBundleManager::Initialize(RemoteAppConfig::CONFIG.assetbundleUrl, 1);
  // Noted before the call, so that a callback run at once would still find the name to erase.
  OnTheirWay().insert(bundle);
  AssetBundleManager::DownloadAssetBundle(bundle, [bundle](float, int, bool isComplete,
                                                           const std::optional<std::string>& error) {
    // Plain progress reports stop here; erasing the name on one would let a second download start.
    if (!isComplete && !error) return;
    OnTheirWay().erase(bundle);
    if (error) eng::LogError("AssetBundleManager: the bundle " + bundle + " did not load: " + *error);
  });
}

void ResetForTests() { OnTheirWay().clear(); }

}  // namespace bundle_on_demand
