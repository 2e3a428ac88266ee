// GameScene: how an attempt ends or goes on. The death and its handling (a
// free revive at the last milestone on the first levels, else where the
// revive or game-over dialog), the revive, the game over, the flag
// finish with the stored result, the win sequence, the next level and the
// warp to another level.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/app_utils.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "game/scene_links.h"
#include "game/session_dialogs.h"
#include "progress/cs_log_event.h"
#include "services/analytics/remote_service_manager.h"
#include "level/level.h"
#include "progress/game_manager.h"

namespace {

/// The dead hero falls this long before a revive or the game over (s).
constexpr float kDeathHandlingDelay = 2;
/// The flag's points pop up at this offset from the flag (units).
const eng::Vec3 kFlagScoreOffset{1.5f, -2, 0};
/// Win sequence: effects, then the fanfare and zoom, then the walk, then the dialog (s).
constexpr float kWinFanfareDelay = 1;
constexpr float kWinZoomSeconds = 3;
constexpr float kWinDialogDelay = 1;

}  // namespace

void GameScene::PlayerDie(bool isTimeout) {
  // Leaving PLAY at once makes a second hit or a time-out during the fall do nothing, so one death
  // is counted and handled once.
  if (state != GameState::PLAY) return;
  SetState(GameState::GAME_OVER);
  ++numDeath;
  if (player) {
    player->PlayerDie();
    // Kept for the log and for the dialogs, which open after the hero has fallen on from here.
    playerDiePos = player->gameObject().position();
  }
  // Two death routines running together could each revive the hero or open a dialog.
  StopRoutine(deathRoutine_);
  deathRoutine_ = StartRoutine(DeathRoutine(isTimeout));
  const int x = static_cast<int>(playerDiePos.x);
  // The distance from the start is cut to a whole number and then divided as integers, giving
  // stretches of 10 units: 47.9 becomes 47, then "path_4".
  const std::string place = "path_" + std::to_string(static_cast<int>(playerDiePos.x - playerStartPos.x) / 10);
  SendMessage(CSLogEvent::PlayerDie(level, x));
  RemoteServiceManager::LogLevelFail(level, static_cast<int>(timePlay), replayPassedLevel, place);
  AppUtils::Log("GameScene: player died on level " + std::to_string(level) + " at x " + std::to_string(x) +
                ", place " + place);
}

// After the fall there are three ways on: game over when no revive is possible, a dialog above
// maxLevelFreeRevive, or an immediate free revive. With the limit at 3, level 3 revives at once
// and level 4 asks.
eng::Routine GameScene::DeathRoutine(bool isTimeout) {
  // Remembered because the revive dialog answers much later, and a cancel there must still open
  // the right kind of game over.
  deathByTimeout_ = isTimeout;
  co_await eng::WaitSeconds(kDeathHandlingDelay);
  if (!CheckCanRevive()) {
    ShowDialogGameOver(isTimeout);
  } else if (level > maxLevelFreeRevive) {
    RequestDialog("Revive");
    if (SessionDialogs::current)
      dialogView_ = SessionDialogs::current->ShowRevive(playerDiePos.x,
                                                       [this](std::optional<int> c) { OnReviveDialogResult(c); });
  } else {
    RevivePlayerAtMileStone();
  }
}

// Only answers the question and spends nothing. A milestone for the hero's present position is
// required in every case; after that a low level, a heart or an available video is enough. On
// level 5 with no hearts and no video the answer is false.
bool GameScene::CheckCanRevive() {
  if (!levelController || !player) return false;
  if (!levelController->GetLastMileStone(player->gameObject().position())) return false;
  return GameManager::selectedLevel <= maxLevelFreeRevive || GameManager::me.heart > 0 ||
         (SessionDialogs::current && SessionDialogs::current->CanShowRewardedVideo());
}

// Places the hero but leaves the state at GAME_OVER; play counts again only when ReviveGame sets
// PLAY. Without a hero, a level record or a milestone it changes nothing.
void GameScene::RevivePlayerAtMileStone() {
  if (!player || !levelController) return;
  eng::GameObject* mile = levelController->GetLastMileStone(player->gameObject().position());
  if (!mile) return;
  player->InReviveMode(mile->position());
  SceneLinks::ReleaseCamera(gameCamera);
  // The arena trigger is switched on again so that the hero can enter the boss fight anew, and the
  // blood bar stays hidden until UpdateBossBlood next reports a loss.
  if (viewBoss) viewBoss->SetActive(true);
  if (viewBossBlood) viewBossBlood->SetActive(false);
}

