// GameScene: the controller of one level attempt. There is one per game
// scene; it registers itself as GameManager::game, through which every world
// object, enemy and dialog reaches the session. It loads the selected level,
// runs the map generator, spawns the hero, plays the ready sequence and then
// owns the session state that every other behaviour consults each frame. It
// also keeps the attempt's counters (coins, score, stars, kills, bullets),
// the gravity and speed limits the hero and the enemies share, pause and
// resume, the iris transition, the boss arena and the finish.
//
// Split by concern:
//   game_scene.cpp        creation, restart, level load, ready sequence, tick, pause
//   game_scene_end.cpp    death, revive, game over, flag finish, win, next level
//   game_scene_counters.cpp  coins, score, stars, kills, bullets, boss blood (and their HUD)
//   game_scene_angel.cpp  the angel offer at a milestone ahead
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "foundation/my_base_scene.h"
#include "game/game_state.h"
#include "game/level_pictures.h"
#include "level/level_session.h"
#include "level/pipes/pipe_session.h"

class Player;
class Level;
class Flag;
class GameCamera;
class ViewCircleZoom;
class BaseButton;
class GameHud;
class UseSkillItem;
class PoolingManager;
namespace eng {
class UiText;
}
template <class T>
class HandlerList;
struct UpdateBuyEvent;

class GameScene : public MyBaseScene, public LevelSession, public PipeSession {
  GAME_BEHAVIOUR(GameScene, MyBaseScene)

 public:
  static void DescribeFields(eng::FieldList<GameScene>& f);
  static void DescribeHandlers(HandlerList<GameScene>& h);

  // --- session --------------------------------------------------------------------
  /// The first restart sets READY. The session changes it only through
  /// SetState (tests set it directly to stage a situation).
  GameState state = GameState::PLAY;
  bool useBuyHiddenBlock = false;
  int level = 1;                      ///< 1-based level number being played
  // The level's objects go with every restart (and a test may remove them at
  // any time), so they are held by handles that turn null when they do.
  eng::Handle<Level> levelController; ///< the level record of the spawned level
  eng::ObjectHandle obLevel;
  eng::Handle<Player> player;
  eng::Handle<Flag> flag;             ///< set by the flag or the map generator
  float startPlayerPosX = 0;
  float timePlay = 0;                 ///< seconds spent in PLAY this attempt
  bool replayPassedLevel = false;
  eng::Vec3 playerStartPos{};
  eng::Vec3 playerDiePos{};
  std::string sessionId;
  bool hasBoss = false;               ///< set by the map generator
  eng::ObjectHandle viewBoss;         ///< the boss arena trigger in the level
  int currentParalaxBgIndex = 0;
  int oldHighScore = 0;

  // --- tuning (scene data may override) -----------------------------------------------
  float gravity = -80;           ///< on land, units/s^2
  float gravityClingWall = -8;   ///< sliding down a cling wall, units/s^2
  float gravityTouchJump = -80;  ///< while the jump button is held after a jump
  float gravitySea = -8;         ///< in water
  float minVelocityY = -15;      ///< lowest vertical speed on land, units/s
  float minVelocityYSwin = -5;   ///< lowest vertical speed in water, units/s
  float timeMax = 200;           ///< seconds on the level timer
  float ratioToHideViewTimer = 1.4f;

  // --- counters --------------------------------------------------------------------------
  int score = 0;
  int leaf = 0;
  int numKilledEnemy = 0;
  int numKilledStarEnemy = 0;
  int numCollectedCoin = 0;
  int numBreakedBrick = 0;
  std::vector<int> listCollectedStarId;
  int numBullet = 0;
  int oldNumBullet = 0;
  float timeToAddAngle = 0;
  bool addedAngel = false;
  /// Deaths in this attempt (each PlayerDie accepted in PLAY).
  int numDeath = 0;

  // --- level timer -------------------------------------------------------------------------
  bool timerRunning = false;
  float timeRemain = 0;  ///< seconds left on the level timer

