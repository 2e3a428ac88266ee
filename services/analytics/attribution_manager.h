// AttributionManager: the install-attribution service's front. Our kit sends
// its events through the analytics collector, marked as attribution events,
// with no values. InitAttribution checks the developer key (a build setting:
// 22 letters and digits) and the application id; until it has started, or
// when it could not, nothing is sent.
#pragma once

#include <string>

class AttributionManager {
 public:
  AttributionManager() = delete;
  /// The first service the start-up starts; a bad key is logged as an error.
  static void InitAttribution();
  /// As InitAttribution with the key and id given (tests).
  static void InitAttribution(const std::string& devKey, const std::string& appId);
  static bool Started();
  /// One event, no values.
  static void Log(const std::string& eventName);
  /// Tests: not started.
  static void ResetForTests();
};
