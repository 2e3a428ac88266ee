// GameScene: creation, the restart of an attempt, level load completion, the
// ready sequence (hero spawned at the start mark, iris opening, music, timer,
// tutorial gate), resuming power items, the per-frame tick with the level
// timer and the keyboard pause, pause and resume, and the iris transition.
#include "game/game_scene.h"
#include "game/character_template_source.h"
#include "game/daily_quest_level.h"

#include "audio/e_sound.h"
#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "game/game_audio.h"
#include "game/level_template_source.h"
#include "game/player/player.h"
#include "game/scene_links.h"
#include "game/skills/help_game.h"
#include "game/skills/use_skill_item.h"
#include "game/session_dialogs.h"
#include "level/hazards/flag.h"
#include "level/level.h"
#include "level/pooling_manager.h"
#include "progress/cs_log_event.h"
#include "progress/game_manager.h"
#include "services/analytics/remote_service_manager.h"
#include "ui/widgets/base_button.h"

GAME_DEFINE_BEHAVIOUR(GameScene)

namespace {

/// The ready sequence: before the hero appears, before the iris opens, before play (s).
constexpr float kReadySpawnDelay = 0.5f;
// The three waits add up: counted from the start of ReadyRoutine, the hero appears at about 0.5 s,
// the iris starts to open at 1.5 s and play can begin at 2.5 s.
constexpr float kReadyIrisDelay = 1;
constexpr float kReadyPlayDelay = 1;
/// The iris closes this long before its action runs (s).
constexpr float kIrisCloseSeconds = 3;
// Reads as 0 until ReadyRoutine has dealt with the first-time help, then stays 1 so that later
// attempts go straight to play.
constexpr const char* kShowHelpGameKey = "show_help_game";

/// The first object of the scene with the name, shown or hidden: the touch
/// buttons and the fire buttons are hidden and shown while the level runs.
eng::GameObject* FindNamed(eng::Scene& scene, const char* name) {
  // The walk covers the whole scene; testing found first keeps the earliest match when several
  // objects share the name.
  eng::GameObject* found = nullptr;
  scene.ForEach([&](eng::GameObject& o) {
    if (!found && o.name() == name) found = &o;
  });
  return found;
}

// Gives null both when no object has the name and when the object and its children hold no T, so
// the result has to be tested before use.
template <class T>
T* FindBehaviourByName(eng::Scene& scene, const char* name) {
  eng::GameObject* o = FindNamed(scene, name);
  return o ? o->GetBehaviourInChildren<T>() : nullptr;
}

}  // namespace

void GameScene::DescribeFields(eng::FieldList<GameScene>& f) {
  f.add("gravity", &GameScene::gravity)
      .add("gravityClingWall", &GameScene::gravityClingWall)
      .add("gravityTouchJump", &GameScene::gravityTouchJump)
      .add("gravitySea", &GameScene::gravitySea)
      .add("minVelocityY", &GameScene::minVelocityY)
      .add("minVelocityYSwin", &GameScene::minVelocityYSwin)
      .add("timeMax", &GameScene::timeMax)
      .add("ratioToHideViewTimer", &GameScene::ratioToHideViewTimer)
      .add("starPrefab", &GameScene::starPrefab);
}

void GameScene::DescribeHandlers(HandlerList<GameScene>& h) {
  h.Event(EventConst::UPDATE_BUY, &GameScene::OnUpdateBuy);
}

std::string GameScene::CharacterTemplatePath(int characterId) {
  return "Prefabs/Player/Player" + std::to_string(characterId);
}

std::string GameScene::LevelTemplatePath(int levelNumber) { return "Prefabs/NES/Level" + std::to_string(levelNumber); }

void GameScene::OnCreate() {
  MyBaseScene::OnCreate();
  // One scene object answers three lookups: the game, the level's session and the pipes' session.
  // OnDestroying takes them back.
  GameManager::game = this;
  LevelSession::current = this;
  PipeSession::current = this;
  coinFire = SceneLinks::CoinFire();
  numBulletEatSkill = SceneLinks::NumBulletEatSkill();
  maxLevelFreeRevive = SceneLinks::MaxLevelFreeRevive();
}

