// HomeScene: creation, the counters and groups it shows, its buttons, the
// remote switches, the character and the Back key's quit question.
#include "scenes/home/home_scene.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "audio/sound_manager.h"
#include "content/remote_app_config.h"
#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "foundation/pref_keys.h"
#include "game/character_template_source.h"
#include "game/daily_quest_level.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "progress/cs_log_event.h"
#include "progress/daily_reward_calendar.h"
#include "progress/game_manager.h"
#include "scenes/my_scene_manager.h"
#include "scenes/scene_widgets.h"
#include "scenes/splash/splash_scene.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialog/dialog_view_common.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_confirm.h"
#include "ui/dialogs/dialog_setting.h"
#include "ui/localization/localization.h"

// Fills the main menu from the player's progress and connects its buttons to the rest of the game.
// Start wires the buttons, draws the groups and launches two delayed offers; afterwards bus events
// and server replies redraw the groups they concern, and Update runs the countdown, the Back key
// and the keyboard focus. Features come in through static functions that have to be installed
// before Start, since an absent one leaves its button disabled for the life of that scene.
// Callbacks that can outlast the scene must not use it unchecked.
GAME_DEFINE_BEHAVIOUR(HomeScene)

namespace w = scene_widgets;

namespace {

/// The home-reward offer looks this often, this many times, for a video.
constexpr float kHomeRewardCheckSeconds = 0.5f;
// Ten looks at 0.5 s apart give the offer about 5 s to find a video.
constexpr int kHomeRewardChecks = 10;
/// The daily reward is offered this long after the scene starts (s).
constexpr float kDailyRewardDelay = 1;

}  // namespace

// Pairs each object reference and picture list with the name it is described by. Running state
// such as nextChallengeOpensMs is left out because the scene computes it itself.
void HomeScene::DescribeFields(eng::FieldList<HomeScene>& f) {
  f.add("btnPlay", &HomeScene::btnPlay)
      .add("btnSound", &HomeScene::btnSound)
      .add("btnMusic", &HomeScene::btnMusic)
      .add("btnSetting", &HomeScene::btnSetting)
      .add("btnShop", &HomeScene::btnShop)
      .add("btnShopHouse", &HomeScene::btnShopHouse)
      .add("btnShopChar", &HomeScene::btnShopChar)
      .add("btnRate", &HomeScene::btnRate)
      .add("btnFanpage", &HomeScene::btnFanpage)
      .add("btnWheel", &HomeScene::btnWheel)
      .add("btnLoginSocial", &HomeScene::btnLoginSocial)
      .add("btnChallenge", &HomeScene::btnChallenge)
      .add("btnDailyQuest", &HomeScene::btnDailyQuest)
      .add("btnRank", &HomeScene::btnRank)
      .add("btnDailyReward", &HomeScene::btnDailyReward)
      .add("iconSound", &HomeScene::iconSound)
      .add("iconMusic", &HomeScene::iconMusic)
      .add("spriteSounds", &HomeScene::spriteSounds)
      .add("spriteMusics", &HomeScene::spriteMusics)
      .add("playerParent", &HomeScene::playerParent)
      .add("textCoin", &HomeScene::textCoin)
      .add("textHeart", &HomeScene::textHeart)
      .add("textStar", &HomeScene::textStar)
      .add("textChallenge", &HomeScene::textChallenge)
      .add("textRank", &HomeScene::textRank)
      .add("textRankPoint", &HomeScene::textRankPoint)
      .add("textFreeSpin", &HomeScene::textFreeSpin)
      .add("textTimeOpenNextChallenge", &HomeScene::textTimeOpenNextChallenge)
      .add("textTimeToNextFreeSpin", &HomeScene::textTimeToNextFreeSpin)
      .add("warningFanpage", &HomeScene::warningFanpage)
      .add("warningDailyReward", &HomeScene::warningDailyReward)
      .add("warningNewChallenge", &HomeScene::warningNewChallenge)
      .add("warningLuckyWheel", &HomeScene::warningLuckyWheel)
      .add("view3StarChallenge", &HomeScene::view3StarChallenge);
}

