/*
 * Works through a list of bundle names a frame at a time and puts the opened bundles into
 * context_.bundleDic. Step repeats StepOnce, which acts on phase_: StartName picks a name,
 * OnManifest takes its checksum, UseCachedOrRequest tries the disk copy or starts the download,
 * OnBundle checks what arrived, and Load opens it and moves on. url_, crc_ and request_ belong to
 * the name at index_. A failed download, checksum or deciphering goes through Fail and ends the
 * list; a missing manifest does not.
 */
#include "content/bundle/bundle_download.h"

#include <exception>

#include "content/asset_bundle_manager.h"
#include "content/bundle/aes_config.h"
#include "content/bundle/asset_bundle.h"
#include "content/bundle/bundle_names.h"
#include "content/bundle/manifest.h"
#include "content/crypto/aes_cryption.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace content {
namespace {

// 64 shifted left by 10 is 65,536 bytes. Bundles have their own limit, context_.maxBundleBytes.
constexpr size_t kMaxManifestBytes = 64u << 10;

void Log(const std::string& line) { eng::LogInfo("AssetBundleManager: " + line); }
void LogError(const std::string& line) { eng::LogError("AssetBundleManager: " + line); }

// Null when no engine is current; OnManifest then skips the comparison with the stored checksum.
eng::Prefs* Store() {
  eng::Engine* engine = eng::Engine::Current();
  return engine ? &engine->prefs() : nullptr;
}

}  // namespace

BundleDownload::BundleDownload(BundleContext& context, std::vector<std::string> names, Report report)
    : context_(context), names_(std::move(names)), report_(std::move(report)) {}

// A cached name whose manifest has arrived takes two passes, StartName and WaitManifest, and one
// last pass finds the list done. Three such names need 7 passes in one frame, and the guard allows
// 17.
bool BundleDownload::Step() {
  // Runs on while steps finish without waiting; stops at a wait, a download
  // (progress once a frame) or deciphering (a frame of its own).
  for (size_t guard = 0; guard <= 4 * names_.size() + 4; ++guard) {
    const Phase before = phase_;
    const size_t at = index_;
    StepOnce();
    if (phase_ == Phase::Finished || phase_ == Phase::WaitBundle || phase_ == Phase::AfterDecipher) break;
    // Neither phase nor index moved, so a manifest is still on its way and more passes in this
    // frame would gain nothing.
    if (phase_ == before && index_ == at) break;
  }
  return phase_ != Phase::Finished;
}

void BundleDownload::RequestManifests() {
  manifestsRequested_ = true;
  const std::string stamp = context_.timeStamp();
  HttpOptions options = context_.http;
  options.maxBytes = kMaxManifestBytes;
  for (size_t i = index_; i < names_.size(); ++i) {
    const std::string& name = names_[i];
    // Requests are keyed by position in the list, not by name. Refused and loaded names get none,
    // since StartName passes over them.
    if (!IsSafeBundleName(name) || context_.bundleDic.count(name) || manifests_.count(i)) continue;
    manifests_[i] = context_.client->Get(CacheBustedUrl(context_.baseURL + name + ".manifest", stamp), options);
  }
}

void BundleDownload::StepOnce() {
  switch (phase_) {
    case Phase::StartName:
      StartName();
      break;
    case Phase::WaitManifest:
      if (request_->finished()) OnManifest();
      break;
    case Phase::WaitBundle:
      if (!request_->finished()) {
        const float p = request_->progress();
        if (report_) report_(p > 0 ? p : 0, static_cast<int>(index_), false, std::nullopt);
      } else {
        OnBundle();
      }
      break;
    case Phase::AfterDecipher:
      NextName();
      break;
    case Phase::Finished:
      break;
  }
}

void BundleDownload::StartName() {
  // Names already loaded, and names refused, cost no frame.
  while (index_ < names_.size()) {
    const std::string& name = names_[index_];
    if (!IsSafeBundleName(name)) {
      LogError("bundle name refused (letters, digits, \"_\", \"-\" and \".\" only, at most " +
               std::to_string(kMaxBundleNameLength) + "): \"" + name.substr(0, 80) + "\"");
    } else if (!context_.bundleDic.count(name)) {
      break;
    }
    ++index_;
  }
  if (index_ >= names_.size()) {
    phase_ = Phase::Finished;
    // The one report with the completion flag set. An empty list comes straight here, and the
    // index passed is the list's size, one past the last name.
    if (report_) report_(1.f, static_cast<int>(names_.size()), true, std::nullopt);
    return;
  }
  if (!manifestsRequested_) RequestManifests();
  url_ = context_.baseURL + names_[index_];
  const auto it = manifests_.find(index_);
  if (it != manifests_.end()) {
    request_ = it->second;
    manifests_.erase(it);
  } else {
    // A name repeated in the list, loaded since the start: asked for now.
    HttpOptions options = context_.http;
    options.maxBytes = kMaxManifestBytes;
    request_ = context_.client->Get(CacheBustedUrl(url_ + ".manifest", context_.timeStamp()), options);
  }
  phase_ = Phase::WaitManifest;
}