void GameScene::OnDestroying() {
  // Pooled coins, pop-ups and debris live in the persistent scene: hand them
  // back before the level they belong to goes.
  SceneLinks::ResetPools();
  pictures_.Release(engine());
  // Each pointer is cleared only while it still names this scene. If the next scene was created
  // before this one is destroyed, its OnCreate has already put itself here and must not be wiped
  // out.
  if (GameManager::game == this) GameManager::game = nullptr;
  if (LevelSession::current == this) LevelSession::current = nullptr;
  if (PipeSession::current == this) PipeSession::current = nullptr;
}

LevelHero* GameScene::Hero() const { return player.get(); }

void GameScene::FindSceneReferences() {
  // The lookup goes by object name, so renaming an object in the scene data leaves its pointer
  // null; the methods here test such pointers and skip the missing part.
  eng::Scene& scene = *gameObject().scene();
  gameCamera = SceneLinks::FindGameCamera(scene);
  viewCircleZoom = SceneLinks::FindIris(scene);
  viewButton = FindNamed(scene, "ViewButton");
  helpGame = FindNamed(scene, "HelpGame");
  viewLoading = FindNamed(scene, "ViewLoading");
  viewBossBlood = FindNamed(scene, "ViewBossBlood");
  viewTimer = FindNamed(scene, "ViewTimer");
  fxWinLeft = FindNamed(scene, "FxWinLeft");
  fxWinRight = FindNamed(scene, "FxWinRight");
  textWorldName = FindBehaviourByName<eng::UiText>(scene, "TextWorldName");
  textLevelName = FindBehaviourByName<eng::UiText>(scene, "TextLevelName");
  textLevelTitle = FindBehaviourByName<eng::UiText>(scene, "TextLevelTitle");
  textLevelNumber = FindBehaviourByName<eng::UiText>(scene, "TextLevelNumber");
  textFirePrice = FindBehaviourByName<eng::UiText>(scene, "TextFirePrice");
  btnPause = FindBehaviourByName<BaseButton>(scene, "ButtonPause");
  btnMoveRight = FindBehaviourByName<BaseButton>(scene, "ButtonRight");
  btnMoveLeft = FindBehaviourByName<BaseButton>(scene, "ButtonLeft");
  btnMoveDown = FindBehaviourByName<BaseButton>(scene, "ButtonDown");
  btnJump = FindBehaviourByName<BaseButton>(scene, "ButtonJump");
  btnFire = FindBehaviourByName<BaseButton>(scene, "ButtonFire");
  btnFireForCoin = FindBehaviourByName<BaseButton>(scene, "ButtonFireForCoin");
  btnShop = FindBehaviourByName<BaseButton>(scene, "ButtonShop");
  btnUsePower = FindBehaviourByName<BaseButton>(scene, "ButtonUsePower");
  btnUseBullet = FindBehaviourByName<BaseButton>(scene, "ButtonUseBullet");
  useSkillItemPower = FindBehaviourByName<UseSkillItem>(scene, "ButtonUsePower");
  useSkillItemBullet = FindBehaviourByName<UseSkillItem>(scene, "ButtonUseBullet");
  poolingManager = FindBehaviourByName<PoolingManager>(scene, "PoolingManager");
  // OnEnable can run more than once, and without the clear the backgrounds would be listed twice
  // and the indices used by ChangeBgParalax would no longer match.
  listBgParalax.clear();
  if (eng::GameObject* bgs = scene.Find("BgParalax"))
    for (eng::GameObject* c : bgs->children()) listBgParalax.push_back(c);
}

void GameScene::FitTimerToScreen() {
  const eng::RenderSystem& screen = engine().render();
  // A screen without height would make the division below meaningless, so the panel keeps its
  // state until a real size is known.
  if (screen.height() <= 0) return;
  const float ratio = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
  // Runs every frame but acts only when the ratio changes. A 1920 by 1080 screen gives about 1.78,
  // and the same size gives the same quotient again, so the exact comparison is enough.
  if (ratio == fittedRatio_) return;
  fittedRatio_ = ratio;
  // Only the panel goes: the level timer itself runs on and can end the attempt.
  if (viewTimer) viewTimer->SetActive(ratio >= ratioToHideViewTimer);
}