// These are the typed game events. The two server replies are not among them: ListenToServer
// subscribes to those by message name.
void HomeScene::DescribeHandlers(HandlerList<HomeScene>& h) {
  h.Event(EventConst::UPDATE_COIN, &HomeScene::OnCoin)
      .Event(EventConst::UPDATE_HEART, &HomeScene::OnHeart)
      .Event(EventConst::UPDATE_FREE_SPIN, &HomeScene::OnFreeSpin)
      .Event(EventConst::UPDATE_REMOTE_APP_CONFIG, &HomeScene::OnRemoteConfig)
      .Event(EventConst::UPDATE_LANGUAGE, &HomeScene::OnLanguage)
      .Event(EventConst::UPDATE_SHOP_CHARACTER, &HomeScene::OnShopCharacter);
}

// These members are static and outlive a scene, so without the reset a test would inherit the
// openers and the once-per-process flags of the one before.
void HomeScene::ResetForTests() {
  features = {};
  cachedRank = nullptr;
  isShowHomeReward = showUpdateVersion = false;
  canShowHomeReward = nullptr;
  showHomeReward = nullptr;
}

void HomeScene::OnCreate() {
  MyBaseScene::OnCreate();
  GameManager::home = this;
  focus_.SetStyle(DialogViewCommon::FocusStyle());
  ListenToServer();
}

void HomeScene::OnDestroying() {
  StopListeningToServer();
  // Clears the pointer only while it still names this scene. If another home scene has already
  // registered itself, clearing would lose that one.
  if (GameManager::home == this) GameManager::home = nullptr;
}

// Draws everything from what is already known locally, the rank and challenge included, so the
// menu is filled without waiting for the server. Fresh replies requested near the end redraw their
// groups when they arrive.
void HomeScene::Start() {
  WireButtons();
  ShowSwitches();
  // The markers belong to features of their own: shown once those are here.
  eng::Prefs& prefs = engine().prefs();
  w::SetActive(warningFanpage.get(),
               features.openCommunityPage && prefs.GetInt(pref_keys::kOpenFanpage, 0) != 1);
  w::SetActive(warningDailyReward.get(),
               features.openDailyReward && daily_reward_calendar::IsDue(daily_reward_calendar::Today()));
  ShowCoin();
  ShowCounters();
  // Needs a selected character other than 0 and progress beyond level 1. The flag is set before
  // the routine runs, so the offer gets one round of checks per process even when no video turns
  // up.
  if (prefs.GetInt(pref_keys::kSelectedCharacter, 0) != 0 &&
      GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL) > 1 && !isShowHomeReward) {
    isShowHomeReward = true;
    StartRoutine(HomeReward());
  }
  SoundManager::PlayMusic(ESound::MUSIC_GAME_1);
  DialogServices::Ads().HideBanner();
  ApplyRemoteSwitches();
  // Back in the menu no mode or daily quest is chosen, so a choice left from the last level is
  // dropped here.
  GameManager::selectedMode = Constant::Mode::NON;
  daily_quest::Clear();
  ShowRank();
  ShowChallenge();
  ShowLuckyWheel();
  StartRoutine(DailyReward());
  MySceneManager* scenes = MySceneManager::Instance();
  // No request is made when the splash scene came before, nor when there is no scene manager to
  // tell where the player came from.
  if (scenes && scenes->oldScene != EScene::SPLASH && features.requestChallengeAndRank)
    features.requestChallengeAndRank();
  ShowCharacter();
  SendMessage(CSLogEvent::InView(kViewName));
}

