// MyBaseScene: the one-time start-up and its log lines.
#include "foundation/my_base_scene.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "foundation/pref_keys.h"

GAME_DEFINE_BEHAVIOUR(MyBaseScene)

namespace {

/// The installed list, and the engine run it was installed for: a list
/// made for one engine (its services capture it) never starts in another.
struct Installed {
  std::vector<MyBaseScene::Service> services;
  uint64_t engineSerial = 0;
};
Installed& Services() {
  static Installed installed;
  return installed;
}

/// The engine run the start-up belongs to: tests and tools make several
/// engines in one process, and each run starts its services once.
uint64_t& StartedFor() {
  static uint64_t serial = 0;
  return serial;
}

void StartService(const std::string& name, const std::function<void()>& start) {
  try {
    if (start) start();
  } catch (const std::exception& e) {
    AppUtils::LogError("Start-up: " + name + " failed: " + e.what());
  } catch (...) {
    AppUtils::LogError("Start-up: " + name + " failed");
  }
}

}  // namespace

void MyBaseScene::SetServices(std::vector<Service> services) {
  eng::Engine* engine = eng::Engine::Current();
  Services() = {std::move(services), engine ? engine->serial() : 0};
}

std::vector<std::string> MyBaseScene::ServiceNames() {
  std::vector<std::string> names;
  for (const Service& s : Services().services) names.push_back(s.name);
  return names;
}

void MyBaseScene::InitGame() {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) return;
  if (initAll && StartedFor() == engine->serial()) return;
  initAll = true;
  StartedFor() = engine->serial();

  StartService("install time", [engine] {
    eng::Prefs& prefs = engine->prefs();
    timeInstall = prefs.GetInt(pref_keys::kTimeInstall, 0);
    if (timeInstall == 0) prefs.SetInt(pref_keys::kTimeInstall, AppUtils::CurrentTimeSeconds());
  });
  StartService("first version", [engine] {
    eng::Prefs& prefs = engine->prefs();
    if (prefs.GetInt(pref_keys::kFirstAppVersion, 0) == 0) prefs.SetInt(pref_keys::kFirstAppVersion, AppUtils::GetAppVersion());
  });
  // The target frame rate of 60 is the engine's own: its window holds frames
  // to 60 a second and headless runs step 1/60 s.
  if (Services().engineSerial != engine->serial()) return;
  for (const Service& service : Services().services) StartService(service.name, service.start);
}

void MyBaseScene::OnApplicationPause(bool paused) {
  if (applicationPauseHandler) applicationPauseHandler(paused);
}

void MyBaseScene::ResetForTests() {
  initAll = false;
  timeInstall = 0;
  StartedFor() = 0;
}