void GameScene::OnEnable() {
  // Must come first: the lines below hang their actions on the buttons and the timer panel found
  // here.
  FindSceneReferences();
  FitTimerToScreen();
  // The item buttons spend and count; what an item does is the session's.
  if (UseSkillItem* item = useSkillItemPower)
    item->usedAction = [this] {
      if (player) player->EatSkill(SkillType::BIG, false, false);
      SendMessage(CSLogEvent::ClickView("Game", "ButtonUsePower"));
    };
  if (UseSkillItem* item = useSkillItemBullet)
    item->usedAction = [this] {
      if (player) {
        player->EatSkill(SkillType::BIG, false, false);
        player->EatSkill(SkillType::BULLET, false, false);
      }
      SendMessage(CSLogEvent::ClickView("Game", "ButtonUseBullet"));
    };
  if (btnPause)
    btnPause->AddPointerListener([this] {
      SendMessage(CSLogEvent::ClickView("Game", "ButtonPause"));
      OnPauseClick();
    }, nullptr, nullptr);
}

void GameScene::Start() {
  level = GameManager::selectedLevel;
  RestartGame();
}

// --- restart and load -------------------------------------------------------------------

void GameScene::RestartGame() {
  // READY comes before anything is torn down, as it switches the level timer off; a timer left
  // running could end the new attempt with the old one's time.
  SetState(GameState::READY);
  StopGameMusic();
  // Routines of the old attempt must not outlive it: a ready routine still waiting would spawn a
  // second hero in the new level. The iris routine is left alone, because this method can be the
  // action it is running at this moment.
  StopRoutine(readyRoutine_);
  StopRoutine(revealRoutine_);
  StopRoutine(deathRoutine_);
  StopRoutine(winRoutine_);
  StopRoutine(challengeStarsRoutine_);
  SceneLinks::ResetPools();
  if (btnMoveDown) btnMoveDown->gameObject().SetActive(false);
  if (helpGame) helpGame->SetActive(false);
  if (viewLoading) viewLoading->SetActive(true);
  if (viewBossBlood) viewBossBlood->SetActive(false);
  // Read again before ShowLevelTexts, which prints it as the price of a shot.
  coinFire = SceneLinks::CoinFire();
  ShowLevelTexts();

  timePlay = 0;
  numCollectedCoin = numBreakedBrick = numKilledEnemy = numKilledStarEnemy = 0;
  listCollectedStarId.clear();
  timeToAddAngle = 0;
  addedAngel = false;
  score = 0;
  leaf = 0;
  numDeath = 0;
  gameOverShown = winDialogShown = false;
  hasBoss = false;
  viewBoss.Reset();
  flag.Reset();
  flagObject_.Reset();
  // The bullets on the HUD are the profile's from the first frame on; the
  // ready sequence takes them again once the hero stands in the level.
  numBullet = GameManager::me.bullet;
  UpdateDisplayButtonFire();

  // Asks for a reveal item before the new level exists. LevelLoadCompleted acts on the answer, and
  // while it is true CheckPlayerStateWhenResumeGame does not ask for another.
  useBuyHiddenBlock = GameManager::me.UseShowHiddenBlock();
  if (obLevel) {
    // The hero and the level record go with it; their handles see it at the
    // end of the frame, and the attempt forgets them now.
    gameObject().scene()->Destroy(obLevel.get());
    obLevel.Reset();
    levelController.Reset();
    player.Reset();
  }
  // Challenge and quest levels have their own builders and leave here, so the range check and the
  // level source below serve the NORMAL mode alone.
  if (GameManager::selectedMode == Constant::Mode::CHALLENGE) return BuildChallengeLevel();
  if (GameManager::selectedMode == Constant::Mode::NON && daily_quest::Selected()) return BuildDailyQuestLevel();
  if (GameManager::selectedMode != Constant::Mode::NORMAL) return;

  // Past the last level there is no world, whatever templates exist; a
  // level that does not ship is no better.
  if (!LevelAvailable(level)) {
    NoWorldFound();
    return;
  }
  obLevel = levelSource ? levelSource(*this, level)
                        : level_templates::Instantiate(*gameObject().scene(), level, LevelTemplatePath(level));
  if (obLevel) LevelLoadCompleted();
}