void HomeScene::WireButtons() {
  w::WireClick(btnPlay.get(), [this] { OnPlayClick(); });
  w::WireClick(btnSound.get(), [this] { OnSoundClick(); });
  w::WireClick(btnMusic.get(), [this] { OnMusicClick(); });
  w::WireClick(btnSetting.get(), [this] { OnSettingClick(); });
  w::WireClick(btnRate.get(), [this] { OnRateClick(); });
  // Returns an empty function while no shop is installed, which makes WireFeature disable the
  // button. The returned closure looks up features.openShop at the moment of the click, whereas
  // openers passed directly, such as openWheel, are copied when wired.
  auto shop = [](int view) -> std::function<void()> {
    if (!features.openShop) return nullptr;
    return [view] { features.openShop(view); };
  };
  WireFeature(btnShop.get(), shop(-1), "ButtonShop");
  WireFeature(btnShopHouse.get(), shop(0), "ButtonShopHouse");
  WireFeature(btnShopChar.get(), shop(1), "ButtonShopChar");
  WireFeature(btnWheel.get(), features.openWheel, "ButtonWheel");
  // The explicit std::function type gives both branches of the conditional a common type; the
  // nullptr branch becomes an empty function and so a disabled button.
  WireFeature(btnDailyReward.get(), features.openDailyReward ? std::function<void()>([this] {
    w::SetActive(warningDailyReward.get(), false);
    features.openDailyReward();
  }) : nullptr, "ButtonDailyReward");
  WireFeature(btnRank.get(), features.openLeaderboard, "ButtonRank");
  WireFeature(btnDailyQuest.get(), features.openDailyQuest, "ButtonDailyQuest");
  WireFeature(btnLoginSocial.get(), features.loginSocial, "ButtonLoginSocial");
  w::WireClick(btnChallenge.get(), [this] { OnChallengeClick(); });
  WireFeature(btnFanpage.get(), features.openCommunityPage ? std::function<void()>([this] {
    w::SetActive(warningFanpage.get(), false);
    // Start compares this value with 1, so once the page has been opened the marker stays off in
    // later visits too.
    engine().prefs().SetInt(pref_keys::kOpenFanpage, 1);
    features.openCommunityPage();
  }) : nullptr, "ButtonFanpage");
}

// The click handler keeps its own copy of `open`, so the caller's temporary may go. Of `clickName`
// it keeps only the pointer, so pass a string literal or other text that outlives the button.
void HomeScene::WireFeature(eng::GameObject* button, const std::function<void()>& open, const char* clickName) {
  if (!open) {
    w::SetEnabled(button, false);
    return;
  }
  w::WireClick(button, [this, open, clickName] {
    LogClick(clickName);
    open();
  });
}

void HomeScene::LogClick(const std::string& button) { SendMessage(CSLogEvent::ClickView(kViewName, button)); }

// --- what the scene shows -------------------------------------------------------------

void HomeScene::ShowSwitches() {
  auto show = [](eng::GameObject* icon, const std::vector<std::string>& sprites, bool on) {
    const size_t index = on ? 1 : 0;
    // A picture list with too few entries leaves the icon as it is instead of reading past the
    // end.
    if (index < sprites.size()) w::SetPicture(icon, sprites[index]);
  };
  show(iconSound.get(), spriteSounds, SoundManager::IsOnSound());
  show(iconMusic.get(), spriteMusics, SoundManager::IsOnMusic());
}

void HomeScene::ShowCoin() { w::SetText(textCoin.get(), AppUtils::FormatNumber(GameManager::me.coin)); }

void HomeScene::ShowCounters() {
  w::SetText(textHeart.get(), AppUtils::FormatNumber(GameManager::me.heart));
  // The maximum is three stars per level: a MAX_LEVEL of 100 would show 45 stars as "45/300".
  w::SetText(textStar.get(), std::to_string(GameManager::GetTotalStar(Constant::Mode::NORMAL)) + "/" +
                                 std::to_string(Constant::MAX_LEVEL * 3));
}

std::string HomeScene::RankText(int rank) { return AppUtils::FormatSortNumber(rank); }

std::string HomeScene::RankPointText(float rankPoint) {
  char buf[32];
  // The doubled percent sign prints one: 97.5 becomes ">97.50%". Text that does not fit is cut at
  // 31 characters.
  std::snprintf(buf, sizeof buf, ">%.2f%%", static_cast<double>(rankPoint));
  return buf;
}

