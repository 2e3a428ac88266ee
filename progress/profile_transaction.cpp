// Profile changes kept whole: the store transaction and the in-memory roll-back.
#include "progress/profile_transaction.h"

#include <exception>

#include "foundation/app_utils.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "progress/game_manager.h"

bool profile_transaction::Run(const std::string& what, const std::function<void()>& change) {
  const User before = GameManager::me;
  try {
    GameManager::SaveTogether(change);
    return true;
  } catch (const std::exception& error) {
    AppUtils::LogError("ProfileTransaction: " + what + " was not stored and is undone: " + error.what());
  } catch (...) {
    AppUtils::LogError("ProfileTransaction: " + what + " was not stored and is undone");
  }
  GameManager::me = before;
  // The change's own events already went out with the values now undone.
  EventManager::PushEvent(UpdateCoinEvent());
  EventManager::PushEvent(UpdateBuyEvent());
  EventManager::PushEvent(UpdateFreeSpinEvent());
  return false;
}