// Returning to PLAY is what lets PlayerDie and PlayerInFlag act again. Score, stars and numDeath
// are left alone, since the same attempt goes on.
void GameScene::ReviveGame() {
  if (player) player->Revive();
  SetState(GameState::PLAY);
  SendMessage(CSLogEvent::LevelRevive(level, sessionId));
}

void GameScene::ShowDialogGameOver(bool isTimeout) {
  StopGameMusic();
  PlayGameSound("GAMEOVER");
  // NextLevel uses these flags to carry the hero's powers into the following level; a lost attempt
  // carries none.
  GameManager::isBig = GameManager::isBullet = GameManager::isStar = false;
  GameManager::me.UpdateGameParam(numKilledEnemy, numBreakedBrick, numCollectedCoin);
  GameManager::me.SaveBullet(numBullet);
  gameOverShown = true;
  RequestDialog(isTimeout ? "GameOverTimeout" : "GameOver");
  if (SessionDialogs::current)
    dialogView_ = SessionDialogs::current->ShowGameOver(
        isTimeout, playerDiePos.x, [this](std::optional<int> c) { OnGameOverDialogResult(c); });
}

// A dialog closed without an answer leaves the hero dead and the state at GAME_OVER.
void GameScene::OnReviveDialogResult(std::optional<int> code) {
  if (!code) return;
  switch (static_cast<ReviveAnswer>(*code)) {
    case ReviveAnswer::ACTION_REVIVE_COMPLETE: RevivePlayerAtMileStone(); break;
    case ReviveAnswer::ACTION_CANCEL: ShowDialogGameOver(deathByTimeout_); break;
  }
}

void GameScene::OnGameOverDialogResult(std::optional<int> code) {
  if (!code) return;
  switch (static_cast<GameOverAnswer>(*code)) {
    // The restart is handed over as an action because it must wait until the iris has closed on
    // the dialog.
    case GameOverAnswer::ACTION_RESTART: ZoomInCircleToAction([this] { RestartGame(); }, dialogView_.get()); break;
    case GameOverAnswer::ACTION_REVIVE_COMPLETE:
      // A video revive on a level without milestones has nowhere to go: the
      // dialog stays as it is.
      gameOverShown = false;
      RevivePlayerAtMileStone();
      break;
    case GameOverAnswer::ACTION_BACK: ZoomInCircleToAction([this] { BackToSelectLevel(); }, dialogView_.get()); break;
  }
}

void GameScene::OnLevelCompleteDialogResult(std::optional<int> code) {
  if (!code) return;
  // The iris closes on the level-complete dialog, which may have opened after a rating prompt.
  if (SessionDialogs::current)
    if (eng::GameObject* shown = SessionDialogs::current->WinDialogObject()) dialogView_ = shown;
  switch (static_cast<LevelCompleteAnswer>(*code)) {
    case LevelCompleteAnswer::ACTION_RESTART:
      ZoomInCircleToAction([this] { RestartGame(); }, dialogView_.get());
      break;
    case LevelCompleteAnswer::ACTION_SELECT_LEVEL:
      ZoomInCircleToAction([this] { BackToSelectLevel(); }, dialogView_.get());
      break;
    case LevelCompleteAnswer::ACTION_NEXT_LEVEL: ZoomInCircleToAction([this] { NextLevel(); }, dialogView_.get()); break;
  }
}

void GameScene::PlayerInFlag(int flagScore) {
  // Touching the flag again, or reaching it while dying, gives nothing: only the first touch in
  // PLAY passes, and the next line ends PLAY.
  if (state != GameState::PLAY) return;
  SetState(GameState::WIN);
  const eng::GameObject* f = FlagObject();
  // The flag's points must be added before UpdateParamCompleteLevel stores the score. A flag at
  // (100, 5) shows them at (101.5, 3); without a flag the offset is taken from the origin.
  UpdateScoreAndAddScoreUp(flagScore, (f ? f->position() : eng::Vec3{}) + kFlagScoreOffset);
  if (player) player->PlayerInFlag();
  UpdateParamCompleteLevel();
}

