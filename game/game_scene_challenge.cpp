// GameScene: the levels that are not on the map. A challenge attempt. The home scene selects the challenge the
// server named; its level is joined from the pieces of the challenge bundle,
// then played like any level, and half a second after it is built its stars
// go to enemies (killing them frees the stars).
#include <algorithm>
#include <string>
#include <vector>

#include "content/bundle_on_demand.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "enemies/enemy.h"
#include "game/challenge/challenge_level.h"
#include "game/daily_quest_level.h"
#include "game/game_scene.h"
#include "game/scene_links.h"
#include "online/messages/wire_records.h"
#include "progress/game_manager.h"

namespace {

/// Seconds between building a challenge level and giving its stars.
constexpr float kStarsDelaySeconds = 0.5f;
/// Star ids of a challenge: one per star index, so that each counts once.
constexpr int kFirstChallengeStarId = 5000;

}  // namespace

void GameScene::BuildChallengeLevel() {
  const std::shared_ptr<ChallengeInfo> info = GameManager::playingChallengeInfo;
  // Not started from home (a tool, a test): the attempt stays on its loading view.
  if (!info) return;
  std::string error;
  std::optional<std::string> text;
  const std::string bundle = bundle_on_demand::ChallengeBundle(info->assetbundlePath);
  if (!bundle_on_demand::Loaded(bundle)) error = "its bundle " + bundle + " is not loaded";
  else text = challenge_level::Join(challenge_level::FromBundle(bundle, info->levelType, info->paths), level, error);
  eng::GameObject* built = nullptr;
  if (text) {
    try {
      built = gameObject().scene()->InstantiateFromText("Challenge" + std::to_string(level), *text);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!built) {
    eng::LogError("GameScene: challenge " + std::to_string(level) + " cannot be built: " + error);
    SceneLinks::OpenHome();
    return;
  }
  obLevel = built;
  LevelLoadCompleted();
  challengeStarsRoutine_ = StartRoutine(GiveChallengeStarsRoutine());
}

eng::Routine GameScene::GiveChallengeStarsRoutine() {
  co_await eng::WaitSeconds(kStarsDelaySeconds);
  const std::shared_ptr<ChallengeInfo> info = GameManager::playingChallengeInfo;
  if (!obLevel || !info) co_return;
  std::vector<Enemy*> enemies;
  obLevel->GetBehavioursInChildren(enemies);
  std::stable_sort(enemies.begin(), enemies.end(), [](const Enemy* a, const Enemy* b) { return a->id < b->id; });
  std::vector<bool> eligible;
  for (const Enemy* e : enemies) eligible.push_back(!e->died && !e->hasStar && e->challengeAddStarAble);
  const std::vector<size_t> carriers = challenge_level::StarCarriers(info->stars, eligible);
  for (size_t k = 0; k < carriers.size(); ++k) enemies[carriers[k]]->CarryStar(kFirstChallengeStarId + static_cast<int>(k));
}

void GameScene::BuildDailyQuestLevel() {
  const std::optional<std::string> text = daily_quest::Template(level);
  eng::GameObject* built = nullptr;
  std::string error = "its bundle does not hold it";
  if (text) {
    try {
      built = gameObject().scene()->InstantiateFromText("DailyQuest" + std::to_string(level), *text);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!built) {
    eng::LogError("GameScene: daily quest " + std::to_string(level) + " cannot be built: " + error);
    SceneLinks::OpenHome();
    return;
  }
  obLevel = built;
  LevelLoadCompleted();
}