// The range test comes first and holds for every source. A levelSource then vouches for each
// number from 1 to MAX_LEVEL, and only without one are the shipped levels and then the bundles
// asked.
bool GameScene::LevelAvailable(int levelNumber) const {
  if (levelNumber < 1 || levelNumber > Constant::MAX_LEVEL) return false;
  return levelSource || SceneLinks::LevelShips(engine(), levelNumber) ||
         level_templates::FromBundles(levelNumber).has_value();
}

void GameScene::NoWorldFound() {
  // Going past the last level is an expected end of the map and is just logged; a number inside
  // the range, or below 1, that has no level is an error in the data or the caller.
  if (level > Constant::MAX_LEVEL)
    AppUtils::Log("GameScene: no_world_found for level " + std::to_string(level));
  else
    eng::LogError("GameScene: level " + std::to_string(level) + " has no template " + LevelTemplatePath(level));
  if (SessionDialogs::current) SessionDialogs::current->ToastTerm("no_world_found");
  BackToSelectLevel();
}

void GameScene::PlayLevel(int levelNumber) {
  // Both numbers are needed: level drives this restart, while selectedLevel is what Start reads
  // when a scene opens.
  GameManager::selectedLevel = levelNumber;
  level = levelNumber;
  RestartGame();
}

void GameScene::ShowLevelTexts() {
  const SessionDialogs* ui = SessionDialogs::current;
  // Without installed dialogs the key itself stands in for the translation, so level 12 reads
  // "level  12" instead of staying blank.
  auto term = [ui](const char* key) { return ui ? ui->Term(key) : std::string(key); };
  const std::string number = std::to_string(level);
  if (textWorldName) textWorldName->text = SceneLinks::WorldName(level);
  if (textLevelName) textLevelName->text = term("level") + "  " + number;
  if (textLevelTitle)
    textLevelTitle->text = term(GameManager::selectedMode == Constant::Mode::CHALLENGE ? "challenge" : "level");
  if (textLevelNumber) textLevelNumber->text = number;
  if (textFirePrice) textFirePrice->text = "-" + std::to_string(coinFire);
}

void GameScene::LevelLoadCompleted() {
  // obLevel must already be set, as it is used here untested. A level object without a Level
  // record still gets its ready sequence, but no generated map, flag or boss.
  obLevel->SetLocalScale({1, 1, 1});
  obLevel->SetLocalPosition({0, 0, 0});
  levelController = obLevel->GetBehaviour<Level>();
  if (levelController) {
    // GEN_MAP lasts just for the GenMap call. The flag and the boss view are read after it, and
    // the state is back to READY before the ready routine starts.
    SetState(GameState::GEN_MAP);
    levelController->GenMap();
    SetState(GameState::READY);
    if (levelController->flag) SetFlag(levelController->flag.get());
    if (levelController->viewBossInstance) viewBoss = levelController->viewBossInstance.get();
    hasBoss = hasBoss || levelController->hasBoss;
  }
  // -1 asks for the level's own background index.
  ChangeBgParalax(-1);
  PrepareLevelPictures();
  // The routine begins with a half-second wait, so the rest of this method, including the
  // hidden-block request, is done before the hero exists.
  readyRoutine_ = StartRoutine(ReadyRoutine());
  replayPassedLevel = GameManager::IsPassedLevel(level);
  // The id joins player, level and start time: player "p1" on level 7 at second 1000 gives
  // "p1_7_1000".
  sessionId = GameManager::me.playerId + "_" + std::to_string(level) + "_" +
              std::to_string(AppUtils::CurrentTimeSeconds());
  // A reveal item the restart spent shows this level's hidden blocks.
  if (useBuyHiddenBlock) RevealHiddenBlocksWhenPlaying();
  RemoteServiceManager::LogLevelStart(level);
  SendMessage(CSLogEvent::LevelStart(level, sessionId));
  GameManager::SaveTogether([this] {
    GameManager::SetLastLevelPlay(level, GameManager::selectedMode);
    GameManager::SetLevelPlayed(level, GameManager::selectedMode);
    GameManager::SetLevelPlayerAreHere(level, GameManager::selectedMode);
  });
}

