// GameScene: the move-down control and the warps that pipes ask for.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "foundation/app_utils.h"
#include "game/game_scene.h"
#include "game/session_dialogs.h"
#include "progress/game_manager.h"
#include "ui/widgets/base_button.h"

void GameScene::ShowMoveDownButton(bool show) {
  if (btnMoveDown) btnMoveDown->gameObject().SetActive(show);
}

bool GameScene::MoveDownPressed() const {
  // The key bindings give the gamepad's down to the same key.
  if (engine().input().Pressed(eng::Key::Down)) return true;
  return btnMoveDown && btnMoveDown->gameObject().activeInHierarchy() && btnMoveDown->GetKeyDown();
}

std::string GameScene::LevelText(int level) const { return GameManager::GetTextWorld(level); }

void GameScene::WarpToLevel(int target) {
  GameManager::UnlockNextLevel(GameManager::selectedMode, target - 1);
  CompleteThisLevelAndPlayNewLevel(target);
}

void GameScene::ShowLevelMissing(int target) {
  AppUtils::Log("GameScene: no_world_found for the warp to level " + std::to_string(target));
  if (SessionDialogs::current) SessionDialogs::current->ToastTerm("no_world_found");
}