  // --- scene references (found by name when enabled; any may be missing) ----------------------
  // Raw pointers on purpose: these are objects of the game scene itself, which
  // owns them for its whole life and destroys them together with this
  // session; nothing removes them while the scene runs.
  GameCamera* gameCamera = nullptr;
  ViewCircleZoom* viewCircleZoom = nullptr;
  eng::GameObject* viewButton = nullptr;  ///< the on-screen button panel
  eng::GameObject* helpGame = nullptr;    ///< the tutorial view
  /// Covers the level from the restart until the iris opens on it.
  eng::GameObject* viewLoading = nullptr;
  eng::GameObject* viewBossBlood = nullptr;
  /// The HUD's timer panel, hidden on screens narrower than ratioToHideViewTimer.
  eng::GameObject* viewTimer = nullptr;
  /// The two win effects, played at the screen's edges when the hero lands after the flag.
  eng::GameObject* fxWinLeft = nullptr;
  eng::GameObject* fxWinRight = nullptr;
  // The texts the restart fills in (any may be missing from the scene).
  eng::UiText* textWorldName = nullptr;
  eng::UiText* textLevelName = nullptr;  ///< "Level  12"
  eng::UiText* textLevelTitle = nullptr; ///< "Level", or "Challenge" in challenge mode
  eng::UiText* textLevelNumber = nullptr;
  eng::UiText* textFirePrice = nullptr;  ///< "-30" on the fire-for-coins button
  /// The HUD that shows the counters; it links itself at its creation (a
  /// handle: it is a behaviour of its own that may go before the session).
  eng::Handle<GameHud> hud;
  std::vector<eng::GameObject*> listBgParalax;
  /// The scene's free lists of swim bubbles and the like.
  PoolingManager* poolingManager = nullptr;
  BaseButton* btnPause = nullptr;
  BaseButton* btnMoveRight = nullptr;
  BaseButton* btnMoveLeft = nullptr;
  BaseButton* btnMoveDown = nullptr;
  BaseButton* btnJump = nullptr;
  BaseButton* btnFire = nullptr;
  BaseButton* btnFireForCoin = nullptr;
  BaseButton* btnShop = nullptr;
  BaseButton* btnUsePower = nullptr;
  BaseButton* btnUseBullet = nullptr;
  /// The stored-item buttons on btnUsePower and btnUseBullet.
  UseSkillItem* useSkillItemPower = nullptr;
  UseSkillItem* useSkillItemBullet = nullptr;

