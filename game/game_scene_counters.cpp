// GameScene counters: coins and leaves go straight into the profile; score,
// stars, kills, broken bricks and bullets live in the attempt. The HUD views
// that show them come with the HUD.
#include <algorithm>

#include "game/game_scene.h"
#include "game/player/player.h"
#include "progress/game_manager.h"

void GameScene::UpdateCoin(int change, const std::string& itemId) {
  GameManager::me.UpdateCoin(change, itemId);
  UpdateDisplayButtonFire();
}

void GameScene::UpdateLeaf(int change, bool light) {
  leaf += change;
  GameManager::me.UpdateLeaf(change);
}

void GameScene::UpdateScore(int change) { score = std::max(0, score + change); }

void GameScene::UpdateScoreAndAddScoreUp(int amount, eng::Vec3 position) { UpdateScore(amount); }

void GameScene::KillOneEnemy(bool countsForStar) {
  ++numKilledEnemy;
  if (countsForStar) ++numKilledStarEnemy;
}

bool GameScene::IsCollectedStar(int starId) const {
  return std::find(listCollectedStarId.begin(), listCollectedStarId.end(), starId) != listCollectedStarId.end();
}

bool GameScene::CollectedStar(int starId) {
  if (IsCollectedStar(starId)) return false;
  listCollectedStarId.push_back(starId);
  return true;
}

void GameScene::UpdateBullet(int change) {
  numBullet += change;
  UpdateDisplayButtonFire();
}

bool GameScene::UseBullet() {
  if (numBullet <= 0) return false;
  --numBullet;
  UpdateDisplayButtonFire();
  return true;
}

void GameScene::UpdateDisplayButtonFire() {
  const bool canPayFire = GameManager::me.coin >= coinFire;
  if (player) player->isBullet = numBullet > 0 || canPayFire;
  if (numBullet > 0) oldNumBullet = numBullet;
}
