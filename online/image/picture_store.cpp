#include "online/image/picture_store.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/user_folders.h"
#include "engine/core/data_path.h"
#include "foundation/app_utils.h"
#include "online/redaction.h"

namespace remote_picture {
namespace fs = std::filesystem;
namespace {

/// A picture written in an earlier run is shown again without asking for this long.
constexpr auto kKeptFor = std::chrono::hours(24);

std::string DefaultFolder() {
  fs::path base = eng::XdgFolder("XDG_CACHE_HOME", ".cache");
  if (base.empty()) base = fs::temp_directory_path();
  eng::Engine* engine = eng::Engine::Current();
  return (base / (engine ? engine->config().appFolderName : std::string("game")) / "pictures").string();
}

/// A stable file name for a link (FNV-1a, 64 bits): the link itself may hold
/// anything, the name only hexadecimal digits.
std::string FileNameOf(const std::string& url) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : url) h = (h ^ c) * 1099511628211ull;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(h));
  return name;
}

bool FreshFile(const fs::path& file) {
  std::error_code ec;
  const auto written = fs::last_write_time(file, ec);
  if (ec) return false;
  return fs::file_time_type::clock::now() - written < kKeptFor;
}

bool IsWebLink(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

Store& Store::Get() {
  static Store store;
  return store;
}

Store::Store() { Configure(DefaultFolder(), Limits{}, content::HttpOptions{}); }

void Store::Configure(std::string folder, Limits limits, content::HttpOptions http) {
  fetches_.clear();
  client_.reset();
  folder_ = std::move(folder);
  limits_ = limits;
  http_ = std::move(http);
  // A little more than the limit, so that a picture one byte too long is told apart from a cut transfer.
  http_.maxBytes = limits_.maxBytes + 1;
  eng::MountDataFolder(kMount, folder_);
}

std::shared_ptr<Fetch> Store::Load(const std::string& url) {
  if (auto found = fetches_.find(url); found != fetches_.end()) return found->second;
  auto fetch = std::make_shared<Fetch>();
  fetch->url_ = url;
  fetch->name_ = FileNameOf(url);
  fetch->file_ = (fs::path(folder_) / fetch->name_).string();
  fetches_[url] = fetch;
  if (!IsWebLink(url)) {
    Finish(*fetch, "only http and https links are loaded");
    return fetch;
  }
  if (FreshFile(fetch->file_)) {
    Finish(*fetch, "");
    return fetch;
  }
  if (!client_) client_ = std::make_unique<content::HttpClient>(2);
  fetch->request_ = client_->Get(url, http_);
  ++downloads_;
  return fetch;
}

bool Store::Advance(Fetch& fetch) {
  if (fetch.done_) return true;
  if (fetch.decoding_.valid()) {
    if (fetch.decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Finish(fetch, fetch.decoding_.get());
    return true;
  }
  if (!fetch.request_ || !fetch.request_->finished()) return false;
  std::shared_ptr<content::HttpRequest> request = std::move(fetch.request_);
  if (!request->error().empty()) {
    Finish(fetch, request->body().size() > limits_.maxBytes
                      ? "the picture has more than " + std::to_string(limits_.maxBytes) + " bytes"
                      : request->error());
    return true;
  }
  // Decoding takes milliseconds of a frame's budget: off the main thread.
  fetch.decoding_ = std::async(std::launch::async, [bytes = request->TakeBody(), limits = limits_, file = fetch.file_] {
    try {
      return DecodeToPng(bytes, limits, file);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  });
  return false;
}

void Store::Finish(Fetch& fetch, std::string error) {
  fetch.done_ = true;
  fetch.error_ = std::move(error);
  if (fetch.error_.empty()) {
    fetch.picture_ = std::string(kPrefix) + fetch.name_;
    AppUtils::Log("ImageLoader: " + fetch.name_);
    return;
  }
  AppUtils::LogError("ImageLoader: the picture of " + redaction::MaskUrl(fetch.url_) + " is not shown: " + fetch.error_);
  // Not remembered: a later row asking for the link tries again.
  if (auto found = fetches_.find(fetch.url_); found != fetches_.end() && found->second.get() == &fetch)
    fetches_.erase(found);
}

}  // namespace remote_picture
