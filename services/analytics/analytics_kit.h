// AnalyticsKit: where the analytics service and the attribution service
// deliver their events in this game: our collector (AnalyticsCollector),
// made by the application when it knows the collection route, and nothing
// otherwise (tools, tests, runs without an address), when the services log
// nothing. It also keeps the player's choice of personalised analytics: on by
// default; off, events carry no player id and the install is named afresh in
// every run, so that nothing ties them to one player.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/analytics_collector.h"

class AnalyticsKit {
 public:
  AnalyticsKit() = delete;
  using Params = std::vector<std::pair<std::string, int>>;

  /// Makes the collector (its worker starts; nothing is sent until a service
  /// has started and logs). The install id is taken from the store, or made.
  static void Configure(analytics::AnalyticsCollector::Settings settings);
  static bool Configured();
  static analytics::AnalyticsCollector* Collector();
  /// Stops the collector; what it did not deliver stays in its queue file.
  static void Shutdown();

  /// The player's choice, stored (and kept in memory: events are logged on
  /// the main thread and must not wait on the store).
  static bool Personalised();
  static void SetPersonalised(bool on);
  /// Tests: no collector, the choice read again from the store.
  static void ResetForTests();

  /// Main thread: one event to the collector, with the player id when allowed.
  static void Send(const char* source, const std::string& name, const Params& params);
};
