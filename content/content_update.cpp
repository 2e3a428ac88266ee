/*
 * Runs the content download in two stages that share one Phases object.
 * CheckAndDownloadAssetBundle asks for assetbundleArr1, and StartFullList then asks for
 * assetbundleArr whether the first list completed or failed. The caller's actions are called from
 * the second stage only, except that finish runs at once when updates are switched off.
 */
#include "content/content_update.h"

#include <memory>

#include "content/asset_bundle_manager.h"
#include "content/remote_app_config.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"

namespace {

// Held by shared pointer in the callbacks of both stages, so the actions outlive the call that
// passed them in.
struct Phases {
  ContentUpdate::Action finish;
  ContentUpdate::ErrorAction error;
  ContentUpdate::ProgressAction progress;
  int64_t startMs = 0;
};

std::string SecondsSince(int64_t startMs) {
  // Dividing by a double keeps the fraction: 2500 ms is formatted from 2.5.
  return AppUtils::FormatNumber(static_cast<double>(AppUtils::CurrentTimeMiliseconds() - startMs) / 1000.0);
}

void StartFullList(const std::shared_ptr<Phases>& phases) {
  AssetBundleManager::DownloadAssetBundle(
      RemoteAppConfig::CONFIG.assetbundleArr,
      [phases](float progress, int fileIndex, bool isComplete, const std::optional<std::string>& error) {
        AppUtils::Log("OnDownloading: " + AppUtils::FormatNumber(static_cast<double>(progress)));
        if (phases->progress) phases->progress(progress, fileIndex);
        if (isComplete) {
          // Counted from the start of the first list, so this time covers both stages.
          AppUtils::Log("Time Download All Level: " + SecondsSince(phases->startMs));
          if (phases->finish) phases->finish();
          AppUtils::Log("Download Complete");
        } else if (error) {
          if (phases->error) phases->error(*error);
          AppUtils::Log("Download Error: " + *error);
        }
      });
}

}  // namespace

void ContentUpdate::CheckAndDownloadAssetBundle(Action downloadFinish, ErrorAction downloadError,
                                                ProgressAction downloadProgress) {
  AppUtils::Log("Download AssetBundle: " + RemoteAppConfig::CONFIG.assetbundleUrl);
  if (!Constant::UPDATE_ASSET_BUNDLE) {
    if (downloadFinish) downloadFinish();
    return;
  }
  auto phases = std::make_shared<Phases>(
      Phases{std::move(downloadFinish), std::move(downloadError), std::move(downloadProgress),
             AppUtils::CurrentTimeMiliseconds()});
  // Must come before the first download, which needs the manager to have its address.
  AssetBundleManager::Initialize(RemoteAppConfig::CONFIG.assetbundleUrl, 1);
  AssetBundleManager::DownloadAssetBundle(
      RemoteAppConfig::CONFIG.assetbundleArr1,
      [phases](float progress, int, bool isComplete, const std::optional<std::string>& error) {
        AppUtils::Log("OnDownloading: " + AppUtils::FormatNumber(static_cast<double>(progress)));
        if (isComplete) {
          AppUtils::Log("Time Download Level1: " + SecondsSince(phases->startMs));
          StartFullList(phases);
          AppUtils::Log("Download Complete");
        } else if (error) {
          // A first-stage error is logged but not passed to the caller; the full list still gets
          // its try.
          StartFullList(phases);
          AppUtils::Log("Download Error: " + *error);
        }
      });
}
