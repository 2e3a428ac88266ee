/*
 * Holds the chosen daily quest in one file-wide number and reads the quest templates from their
 * bundle.
 */
#include "game/daily_quest_level.h"

#include "content/asset_bundle_manager.h"
#include "content/bundle_on_demand.h"
#include "foundation/constant.h"
#include "progress/game_manager.h"

namespace daily_quest {
namespace {
int selected = 0;
}  // namespace

std::optional<std::string> Template(int level) {
  return AssetBundleManager::GetAsset(bundle_on_demand::kDailyQuestBundle, "DailyQuest" + std::to_string(level));
}

void Select(int level) {
  selected = level;
  // GameScene::RestartGame takes its quest branch on mode NON together with a nonzero selection,
  // so both are set here.
  GameManager::selectedMode = Constant::Mode::NON;
  GameManager::selectedLevel = level;
}

int Selected() { return selected; }

void Clear() { selected = 0; }

}  // namespace daily_quest
