/*
 * Holds the process's one collector and the cached choice of personalised analytics. Configure
 * replaces the collector and sets up the frame runner that calls its Tick; Send adds the player id
 * and the time to an event and passes it on, or does nothing without a collector. The cached
 * choice is tied to the store it was read from.
 */
#include "services/analytics/analytics_kit.h"

#include <random>

#include "content/frame_runner.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "foundation/pref_keys.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"

namespace {

std::unique_ptr<analytics::AnalyticsCollector>& Current() {
  static std::unique_ptr<analytics::AnalyticsCollector> collector;
  return collector;
}

// Not the game's own random draws: those must stay the same from run to run.
std::string RandomId() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::string id;
  for (int i = 0; i < 16; ++i) id += kChars[device() % 36];
  return id;
}

std::string StoredInstallId() {
  eng::Prefs& prefs = AntiCheatPref::Store();
  std::string id = prefs.GetString(pref_keys::kAnalyticsInstallId, "");
  // RandomId makes 16 characters, so a missing id, read as "", or one of another length is
  // replaced and stored.
  if (id.size() != 16) {
    id = RandomId();
    prefs.SetString(pref_keys::kAnalyticsInstallId, id);
  }
  return id;
}

// The choice as last read or written, and the store it belongs to.
struct Choice {
  const eng::Prefs* store = nullptr;
  bool personalised = true;
};
Choice& CachedChoice() {
  static Choice choice;
  return choice;
}

}  // namespace

void AnalyticsKit::Configure(analytics::AnalyticsCollector::Settings settings) {
  // The old collector is destroyed first, so its worker has finished with the queue file before a
  // new one loads it.
  Current().reset();
  // Off, the collector makes a random id of its own for this run.
  if (settings.installId.empty() && Personalised()) settings.installId = StoredInstallId();
  Current() = std::make_unique<analytics::AnalyticsCollector>(std::move(settings));
  content::CreateFrameRunner("AnalyticsCollector", [] {
    if (Current()) Current()->Tick();
  });
}

bool AnalyticsKit::Configured() { return Current() != nullptr; }

analytics::AnalyticsCollector* AnalyticsKit::Collector() { return Current().get(); }

void AnalyticsKit::Shutdown() { Current().reset(); }

bool AnalyticsKit::Personalised() {
  eng::Prefs& store = AntiCheatPref::Store();
  Choice& c = CachedChoice();
  // A different store, or none yet, means the cached choice is stale. A missing value counts as 1,
  // which is on; a stored value other than 1 is off.
  if (c.store != &store) c = {&store, store.GetInt(pref_keys::kPersonalisedAnalytics, 1) == 1};
  return c.personalised;
}

void AnalyticsKit::SetPersonalised(bool on) {
  eng::Prefs& store = AntiCheatPref::Store();
  store.SetInt(pref_keys::kPersonalisedAnalytics, on ? 1 : 0);
  CachedChoice() = {&store, on};
}

void AnalyticsKit::ResetForTests() {
  Current().reset();
  CachedChoice() = {};
}

void AnalyticsKit::Send(const char* source, const std::string& name, const Params& params) {
  analytics::AnalyticsCollector* collector = Current().get();
  if (!collector) return;
  // The choice is asked for with each event, so a change applies from the next one.
  collector->Log(source, name, params, Personalised() ? GameManager::me.playerId : std::string(),
                 AppUtils::CurrentTimeMiliseconds());
}