// An index outside the list falls back to the first background: with three of them, 5 becomes 0.
// The empty list has to return before that, since it has no element 0 either.
void GameScene::ChangeBgParalax(int index) {
  if (!levelController) return;
  if (index == -1) index = levelController->paralaxBgIndex;
  for (eng::GameObject* bg : listBgParalax) bg->SetActive(false);
  if (listBgParalax.empty()) return;
  if (index < 0 || index >= static_cast<int>(listBgParalax.size())) index = 0;
  listBgParalax[index]->SetActive(true);
  currentParalaxBgIndex = index;
}

void GameScene::SetFlag(eng::GameObject* flagObject) {
  flagObject_.Reset(flagObject);
  flag = SceneLinks::FlagOf(flagObject);
}

eng::GameObject* GameScene::FlagObject() const { return flagObject_.get(); }

void GameScene::FlagFreeWaving(float vy) { SceneLinks::FreeWaving(flagObject_.get(), vy); }

// --- ready sequence ----------------------------------------------------------------------

eng::GameObject* GameScene::StartMark() const {
  // The object tagged "Player" in the level without a hero on it.
  eng::GameObject* mark = nullptr;
  // The walk is depth-first with its own stack. The last child pushed is taken first, so of two
  // marks under one parent the later one wins. If there is no level, the loop ends before the null
  // entry is touched.
  std::vector<eng::GameObject*> stack{obLevel.get()};
  while (!stack.empty() && !mark && obLevel) {
    eng::GameObject* o = stack.back();
    stack.pop_back();
    if (o->CompareTag(Tag::PLAYER) && !o->GetBehaviour<Player>()) mark = o;
    for (eng::GameObject* c : o->children()) stack.push_back(c);
  }
  return mark;
}

void GameScene::SpawnPlayer() {
  eng::GameObject* mark = StartMark();
  // The hero becomes a sibling of the mark, not its child, so that destroying the mark at the end
  // does not take the hero along. Without a mark the level root is the parent and (2, 0, 0) the
  // place.
  eng::GameObject* parent = mark ? mark->parent() : obLevel.get();
  const eng::Vec3 at = mark ? mark->position() : eng::Vec3{2, 0, 0};
  if (!mark) eng::LogError("GameScene: level " + std::to_string(level) + " has no start mark");

  const int id = static_cast<int>(GameManager::GetCharacterEquipped());
  eng::GameObject* hero = character_templates::Instantiate(*gameObject().scene(), id, parent);
  // Only x and y come from the mark; the depth stays the character template's own. A mark at (3,
  // 1, 5) and a hero at depth -1 give (3, 1, -1).
  hero->SetPosition({at.x, at.y, hero->position().z});
  player = hero->GetBehaviour<Player>();
  if (!player) eng::LogError("GameScene: character " + std::to_string(id) + " has no Player");
  playerStartPos = hero->position();
  if (mark) gameObject().scene()->Destroy(mark);
}