// Stores the result under the current `level`, so it must run before `level` changes. The flag
// finish and the warp to another level both come through here.
void GameScene::UpdateParamCompleteLevel() {
  const Constant::Mode mode = GameManager::selectedMode;
  // A won level is stored whole: unlock, stars, best score and profile.
  GameManager::SaveTogether([&] {
    GameManager::UnlockNextLevel(mode, level);
    GameManager::SetLevelPlayerAreHere(level + 1, mode);
    GameManager::me.UpdateCoin(0, "EatCoinInGame");
    GameManager::me.SaveBullet(numBullet);
    GameManager::UpdateNumStar(level, CalcNumStar());
    // Read before UpdateScore can replace it; ShowWinDialog passes this older value on beside the
    // one read afterwards.
    oldHighScore = GameManager::GetHighScore(level);
    GameManager::UpdateScore(level, score);
  });
  AppUtils::Log("GameScene: level " + std::to_string(level) + " complete in " + std::to_string(timePlay) + " s");
  RemoteServiceManager::LogLevelComplete(level, static_cast<int>(timePlay), replayPassedLevel);
  SendMessage(CSLogEvent::LevelComplete(level, sessionId, static_cast<int>(timePlay)));
  GameManager::me.UpdateGameParam(numKilledEnemy, numBreakedBrick, numCollectedCoin);
  GameManager::me.UpdateStar();
}

void GameScene::CameraZoomInWin() {
  if (player) {
    // The effects burst from the screen's two edges, level with the hero.
    const eng::Vec3 at = player->gameObject().position();
    const float halfWidth = SceneLinks::CameraWidth(engine(), gameCamera) / 2;
    // With a camera 20 units wide and the hero at x 50, the effects play at x 40 and 60, one unit
    // below his position. Each keeps its own depth, and a missing one is skipped.
    for (auto [fx, side] : {std::pair{fxWinLeft, -1.f}, std::pair{fxWinRight, 1.f}}) {
      if (!fx) continue;
      fx->SetPosition({at.x + side * halfWidth, at.y - 1, fx->position().z});
      SceneLinks::PlayEffect(fx);
    }
  }
  StopRoutine(winRoutine_);
  winRoutine_ = StartRoutine(WinRoutine());
}

// The waits add up to 5 seconds from CameraZoomInWin to the dialog. The hero is tested anew after
// each wait that precedes his use, because his handle turns null if the level's objects go
// meanwhile.
eng::Routine GameScene::WinRoutine() {
  co_await eng::WaitSeconds(kWinFanfareDelay);
  PlayGameSound("FANFARE");
  if (player) SceneLinks::FixCamera(gameCamera, player->gameObject().position());
  SceneLinks::ZoomCamera(gameCamera, true);
  co_await eng::WaitSeconds(kWinZoomSeconds);
  // The zoom is released before the hero sets off for the castle.
  SceneLinks::ZoomCamera(gameCamera, false);
  if (player) player->MoveToCastle();
  co_await eng::WaitSeconds(kWinDialogDelay);
  ShowWinDialog();
}

// The result was already stored when the flag was reached, so this only reads it and shows it.
void GameScene::ShowWinDialog() {
  StopGameMusic();
  PlayGameSound("GAMEWIN");
  winDialogShown = true;
  LevelCompleteInputs in;
  in.score = score;
  in.oldHighScore = oldHighScore;
  in.highScore = GameManager::GetHighScore(level);
  in.numStar = CalcNumStar();
  in.collectedCoin = numCollectedCoin;
  RequestDialog("LevelComplete");
  if (SessionDialogs::current)
    dialogView_ = SessionDialogs::current->ShowWin(in, [this](std::optional<int> c) { OnLevelCompleteDialogResult(c); });
}

void GameScene::NextLevel() {
  // After the last level there is nothing to start, so the player returns to the map.
  if (level == GameManager::GetMaxLevel()) {
    BackToSelectLevel();
    return;
  }
  // The powers are read from the hero before RestartGame, which removes him with the level's
  // objects. Star power is never carried over.
  GameManager::isBig = player && player->powerUps.isBig;
  GameManager::isBullet = player && player->powerUps.isBullet;
  GameManager::isStar = false;
  GameManager::selectedLevel = level + 1;
  // Both numbers move together: RestartGame plays `level`, while CheckCanRevive looks at
  // selectedLevel.
  level = GameManager::selectedLevel;
  RestartGame();
}

// Counts the level being left as won, although the flag was not touched and the state never
// becomes WIN, and then starts the target without a dialog or iris.
void GameScene::CompleteThisLevelAndPlayNewLevel(int targetLevel) {
  GameManager::isBig = player && player->powerUps.isBig;
  GameManager::isBullet = player && player->powerUps.isBullet;
  GameManager::isStar = false;
  // Must come before `level` is overwritten: on a warp from level 3 to 7 the stars and score
  // belong to 3.
  UpdateParamCompleteLevel();
  GameManager::selectedLevel = targetLevel;
  level = targetLevel;
  RestartGame();
}
