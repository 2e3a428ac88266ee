/*
 * Gates attribution events behind one started flag. InitAttribution sets it after checking the key
 * and application id, and Log passes events to AnalyticsKit::Send while it is set.
 */
#include "services/analytics/attribution_manager.h"

#include <algorithm>
#include <cctype>

#include "config/build_settings.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_kit.h"

namespace {
bool& StartedFlag() {
  static bool started = false;
  return started;
}
}  // namespace

void AttributionManager::InitAttribution() {
  InitAttribution(build_settings::kAttributionDevKey, build_settings::kPackageId);
}

void AttributionManager::InitAttribution(const std::string& devKey, const std::string& appId) {
  // Cleared before the checks, so a failed second start also stops events that an earlier one
  // allowed.
  StartedFlag() = false;
  // Both the length and the characters count: 22 characters with a hyphen among them fail. The
  // unsigned char matters because std::isalnum is undefined for negative values.
  const bool keyOk = devKey.size() == 22 && std::all_of(devKey.begin(), devKey.end(), [](unsigned char c) {
                       return std::isalnum(c) != 0;
                     });
  // The key itself never goes into a line: it names the studio's account.
  if (!keyOk) {
    eng::LogError("AttributionManager: InitAttribution failed: the developer key is not 22 letters and digits");
    return;
  }
  if (appId.empty()) {
    eng::LogError("AttributionManager: InitAttribution failed: no application id");
    return;
  }
  StartedFlag() = true;
  eng::LogInfo("AttributionManager: started for " + appId);
}

bool AttributionManager::Started() { return StartedFlag(); }

void AttributionManager::Log(const std::string& eventName) {
  if (!StartedFlag()) return;
  AnalyticsKit::Send("attribution", eventName, {});
}

void AttributionManager::ResetForTests() { StartedFlag() = false; }
