// GameScene counters: coins and leaves go straight into the profile; score,
// stars, kills, broken bricks and bullets live in the attempt. Each change is
// pushed to the HUD (when the scene has one), which pulses the counter.
#include <algorithm>

#include "engine/core/data_error.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/game_scene.h"
#include "game/hud/game_hud.h"
#include "game/player/player.h"
#include "game/skills/swim_bubble.h"
#include "level/collectibles/score_up.h"
#include "level/collectibles/star.h"
#include "level/object_pool.h"
#include "progress/game_manager.h"
#include "ui/widgets/base_button.h"

// The profile is changed first, so the HUD shows the new total rather than the change. The fire
// button is refreshed too, because the paid shot depends on the coins held: with coinFire at 30,
// dropping from 30 to 29 coins disables it.
void GameScene::UpdateCoin(int change, const std::string& itemId) {
  GameManager::me.UpdateCoin(change, itemId);
  if (hud) hud->ShowCoin(GameManager::me.coin, true);
  UpdateDisplayButtonFire();
}

// `leaf` counts this attempt's changes, while the HUD shows the profile's total.
void GameScene::UpdateLeaf(int change, bool /*light*/) {
  leaf += change;
  GameManager::me.UpdateLeaf(change);
  if (hud) hud->ShowLeaf(GameManager::me.leaf, true);
}

void GameScene::UpdateScore(int change) {
  // A penalty cannot push the score below zero: 100 with a change of -250 gives 0, not -150.
  score = std::max(0, score + change);
  if (hud) hud->ShowScore(score, true);
}

void GameScene::UpdateScoreAndAddScoreUp(int amount, eng::Vec3 position) {
  // The floating number is optional; without a pool or a free popup the points still count.
  if (ObjectPool* pools = ObjectPool::INSTANCE.get())
    if (ScoreUp* popup = pools->GetScoreUp(position)) popup->ShowUp(amount, position);
  UpdateScore(amount);
}

void GameScene::KillOneEnemy(bool countsForStar) {
  ++numKilledEnemy;
  if (countsForStar) ++numKilledStarEnemy;
}

bool GameScene::IsCollectedStar(int starId) const {
  return std::find(listCollectedStarId.begin(), listCollectedStarId.end(), starId) != listCollectedStarId.end();
}

// CalcNumStar is the length of this list, so a repeated id must be refused here or one star would
// count twice.
bool GameScene::CollectedStar(int starId) {
  if (IsCollectedStar(starId)) return false;
  listCollectedStarId.push_back(starId);
  if (hud) hud->ShowStars(CalcNumStar());
  return true;
}

// The id is only checked here, not recorded; CollectedStar records it, so a freed star does not
// count yet.
void GameScene::AddStar(int starId, eng::Vec3 position) {
  if (IsCollectedStar(starId)) return;
  // Without a hero the star hangs under the level object instead.
  eng::GameObject* parent = player ? player->gameObject().parent() : obLevel.get();
  eng::GameObject* copy = nullptr;
  try {
    copy = gameObject().scene()->Instantiate(starPrefab, parent);
  } catch (const eng::DataError& e) {
    eng::LogError(std::string("GameScene: no star to free: ") + e.what());
    return;
  }
  copy->SetPosition(position);
  if (auto* star = copy->GetBehaviour<Star>()) {
    star->id = starId;
    star->Jump();
  } else {
    eng::LogError("GameScene: the star template " + starPrefab + " has no Star");
  }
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

// Without bullets, firing stays possible as long as the coins cover coinFire, so the hero's
// isBullet follows the purse. With bullets it is simply on. Run this after each change of
// numBullet or of the coins.
void GameScene::UpdateDisplayButtonFire() {
  const bool canPayFire = GameManager::me.coin >= coinFire;
  // The fire buttons swap only when the scene has the paid one.
  const bool swapButtons = btnFireForCoin != nullptr;
  if (numBullet <= 0) {
    if (player) player->powerUps.isBullet = canPayFire;
    if (swapButtons) {
      if (btnFire) btnFire->gameObject().SetActive(false);
      btnFireForCoin->gameObject().SetActive(true);
      btnFireForCoin->SetEnable(canPayFire);
    }
    if (hud) hud->ShowBullets(0, false);
    return;
  }
  if (player) player->powerUps.isBullet = true;
  if (swapButtons) {
    if (btnFire) btnFire->gameObject().SetActive(true);
    btnFireForCoin->gameObject().SetActive(false);
  }
  if (numBullet != oldNumBullet) {
    oldNumBullet = numBullet;
    if (hud) hud->ShowBullets(numBullet, true);
  }
}

void GameScene::StartSwimBubble(eng::GameObject& bubble) {
  if (auto* b = bubble.GetBehaviour<SwimBubble>()) b->Run();
}

void GameScene::UpdateBossBlood(int total, int current) {
  if (hud) hud->ShowBossBlood(total, current);
  // This only ever shows the bar: 5 of 5 leaves it as it is, 4 of 5 turns it on.
  // RevivePlayerAtMileStone hides it again.
  if (current < total && viewBossBlood) viewBossBlood->SetActive(true);
}