eng::Routine GameScene::ReadyRoutine() {
  co_await eng::WaitSeconds(kReadySpawnDelay);
  obLevel->SetActive(true);
  eng::Scene& scene = *gameObject().scene();
  if (eng::GameObject* bg = scene.Find("Background")) bg->SetActive(false);
  for (eng::GameObject* bg : scene.FindAllWithTag(Tag::BACKGROUND)) scene.Destroy(bg);
  SpawnPlayer();
  // Without a hero the sequence stops here: the iris, the music, the timer and PLAY do not follow.
  if (!player) co_return;

  SceneLinks::IrisFollow(viewCircleZoom, &player->gameObject());
  SceneLinks::ReleaseCamera(gameCamera);
  GameManager::UseCharacter(GameManager::GetCharacterEquipped());
  numBullet = GameManager::me.bullet;
  UpdateDisplayButtonFire();
  // Runs while the iris is still closed, so a hero made big by an item is already big when the
  // picture opens.
  CheckPlayerStateWhenResumeGame();
  startPlayerPosX = player->gameObject().position().x;

  co_await eng::WaitSeconds(kReadyIrisDelay);
  // The first flag gives the direction: false opens the iris here, true closes it in
  // ZoomInCircleToAction.
  SceneLinks::IrisPlay(viewCircleZoom, false, false);
  if (viewLoading) viewLoading->SetActive(false);

  co_await eng::WaitSeconds(kReadyPlayDelay);
  SceneLinks::IrisHide(viewCircleZoom);
  // The hero is tested again because two waits have passed since the spawn and the handle may have
  // become empty meanwhile.
  if (levelController && levelController->inSea && player) player->PlayerInSea();
  // A level whose sound is 3 plays "MUSIC_3"; without a Level record the music is "MUSIC_GAME_1".
  PlayGameMusic(levelController ? "MUSIC_" + std::to_string(levelController->sound) : "MUSIC_GAME_1");

  eng::Prefs& prefs = engine().prefs();
  // The help is skipped once the key is set, or outside NORMAL mode on a level other than 1. On a
  // fresh profile, NORMAL level 5 and challenge level 1 both show it, but challenge level 5 does
  // not.
  const bool skipTutorial = prefs.GetInt(kShowHelpGameKey, 0) != 0 ||
                            (GameManager::selectedMode != Constant::Mode::NORMAL && level != 1);
  if (skipTutorial || !helpGame) {
    // Reached with the help still due only when the scene has no help view; it then counts as
    // shown.
    if (!skipTutorial) prefs.SetInt(kShowHelpGameKey, 1);
    if (helpGame) helpGame->SetActive(false);
    SetState(GameState::PLAY);
  } else {
    prefs.SetInt(kShowHelpGameKey, 1);
    helpGame->SetActive(true);
    if (HelpGame* help = helpGame->GetBehaviour<HelpGame>()) {
      help->StartShowHelp([this] {
        if (helpGame) helpGame->SetActive(false);
        // The pages may be closed after the state has moved on, so only READY turns into PLAY
        // here; a pause or a finished attempt is left as it is.
        if (state == GameState::READY) SetState(GameState::PLAY);
      });
    } else {
      // A view without its pages could never be closed.
      helpGame->SetActive(false);
      SetState(GameState::PLAY);
    }
  }
  // No wait lies between the SetState calls above and these lines, so no frame plays without a
  // full timer. With the help open the timer is already marked as running, and Update holds it
  // until READY ends.
  timeRemain = timeMax;
  timerRunning = true;
}

void GameScene::CheckPlayerStateWhenResumeGame() {
  if (!player) return;
  // The order of the tests protects the item: UsePower is asked only if the hero is small and no
  // size was carried over in GameManager::isBig.
  if (!player->powerUps.isBig && (GameManager::isBig || GameManager::me.UsePower()))
    player->EatSkill(SkillType::BIG, false, false);
  // useBuyHiddenBlock limits this to one reveal item per attempt, however often the player pauses
  // and resumes.
  if (!useBuyHiddenBlock && GameManager::me.UseShowHiddenBlock()) {
    useBuyHiddenBlock = true;
    RevealHiddenBlocksWhenPlaying();
  }
  // The carried-over flags count for one call; if isBig stayed set, the next resume would make a
  // shrunken hero big again for free.
  GameManager::isBig = GameManager::isBullet = GameManager::isStar = false;
  player->ChangeState(player->state, true);
}

// --- tick, pause ------------------------------------------------------------------------------

void GameScene::Update() {
  const float dt = engine().clock().deltaTime();
  FitTimerToScreen();
  if (state == GameState::PLAY) timePlay += dt;
  CheckAddAngel(dt);
  // The level timer holds while the first-time help pages are read (the
  // only time it runs before PLAY): reading them should not cost the level.
  if (timerRunning && state != GameState::READY) {
    timeRemain -= dt;
    // The time must fall below zero, so exactly 0 still plays: 0.010 s left and a frame of 0.016 s
    // give -0.006 and end it. The flag is cleared before TimeOut, which is therefore not called
    // again on the next frame.
    if (timeRemain < 0) {
      timerRunning = false;
      TimeOut();
    }
  }
  const eng::Input& in = engine().input();
  // A dialog on screen blocks the keys, so a press meant for it does not open the pause as well.
  if (state == GameState::PLAY && !(SessionDialogs::current && SessionDialogs::current->Showing()) &&
      (in.Pressed(eng::Key::Escape) || in.Held(eng::Key::Menu)))
    OnPauseClick();
}