  // --- operations ------------------------------------------------------------------------------
  /// Starts a new attempt of `level`.
  virtual void RestartGame();
  void PauseGame() override;
  void ResumeGame() override;
  /// A level object's sound, by its number; a number that names no sound is
  /// logged and stays silent.
  void PlaySound(int soundId) override;
  // LevelSession: what the map generator hands over.
  void SetFlag(eng::GameObject* flagObject) override;
  void SetViewBoss(eng::GameObject* view) override { viewBoss = view; }
  void SetHasBoss(bool boss) override { hasBoss = boss; }
  // LevelSession: what hazards, water and the flag ask.
  bool LevelRunning() const override { return IsPlaying(); }
  bool InPlayState() const override { return state == GameState::PLAY; }
  bool Paused() const override { return state == GameState::PAUSE; }
  LevelHero* Hero() const override;
  float Gravity() const override { return gravity; }
  float GravitySea() const override { return gravitySea; }
  float MinVelocityY() const override { return minVelocityY; }
  float MinVelocityYSwim() const override { return minVelocityYSwin; }
  bool InReadyState() const override { return state == GameState::READY; }
  void CheckPlayerStateWhenResumeGame();
  /// Death handling; only acts in PLAY.
  void PlayerDie(bool isTimeout) override;
  void TimeOut() { PlayerDie(true); }
  bool CheckCanRevive();
  void ReviveGame();
  void ShowDialogGameOver(bool isTimeout);
  void PlayerInFlag(int flagScore) override;
  virtual void UpdateParamCompleteLevel();
  void CameraZoomInWin();
  virtual void NextLevel();
  void CompleteThisLevelAndPlayNewLevel(int targetLevel);
  void InViewBoss(eng::Vec3 position);
  void KillBoss(int bossId) override;
  // LevelSession: what the reward angel asks, through the dialogs.
  void ShowRewardedVideo(const std::string& placement, const std::string& description,
                         std::function<void(bool watched)> done) override;
  void ShowGetReward(int amount, int rewardType, const std::string& text) override;
  std::string Term(const std::string& term) const override;
  /// Changes `state` and performs the entry actions of the state entered;
  /// every change of the session state goes through here.
  void SetState(GameState next);
  /// Whether the level is running, so the world moves and acts: in PLAY, and
  /// also in GAME_OVER (the death fall and the revive jump play out in a live
  /// world) and WIN (the slide and the walk to the castle); not while the
  /// level loads or is generated, nor in a pause. What only the player's own
  /// play allows (a pause, a death, the flag) tests `state == GameState::PLAY`.
  bool IsPlaying() const {
    switch (state) {
      case GameState::PLAY:
      case GameState::GAME_OVER:
      case GameState::WIN: return true;
      case GameState::READY:
      case GameState::PAUSE:
      case GameState::GEN_MAP: return false;
    }
    return false;
  }
  void ChangeBgParalax(int index);
  /// The flag's object, or nullptr without a flag.
  eng::GameObject* FlagObject() const;
  /// Lets the flag's cloth continue on its own with the hero's vertical speed.
  void FlagFreeWaving(float vy);
  /// Closes the iris on `target`, waits 3 s, then runs `action`.
  void ZoomInCircleToAction(std::function<void()> action, eng::GameObject* target);
  /// Pause button, Escape or Menu: only in PLAY.
  void OnPauseClick();
  // The dialogs' answers (session_dialogs.h): each reads the code as its own
  // dialog's answer; none, or a code the dialog never gives, changes nothing.
  /// A PauseAnswer; every answer first hides the banner.
  void OnPauseDialogResult(std::optional<int> code);
  /// A ReviveAnswer.
  void OnReviveDialogResult(std::optional<int> code);
  /// A GameOverAnswer.
  void OnGameOverDialogResult(std::optional<int> code);
  /// A LevelCompleteAnswer.
  void OnLevelCompleteDialogResult(std::optional<int> code);
  /// Back to the level-select map (see SceneLinks::OpenLevelSelect).
  void BackToSelectLevel();
  /// Whether `levelNumber` can be played: a normal level (1 to MAX_LEVEL)
  /// with a template (or with a levelSource, which stands for every level).
  bool LevelAvailable(int levelNumber) const;
  /// Starts `levelNumber` afresh in this scene.
  void PlayLevel(int levelNumber);

  // --- PipeSession: what pipes ask (game_scene_pipes.cpp) ---------------------------
  void ShowMoveDownButton(bool show) override;
  bool MoveDownPressed() const override;
  std::string LevelText(int level) const override;
  bool LevelPlayable(int level) const override { return LevelAvailable(level); }
  void WarpToLevel(int level) override;
  void ShowLevelMissing(int level) override;

  // --- counters (game_scene_counters.cpp) ----------------------------------------------------------
  void UpdateCoin(int change, const std::string& itemId);
  void UpdateLeaf(int change, bool light);
  void UpdateScore(int change) override;
  /// The points with a floating number from the score pool at `position`.
  void UpdateScoreAndAddScoreUp(int amount, eng::Vec3 position) override;
  void CollectedCoin(int n) override { numCollectedCoin += n; }
  void BreakOneBrick() override { ++numBreakedBrick; }
  /// Counts a killed enemy; `countsForStar` is false for enemies marked ignoreStar.
  void KillOneEnemy(bool countsForStar) override;
  bool IsCollectedStar(int starId) const override;
  /// Adds a level star id once; returns whether it was new.
  bool CollectedStar(int starId) override;
  /// A star freed from a brick or an enemy: made from `starPrefab` beside the
  /// hero, it hops out, unless its id was already collected.
  void AddStar(int starId, eng::Vec3 position) override;
  /// The template of a star freed from a brick or an enemy.
  std::string starPrefab = "Prefabs/Level/LevelStar";
  const std::vector<int>& GetListStarCollectedId() const { return listCollectedStarId; }
  int CalcNumStar() const { return static_cast<int>(listCollectedStarId.size()); }
  void UpdateBullet(int change);
  bool UseBullet();
  bool HasBullet() const { return numBullet > 0; }
  void UpdateDisplayButtonFire();
  /// The boss's blood for the HUD bar; the bar shows once current < total.
  void UpdateBossBlood(int total, int current) override;
  void StartSwimBubble(eng::GameObject& bubble) override;
  /// The per-frame angel offer (game_scene_angel.cpp); acts only in PLAY.
  void CheckAddAngel(float dt);
  /// Coins the paid fire costs.
  int coinFire = 30;
  /// Bullets a bullet skill gives.
  int numBulletEatSkill = 5;
  /// Levels up to this number revive for free.
  int maxLevelFreeRevive = 3;

