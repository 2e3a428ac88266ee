// AppUtils logging, clock, object and device helpers.
#include "foundation/app_utils.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/app_version.h"

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

std::function<bool()>& ReachabilityOverride() {
  static std::function<bool()> check;
  return check;
}

/// Any interface other than loopback that is up, running and has an address.
bool DeviceHasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return true;  // cannot tell: assume reachable
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    found = up && !(a->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

void AppUtils::Log(std::string_view text) {
  if (Constant::SHOW_LOG) eng::LogInfo(text);
}

// Errors go out whatever the switch says: they report outside data or a
// device that failed, which a player's report needs even from a quiet run.
void AppUtils::LogError(std::string_view text) { eng::LogError(text); }

int64_t AppUtils::CurrentTimeMiliseconds() {
  // Without an engine (tools), the real clock; otherwise the engine's, which
  // follows simulated time in headless runs.
  eng::Engine* engine = eng::Engine::Current();
  return engine ? engine->clock().wallMs() : eng::RealWallMs();
}

int32_t AppUtils::CurrentTimeSeconds() { return static_cast<int32_t>(CurrentTimeMiliseconds() / 1000); }

int AppUtils::CurrentDateInt() { return DateIntOf(CurrentTimeMiliseconds()); }

int AppUtils::DateIntOf(int64_t utcMs) {
  int64_t days = utcMs / kMsPerDay;
  if (utcMs % kMsPerDay < 0) --days;
  // Days since 1970-01-01 to a civil date (proleptic Gregorian), by eras of
  // 400 years starting on March 1st.
  days += 719'468;
  const int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const int64_t dayOfEra = days - era * 146'097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return static_cast<int>(year * 10000 + month * 100 + day);
}

void AppUtils::RemoveAllChild(eng::GameObject* object) {
  if (!object) return;
  const std::vector<eng::GameObject*> children = object->children();
  for (eng::GameObject* child : children) object->scene()->Destroy(child);
}

bool AppUtils::InternetAvaiable() {
  if (const auto& check = ReachabilityOverride()) return check();
  return DeviceHasNetwork();
}

void AppUtils::SetReachabilityCheck(std::function<bool()> check) { ReachabilityOverride() = std::move(check); }

int AppUtils::GetAppVersion() { return MinorVersionOf(kAppVersionText); }

int AppUtils::MinorVersionOf(std::string_view versionText) {
  const size_t first = versionText.find('.');
  if (first == std::string_view::npos)
    throw std::invalid_argument("version text without a minor part: " + std::string(versionText));
  std::string_view minor = versionText.substr(first + 1);
  minor = minor.substr(0, minor.find('.'));
  int value = 0;
  auto [end, ec] = std::from_chars(minor.data(), minor.data() + minor.size(), value);
  if (minor.empty() || ec != std::errc() || end != minor.data() + minor.size())
    throw std::invalid_argument("version text whose minor part is not a number: " + std::string(versionText));
  return value;
}