void BundleDownload::OnManifest() {
  const std::string& name = names_[index_];
  // Clears the previous name's checksum, which would otherwise be held against this bundle if its
  // manifest fails.
  crc_.reset();
  std::string error = request_->error();
  if (error.empty()) {
    crc_ = ParseManifestCrc(request_->body());
    if (!crc_) error = "no \"CRC: \" number in the manifest";
  }
  if (!error.empty()) {
    // Only logged: crc_ stays empty, and the bundle is then accepted without a checksum test.
    Log(name + ".manifest has not found. Error: " + error + ", Host: " + request_->url());
  } else if (eng::Prefs* store = Store()) {
    const std::string key = AssetBundleManager::VERSION_CACHE_PREFIX + name;
    const std::string latest = std::to_string(*crc_);
    if (store->HasKey(key)) {
      const std::string current = store->GetString(key, "");
      // With "123" stored and 456 in the manifest, "456" is stored and the cached files of this
      // name are deleted, so the lookup that follows misses and the bundle is downloaded.
      if (current != latest) {
        store->SetString(key, latest);
        context_.cache->ClearAllVersions(name);
      }
      Log("[" + name + ".manifest] \nLatest CRC : " + latest + "  Current CRC: " + current);
    } else {
      // First sight of this bundle: nothing is cleared, but a copy already on disk must still
      // match crc_ in UseCachedOrRequest.
      store->SetString(key, latest);
    }
  }
  request_.reset();
  UseCachedOrRequest();
}

void BundleDownload::UseCachedOrRequest() {
  const std::string& name = names_[index_];
  if (std::optional<std::string> cached = context_.cache->Load(name, context_.version)) {
    // A cached copy that no longer matches the checksum it was kept under,
    // or no longer opens, is dropped and fetched again.
    if (!crc_ || Crc32(*cached) == *crc_) {
      // False means that the copy did not open, and control falls through to the removal and the
      // download. A copy that opens but cannot be deciphered gives true, so it is not fetched
      // again.
      if (Load(*cached, true)) return;
    }
    Log(name + ": the cached copy is damaged; downloading it again");
    context_.cache->Remove(name, context_.version);
  }
  if (report_) report_(0, static_cast<int>(index_), false, std::nullopt);
  HttpOptions options = context_.http;
  options.maxBytes = context_.maxBundleBytes;
  request_ = context_.client->Get(CacheBustedUrl(url_, context_.timeStamp()), options);
  phase_ = Phase::WaitBundle;
}

void BundleDownload::OnBundle() {
  // Bound before Load runs. Load may raise index_ through NextName, yet this reference still names
  // the bundle being stored.
  const std::string& name = names_[index_];
  if (!request_->error().empty()) {
    // Copied out before the reset lets go of the request that holds the text.
    const std::string error = request_->error();
    request_.reset();
    Fail(error);
    return;
  }
  std::string bytes = request_->TakeBody();
  request_.reset();
  // Taken over the bytes as downloaded, before any deciphering, so the manifest's number must
  // describe the enciphered file.
  if (crc_ && Crc32(bytes) != *crc_) {
    Fail("the bundle " + name + " does not match the CRC of its manifest (" + std::to_string(*crc_) +
         "); not kept");
    return;
  }
  // Kept when it opens, enciphered or not: the cache holds what was published.
  if (Load(bytes, false)) context_.cache->Store(name, context_.version, bytes);
}

bool BundleDownload::Load(const std::string& bytes, bool fromCache) {
  const std::string& name = names_[index_];
  std::shared_ptr<AssetBundle> bundle;
  try {
    bundle = AssetBundle::FromMemory(name, bytes, context_.maxUnpackedBytes);
  } catch (const std::exception& e) {
    // A cached copy that does not open is fetched again; a fresh download ends the list.
    if (fromCache) LogError(e.what());
    else Fail(e.what());
    return false;
  }
  bool deciphered = false;
  // An asset called CRYPTO_SIGN plus the bundle's name marks an enciphered bundle. The asset with
  // the bundle's own name then holds a second archive, which replaces the outer one once
  // deciphered. If that asset is missing, the outer bundle is registered as it is.
  if (bundle->Contains(AssetBundleManager::CRYPTO_SIGN + name)) {
    const std::optional<std::string> inner = bundle->LoadAsset(name);
    if (!inner) {
      Log("[" + name + "] inner asset is Null.");
    } else {
      // The cached copy stays as it is: it is what was published, and a
      // corrected password in a later build reads it again.
      try {
        const AESConfig keys = AESConfig::Load(context_.aesConfigFile);
        const std::string plain = AESCryption::Decryption(*inner, keys.password, keys.salt);
        bundle = AssetBundle::FromMemory(name, plain, context_.maxUnpackedBytes);
      } catch (const std::exception& e) {
        Fail("[" + name + "] cannot be deciphered: " + e.what());
        // The list has ended, but the outer bytes did open: true lets OnBundle keep them and stops
        // UseCachedOrRequest from deleting its copy.
        return true;
      }
      Log("[" + name + "] is decryped.");
      deciphered = true;
    }
  }
  // Reached only after any deciphering has worked, so a bundle that failed it does not count as
  // loaded.
  context_.bundleDic[name] = std::move(bundle);
  // Deciphering takes a frame of its own, as the routine waits one frame after it.
  if (deciphered) phase_ = Phase::AfterDecipher;
  else NextName();
  return true;
}

// index_ stays on the failing name, so the report carries its position. Names after it are not
// tried.
void BundleDownload::Fail(const std::string& error) {
  if (report_) report_(0, static_cast<int>(index_), false, error);
  LogError("WWW download had an error:" + error + ", url=" + url_);
  phase_ = Phase::Finished;
}

void BundleDownload::NextName() {
  ++index_;
  phase_ = Phase::StartName;
}

}  // namespace content
