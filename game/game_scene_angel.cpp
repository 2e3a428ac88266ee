// GameScene angel offer: once per attempt, a little after the hero has set
// off, an angel waits at a milestone ahead of him with a gift behind a
// rewarded video. The offer is pointless while no video could be shown, so
// it waits silently until one can (and never comes on the first level).
#include "engine/core/game_object.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "game/session_dialogs.h"
#include "level/level.h"
#include "level/milestone.h"

namespace {
/// The hero must have run this far from the start before an angel shows (units).
constexpr float kAngelAfterRun = 10;
/// Then this long must pass (s).
constexpr float kAngelDelay = 2;
/// The angel waits at a milestone at least this far ahead of the hero (units).
constexpr float kAngelAhead = 15;
}  // namespace

void GameScene::CheckAddAngel(float dt) {
  if (state != GameState::PLAY || level == 1 || addedAngel || !player) return;
  if (!SessionDialogs::current || !SessionDialogs::current->CanShowRewardedVideo()) return;
  const float px = player->gameObject().position().x;
  if (px - startPlayerPosX <= kAngelAfterRun) return;
  timeToAddAngle += dt;
  if (timeToAddAngle <= kAngelDelay || !levelController) return;
  for (const eng::ObjectHandle& h : levelController->listMileStone) {
    eng::GameObject* o = h.get();
    if (!o || o->position().x <= px + kAngelAhead) continue;
    const MileStone* mileStone = o->GetBehaviour<MileStone>();
    if (!mileStone || !mileStone->angel) continue;
    mileStone->angel->SetActive(true);
    addedAngel = true;
    return;
  }
}