  // --- seams for later dialogs and tools ---------------------------------------------------------------
  /// Told whenever the session opens a dialog, by name: "Pause", "Revive",
  /// "GameOver", "GameOverTimeout", "LevelComplete" (run reports watch it).
  std::function<void(const std::string& dialog)> onDialogRequested;
  /// Where the level object comes from; unset, the built-in template of the
  /// level number. Tests and tools set it to build a fixture level.
  std::function<eng::GameObject*(GameScene&, int levelNumber)> levelSource;
  /// The game-over dialog opened (no revive): the attempt is lost.
  bool gameOverShown = false;
  /// The level-complete dialog opened.
  bool winDialogShown = false;
  /// Template path of the character prefab for an id ("Prefabs/Player/Player" + id).
  static std::string CharacterTemplatePath(int characterId);
  /// The level template path for `levelNumber` ("Prefabs/NES/Level" + n).
  static std::string LevelTemplatePath(int levelNumber);

  // --- engine hooks -----------------------------------------------------------------------------------
  void OnEnable() override;
  void Start() override;
  void Update() override;

 protected:
  void OnCreate() override;
  void OnDestroying() override;

 private:
  void FindSceneReferences();
  /// Shows or hides the timer panel for the screen's width / height.
  void FitTimerToScreen();
  /// The restart's texts: world and level names, level title and number, fire price.
  void ShowLevelTexts();
  /// A level that cannot be played: the "no_world_found" toast, then the level-select map.
  void NoWorldFound();
  void LevelLoadCompleted();
  /// Hands every picture this attempt can show to the sprite cache to make.
  void PrepareLevelPictures();
  /// Where the hero is spawned; nullptr when the level has no start mark.
  eng::GameObject* StartMark() const;
  eng::Routine ReadyRoutine();
  eng::Routine DeathRoutine(bool isTimeout);
  eng::Routine WinRoutine();
  eng::Routine IrisRoutine(std::function<void()> action);
  void RevivePlayerAtMileStone();
  void SpawnPlayer();
  void OnUpdateBuy(const UpdateBuyEvent& e);
  void RequestDialog(const std::string& name);
  void ShowWinDialog();
  /// Reveals the hidden blocks once play starts (they only listen while the level runs).
  void RevealHiddenBlocksWhenPlaying();
  eng::Routine RevealRoutine();
  /// A challenge attempt: its level joined from the challenge bundle's
  /// pieces; home again when it cannot be built.
  void BuildChallengeLevel();
  /// A daily quest's level from its bundle; home again when it is missing.
  void BuildDailyQuestLevel();
  /// Half a second after a challenge level is built: the stars go to enemies.
  eng::Routine GiveChallengeStarsRoutine();

  eng::ObjectHandle flagObject_;
  /// The dialog the iris closes on (restart, next level, level select).
  eng::ObjectHandle dialogView_;
  /// Whether the death being handled was a time-out (the game over shows it).
  bool deathByTimeout_ = false;
  /// A pause stopped the running level timer; the resume starts it again.
  bool timerHeldByPause_ = false;
  eng::RoutineId readyRoutine_, deathRoutine_, winRoutine_, irisRoutine_, revealRoutine_, challengeStarsRoutine_;
  LevelPictures pictures_;
  bool started_ = false;
  /// The screen ratio the timer panel was last fitted to.
  float fittedRatio_ = 0;
};
