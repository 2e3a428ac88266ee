// MyBaseScene: the base of every scene controller (the splash, the home, the
// level-select map and the level session). The first controller created in a
// run starts the game's services once, in the order they depend on each
// other; later controllers find them running. A service that fails to start
// is logged and the next one still starts, so a broken configuration cache
// never keeps the player from the stored progress.
//
// The services themselves live in folders above this one, so the executable
// installs the ordered list (SetServices) before the first scene loads;
// without a list only the base steps run (tests of single scenes).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/base_behaviour.h"

class MyBaseScene : public BaseBehaviour {
  GAME_BEHAVIOUR(MyBaseScene, BaseBehaviour)

 public:
  /// One service of the start-up: its name for the log, and how it starts.
  struct Service {
    std::string name;
    std::function<void()> start;
  };

  /// Set once the start-up ran in this run of the engine; never cleared.
  static inline bool initAll = false;
  /// Seconds since 1970-01-01 UTC of the first start, as read at start-up.
  static inline int timeInstall = 0;

  /// The services InitGame starts, in order (the executable's list), for
  /// the running engine only.
  static void SetServices(std::vector<Service> services);
  /// The names of the installed services, in order.
  static std::vector<std::string> ServiceNames();
  /// The one-time start-up: the install time, the first version, then every
  /// service in order. Later calls in the same engine run do nothing.
  static void InitGame();
  /// Told when the application goes to the background or comes back; the ads
  /// part installs its handler (nothing until then).
  static inline std::function<void(bool paused)> applicationPauseHandler;
  /// Forwards a pause or resume of the application to the installed handler.
  static void OnApplicationPause(bool paused);

  /// Back to "not started" (tests).
  static void ResetForTests();

 protected:
  /// Derived controllers call this first from their own OnCreate.
  void OnCreate() override { InitGame(); }
};
