/*
 * Fetches key/value pairs over HTTP and answers typed look-ups from the set held in memory. Fetch
 * only sets up a request; Tick notices its end, lets Apply replace the values and then runs the
 * callback. A failed transfer or a malformed reply leaves the earlier values and their age
 * untouched, so look-ups go on with them. No lock guards this state, so Fetch, Tick and the
 * look-ups belong on one thread.
 */
#include "content/remote/remote_config_kit.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace content {
namespace {

void LogError(const std::string& line) { eng::LogError("RemoteConfigKit: " + line); }

int64_t NowMs() {
  // The engine's wall clock, so headless runs repeat; steady time without one.
  if (eng::Engine* engine = eng::Engine::Current()) return engine->clock().wallMs();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

RemoteConfigKit::RemoteConfigKit(Settings settings) : settings_(std::move(settings)) {}
RemoteConfigKit::~RemoteConfigKit() = default;

std::string RemoteConfigKit::CheckDependencies() const {
  const std::string& url = settings_.url;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    return url.empty() ? "no configuration address" : "not an http(s) address: " + url;
  return "available";
}

void RemoteConfigKit::Fetch(int cacheExpirationSeconds, std::function<void(bool)> done) {
  const int64_t now = NowMs();
  // The shorter age counts: 3600 s asked for and 600 s from the server give 600 s. Without an
  // expiry from the server the age is 0, so the call goes to the network.
  const int64_t maxAgeMs = std::min<int64_t>(int64_t{cacheExpirationSeconds} * 1000, serverExpiryMs_);
  if (fetchedAtMs_ >= 0 && now - fetchedAtMs_ < maxAgeMs) {
    done_ = std::move(done);
    // Still delivered from Tick, so the caller sees the same order either way.
    request_ = std::make_shared<HttpRequest>("", HttpOptions{});
    return;
  }
  if (!client_) client_ = std::make_unique<HttpClient>();
  HttpOptions options = settings_.http;
  options.maxBytes = kMaxReplyBytes;
  done_ = std::move(done);
  request_ = client_->Get(settings_.url, options);
}

void RemoteConfigKit::Tick() {
  if (!request_) return;
  bool success = true;
  // An empty address marks the placeholder that Fetch makes when the held values are fresh enough;
  // no worker finishes it, so finished() is not asked.
  if (!request_->url().empty()) {
    if (!request_->finished()) return;
    if (!request_->error().empty()) {
      LogError("fetch failed: " + request_->error() + " (" + settings_.url + ")");
      success = false;
    } else {
      success = Apply(request_->body());
    }
  }
  // The state is cleared before the callback runs, so the callback may call Fetch again without
  // its new request being wiped.
  request_.reset();
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(success);
}

bool RemoteConfigKit::Apply(const std::string& body) {
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  // With exceptions off, malformed text parses to a discarded value, which fails is_object like
  // any other wrong shape.
  if (!reply.is_object() || !reply.contains("values") || !reply["values"].is_object()) {
    LogError("the reply is not an object with \"values\"; the values held stay");
    return false;
  }
  values_ = reply["values"];
  fetchedAtMs_ = NowMs();
  serverExpiryMs_ = 0;
  // The cap of a year comes before the conversion to milliseconds, so a huge number cannot
  // overflow. A negative, fractional or text value leaves the expiry at 0.
  if (reply.contains("cacheExpirySeconds") && reply["cacheExpirySeconds"].is_number_unsigned())
    serverExpiryMs_ = static_cast<int64_t>(std::min<uint64_t>(reply["cacheExpirySeconds"].get<uint64_t>(), 86400ull * 365)) * 1000;
  return true;
}

int RemoteConfigKit::GetIntValueConfig(const std::string& key, int def) const {
  const auto it = values_.find(key);
  if (it == values_.end() || it->is_null()) return def;
  double number = 0;
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  // For example, 4294967297 reads as 1 and 3000000000 as -1294967296.
  if (it->is_number_integer()) {
    // Truncated to 32 bits, as a whole number read from the service is.
    return static_cast<int>(static_cast<uint32_t>(it->get<int64_t>()));
  }
  if (it->is_number_float()) {
    number = it->get<double>();
  } else if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    try {
      size_t used = 0;
      number = std::stod(text, &used);
      // stod stops at the first character it cannot use, so "12px" would read as 12; comparing the
      // used length rejects it.
      if (used != text.size()) throw std::invalid_argument(text);
    } catch (const std::exception&) {
      LogError("\"" + key + "\" is not a number; its default is used");
      return def;
    }
  } else {
    LogError("\"" + key + "\" is not a number; its default is used");
    return def;
  }
  // The bound lies just under 2^63. Converting a larger double, an infinity or a NaN to int64_t is
  // undefined, and stod accepts "inf" and "nan".
  if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) {
    LogError("\"" + key + "\" is out of range; its default is used");
    return def;
  }
  return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(number)));
}

std::string RemoteConfigKit::GetStringValueConfig(const std::string& key, const std::string& def) const {
  const auto it = values_.find(key);
  if (it == values_.end() || it->is_null()) return def;
  // Objects and lists (a wheel or a bundle list the studio wrote as JSON) read as their text.
  std::string text = it->is_string() ? it->get<std::string>() : it->dump();
  return text.empty() ? def : text;
}

}  // namespace content