void GameScene::OnPauseClick() {
  // The pause button can be touched in any state, for instance during the ready sequence or after
  // a win, and a pause then would overwrite that state.
  if (state != GameState::PLAY) return;
  PlayGameSound("PAUSE");
  // The state changes before the dialog is shown, so the world is already halted when the dialog
  // appears.
  PauseGame();
  RequestDialog("Pause");
  if (SessionDialogs::current)
    dialogView_ = SessionDialogs::current->ShowPause([this](std::optional<int> c) { OnPauseDialogResult(c); });
}

void GameScene::OnPauseDialogResult(std::optional<int> code) {
  // The banner goes whatever the answer is. A dialog closed without a code then leaves the game
  // paused.
  if (SessionDialogs::current) SessionDialogs::current->HideBanner();
  if (!code) return;
  // A code the dialog never gives matches no case and changes nothing.
  switch (static_cast<PauseAnswer>(*code)) {
    case PauseAnswer::ACTION_RESUME:
      // Play resumes first, so a reveal item used by the next call finds the level running and
      // need not wait.
      ResumeGame();
      CheckPlayerStateWhenResumeGame();
      UpdateDisplayButtonFire();
      break;
    // The state stays PAUSE while the iris closes around the dialog, so the hero and the timer
    // stand still for those three seconds; the action changes it afterwards.
    case PauseAnswer::ACTION_RESTART: ZoomInCircleToAction([this] { RestartGame(); }, dialogView_.get()); break;
    case PauseAnswer::ACTION_HOME: ZoomInCircleToAction([this] { BackToSelectLevel(); }, dialogView_.get()); break;
  }
}

void GameScene::PauseGame() { SetState(GameState::PAUSE); }

void GameScene::ResumeGame() { SetState(GameState::PLAY); }

void GameScene::PlaySound(int soundId) {
  // The range is tested before the cast: 0, negative numbers and kESoundCount or more give an
  // empty name and end in the error below instead of an invalid enumeration value.
  const std::string_view name =
      soundId > 0 && soundId < kESoundCount ? ESoundName(static_cast<ESound>(soundId)) : std::string_view{};
  if (name.empty()) {
    AppUtils::LogError("GameScene: sound " + std::to_string(soundId) + " is no sound");
    return;
  }
  PlayGameSound(std::string(name));
}

void GameScene::SetState(GameState next) {
  // The pause event goes out before the state changes, so its handlers see
  // the state being left (a trap stops its animation only if the world moved).
  switch (next) {
    case GameState::READY:
      // A new attempt: its ready sequence starts the level timer afresh.
      timerRunning = false;
      timerHeldByPause_ = false;
      break;
    case GameState::PAUSE: {
      GamePauseEvent e;
      e.pause = true;
      PushEvent(e);
      // The pause holds the level timer; the resume lets it run on (a timer
      // stopped for good by a pause would lift the level's time limit).
      timerHeldByPause_ = timerHeldByPause_ || timerRunning;
      // Cleared only after it was noted in the line above. If PAUSE is set twice in a row, the
      // second pass finds false here, and the "or" keeps the first pass's true.
      timerRunning = false;
      break;
    }
    case GameState::PLAY:
      // Only a return from PAUSE sends the resume event; the first PLAY after READY sends none.
      // The timer restarts only if the pause stopped it, so one that had already run out stays
      // off.
      if (state == GameState::PAUSE) {
        GamePauseEvent e;
        e.pause = false;
        PushEvent(e);
        if (timerHeldByPause_) timerRunning = true;
        timerHeldByPause_ = false;
      }
      break;
    case GameState::GAME_OVER:
    case GameState::WIN:
      // The attempt is decided: the level timer has nothing left to end.
      timerRunning = false;
      break;
    case GameState::GEN_MAP: break;
  }
  state = next;
}

