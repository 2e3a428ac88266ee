// The free-spin timer: counting, paying out and remembering the time left.
#include "ui/rewards/game_system.h"

#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "foundation/pref_keys.h"
#include "progress/game_manager.h"

namespace {

float FullPeriod() { return RemoteAppConfig::CONFIG.wheelConfig.timeToNextFreeSpin; }

}  // namespace

GAME_DEFINE_BEHAVIOUR(GameSystem)

void GameSystem::Init() {
  StartRoutine(StoreTimeLeft());
  RunNextFreeSpin();
}

void GameSystem::RunNextFreeSpin() {
  runNextFreeSpin = true;
  eng::Prefs& store = engine().prefs();
  const float stored = store.GetFloat(pref_keys::kTimeToNextSpin, 0);
  if (stored > 0) {
    // A stored value longer than a period came from a longer configured period
    // or was edited: never wait longer than one period now.
    timeToNextFreeSpin = stored > FullPeriod() ? FullPeriod() : stored;
    store.SetFloat(pref_keys::kTimeToNextSpin, 0);
  } else {
    timeToNextFreeSpin = FullPeriod();
  }
}

void GameSystem::Update() {
  if (!runNextFreeSpin) return;
  timeToNextFreeSpin -= engine().clock().deltaTime();
  if (timeToNextFreeSpin >= 0) return;
  runNextFreeSpin = false;
  timeToNextFreeSpin = 0;
  GameManager::me.UpdateFreeSpin(1);
  engine().prefs().SetFloat(pref_keys::kTimeToNextSpin, FullPeriod());
}

eng::Routine GameSystem::StoreTimeLeft() {
  for (;;) {
    co_await eng::WaitSeconds(kStoreEverySeconds);
    if (runNextFreeSpin) Store();
  }
}

void GameSystem::Store() const {
  try {
    engine().prefs().SetFloat(pref_keys::kTimeToNextSpin, timeToNextFreeSpin);
  } catch (const std::exception& error) {
    AppUtils::LogError(std::string("GameSystem: cannot store the time to the next free spin: ") + error.what());
  }
}

void GameSystem::OnSingletonDestroy() {
  if (runNextFreeSpin) Store();
}