void HomeScene::ShowRank() {
  // Calling an empty std::function would throw, so an uninstalled source is treated like a missing
  // reply, and both leave the texts untouched.
  const std::optional<RankShown> rank = cachedRank ? cachedRank() : std::nullopt;
  if (!rank) return;
  w::SetText(textRank.get(), RankText(rank->rank));
  w::SetText(textRankPoint.get(), RankPointText(rank->rankPoint));
}

void HomeScene::ShowLuckyWheel() {
  const int spins = GameManager::me.freeSpin;
  w::SetText(textFreeSpin.get(), std::to_string(spins));
  // Free spins alone do not light the marker; the wheel must be installed as well, or it would
  // point to a disabled button.
  w::SetActive(warningLuckyWheel.get(), features.openWheel && spins > 0);
  w::SetText(textTimeToNextFreeSpin.get(), spins > 0 ? Localization::GetTerm("spin") : "");
}

void HomeScene::ApplyRemoteSwitches() {
  const RemoteAppConfig& c = RemoteAppConfig::CONFIG;
  w::SetActive(btnFanpage.get(), c.enableFanpage);
  w::SetActive(btnRate.get(), c.enableRate);
  w::SetActive(btnRank.get(), c.enableLeaderBoard);
  w::SetActive(btnChallenge.get(), c.enableChallenge);
  w::SetActive(btnWheel.get(), c.enableLuckyWheel);
  // This method runs again with every configuration update. The flag is set whether or not the
  // notice is due, so the versions are compared once per process, at the first call.
  if (!showUpdateVersion) {
    showUpdateVersion = true;
    if (AppUtils::GetAppVersion() < c.newAppVersion32)
      DialogConfirm::Create(Localization::GetTerm("new_version_update"), [](std::optional<int> code) {
        // The link is read when the player answers, so a configuration that arrived while the
        // dialog was open is the one used.
        if (code == DialogConfirm::ACTION_OK) DialogServices::Links().OpenUrl(RemoteAppConfig::CONFIG.storeUrl);
      }, Localization::GetTerm("install"), Localization::GetTerm("skip"))->Show();
  }
}

void HomeScene::OnShopCharacter(const UpdateShopCharacterEvent& e) {
  // Every character equipped in a shop opened over the home scene is shown at once.
  if (!e.updateAll) return;
  const eng::GameObject* parent = playerParent.get();
  const std::string shown = parent && !parent->children().empty() ? parent->children().front()->name() : "";
  // The child's name tells which character stands there: with id 3 equipped, "Player3" is
  // expected. If it matches, the character is not rebuilt; with no child the name is empty and one
  // is made.
  if (shown != "Player" + std::to_string(static_cast<int>(GameManager::GetCharacterEquipped()))) ShowCharacter();
}

void HomeScene::ShowCharacter() {
  eng::GameObject* parent = playerParent.get();
  if (!parent) return;
  AppUtils::RemoveAllChild(parent);
  const int id = static_cast<int>(GameManager::GetCharacterEquipped());
  // Character data that cannot be loaded is logged and the menu goes on without a hero, since the
  // previous one has already been removed. Other exceptions are not caught here.
  try {
    eng::GameObject* hero = character_templates::Instantiate(*gameObject().scene(), id, parent);
    hero->SetLocalPosition({0, 0, 0});
    if (auto* player = hero->GetBehaviour<Player>()) {
      player->EatSkill(SkillType::BIG, false, false);
      player->ChangeState(Player::PlayerState::IDLE_IN_HOME, true);
    }
  } catch (const eng::DataError& e) {
    AppUtils::LogError(std::string("HomeScene: cannot show the character: ") + e.what());
  }
}

void HomeScene::OnLanguage(const LanguageChangedEvent&) {
  ShowCoin();
  ShowCounters();
  ShowLuckyWheel();
}

// --- buttons ---------------------------------------------------------------------------------