void GameScene::ZoomInCircleToAction(std::function<void()> action, eng::GameObject* target) {
  SceneLinks::IrisFollow(viewCircleZoom, target);
  SceneLinks::IrisPlay(viewCircleZoom, true, false);
  // A new request replaces the one still waiting, so just the latest action runs.
  StopRoutine(irisRoutine_);
  irisRoutine_ = StartRoutine(IrisRoutine(std::move(action)));
}

// The action is taken by value because the routine outlives the call that started it; a reference
// would dangle after the wait.
eng::Routine GameScene::IrisRoutine(std::function<void()> action) {
  co_await eng::WaitSeconds(kIrisCloseSeconds);
  // Dialogs are closed before the action, which may rebuild the level or leave the scene beneath
  // them.
  if (SessionDialogs::current) SessionDialogs::current->ForceCloseSessionDialogs();
  if (action) action();
}

void GameScene::BackToSelectLevel() { SceneLinks::OpenLevelSelect(*this); }

void GameScene::RevealHiddenBlocksWhenPlaying() {
  // The bricks only reveal themselves while the level runs; an item spent
  // during the ready sequence would otherwise be spent for nothing.
  StopRoutine(revealRoutine_);
  // Either way the event goes out once per request: now, or at the first moment of play.
  if (IsPlaying()) PushEvent(ShowHiddenBlockEvent());
  else revealRoutine_ = StartRoutine(RevealRoutine());
}

eng::Routine GameScene::RevealRoutine() {
  // RestartGame stops this wait, so a request from an abandoned attempt does not reveal blocks in
  // the next one.
  co_await eng::WaitUntil([this] { return IsPlaying(); });
  PushEvent(ShowHiddenBlockEvent());
}

void GameScene::ShowRewardedVideo(const std::string& placement, const std::string& description,
                                  std::function<void(bool watched)> done) {
  SessionDialogs* ui = SessionDialogs::current;
  // When no video can be shown, done gets false at once, so callers handle "not available" and
  // "not watched" in the same way.
  if (!ui || !ui->CanShowRewardedVideo()) {
    if (done) done(false);
    return;
  }
  ui->ShowRewardedVideo(placement, description, [done] { if (done) done(true); },
                        [done] { if (done) done(false); });
}

void GameScene::ShowGetReward(int amount, int rewardType, const std::string& text) {
  if (SessionDialogs::current) SessionDialogs::current->ShowGetReward(amount, rewardType, text);
}

std::string GameScene::Term(const std::string& term) const {
  return SessionDialogs::current ? SessionDialogs::current->Term(term) : term;
}

void GameScene::RequestDialog(const std::string& name) {
  // The hook hears the name with or without installed dialogs. Nothing is opened here; the caller
  // shows the dialog itself, as OnPauseClick does.
  if (onDialogRequested) onDialogRequested(name);
  if (!SessionDialogs::current) AppUtils::Log("GameScene: no dialogs installed; " + name + " would open here");
}

void GameScene::InViewBoss(eng::Vec3 position) {
  // Once KillBoss has cleared hasBoss, entering the boss's area again neither shows the blood bar
  // nor fixes the camera.
  if (!hasBoss) return;
  if (viewBossBlood) viewBossBlood->SetActive(true);
  SceneLinks::FixCamera(gameCamera, position);
}

void GameScene::KillBoss(int /*bossId*/) {
  hasBoss = false;
  if (viewBossBlood) viewBossBlood->SetActive(false);
  // Undoes the FixCamera of InViewBoss; without it the view would stay at the boss's place after
  // the fight.
  SceneLinks::ReleaseCamera(gameCamera);
}

void GameScene::OnUpdateBuy(const UpdateBuyEvent& e) {
  // numBullet is this attempt's own copy, taken from the profile at the restart and in the ready
  // sequence, so a purchase made during play has to be added here to reach the fire button.
  numBullet += e.numBullet;
  UpdateDisplayButtonFire();
}