void HomeScene::OnPlayClick() {
  MySceneManager* scenes = MySceneManager::Instance();
  if (!scenes) return;
  // On the first open, with only level 1 unlocked, Play goes straight into that level. The static
  // flag limits this to once per process, and the early return means that such a press is not
  // logged as a click.
  if (GameManager::firstOpen && GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL) == 1 &&
      RemoteAppConfig::CONFIG.enablePlayLevel1 && !SplashScene::goToGameFromSplash) {
    SplashScene::goToGameFromSplash = true;
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 1;
    // The step to the level map is recorded before the change to the game, although the map itself
    // is not opened.
    scenes->Record(scenes->currentScene, EScene::SELECT_LEVEL);
    scenes->ChangeScene(EScene::GAME);
    return;
  }
  LogClick("ButtonPlay");
  GameManager::selectedMode = Constant::Mode::NORMAL;
  scenes->ChangeScene(EScene::SELECT_LEVEL);
}

void HomeScene::OnSoundClick() {
  // The new state is worked out once and used for both the switch and the log, so "ButtonSoundOn"
  // means that the press turned the sound on.
  const bool on = !SoundManager::IsOnSound();
  SoundManager::SetOnSound(on);
  ShowSwitches();
  LogClick(std::string("ButtonSound") + (on ? "On" : "Off"));
}

void HomeScene::OnMusicClick() {
  const bool on = !SoundManager::IsOnMusic();
  SoundManager::SetOnMusic(on);
  ShowSwitches();
  LogClick(std::string("ButtonMusic") + (on ? "On" : "Off"));
}

void HomeScene::OnSettingClick() {
  LogClick("ButtonSetting");
  isShowDialog = true;
  // The dialog may be closed after this scene is gone. The weak pointer has expired by then, and
  // the callback returns before touching `this`.
  std::weak_ptr<char> alive = lifeToken().Watch();
  DialogSetting::Create([this, alive](std::optional<int>) {
    if (alive.expired()) return;
    isShowDialog = false;
    ShowSwitches();
  })->Show();
}

void HomeScene::OnRateClick() {
  LogClick("ButtonRate");
  DialogServices::Links().OpenUrl(RemoteAppConfig::CONFIG.storeUrl);
}

void HomeScene::AskQuit() {
  // The answer captures the engine and not the scene, so it stays valid if the scene is destroyed
  // while the question is open.
  eng::Engine* e = &engine();
  auto request = DialogConfirm::Create(Localization::GetTerm("quit_game_confirm"), [e](std::optional<int> code) {
    if (code == DialogConfirm::ACTION_OK) e->RequestQuit();
  });
  request->IgnoreEffectClose();
  request->Show();
}

void HomeScene::Update() {
  CountDownToNextChallenge();
  const eng::Input& in = engine().input();
  // Taken once, before the keys are read, so one value decides both the quit question and the
  // focus. It also keeps a held Menu key from asking again while a dialog is open.
  const bool dialogOpen = isShowDialog || DialogManager::showingDialog || DialogViewCommon::AnyOpenView();
  if ((in.Pressed(eng::Key::Escape) || in.Held(eng::Key::Menu)) && !dialogOpen) AskQuit();
  // The home's buttons answer the keys only while no dialog is over them.
  if (dialogOpen)
    focus_.Clear();
  else
    focus_.Update(engine(), gameObject());
}

// --- routines ------------------------------------------------------------------------------

eng::Routine HomeScene::HomeReward() {
  for (int i = 0; i < kHomeRewardChecks; ++i) {
    co_await eng::WaitSeconds(kHomeRewardCheckSeconds);
    // Both functions are optional. The first positive check ends the routine, whether or not there
    // is an offer to show; without a checker it simply runs out.
    if (canShowHomeReward && canShowHomeReward()) {
      if (showHomeReward) showHomeReward();
      co_return;
    }
  }
}

eng::Routine HomeScene::DailyReward() {
  // Due date, opener and progress are tested after the wait, not when the scene starts, so a
  // reward collected during that second is not offered again.
  co_await eng::WaitSeconds(kDailyRewardDelay);
  // The calendar keeps the day last collected in the protected store.
  if (features.openDailyReward && daily_reward_calendar::IsDue(daily_reward_calendar::Today()) &&
      GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL) > 1)
    features.openDailyReward();
}
