// HomeScene: the main menu. It shows the player's character on the grass,
// the coins, hearts and stars, and the buttons to the level-select map, the
// settings, rating and the sound and music switches. The buttons of features
// that other parts of the game bring (shop, lucky wheel, daily reward,
// leaderboard and rank, challenge, social login, community page) show greyed
// out and do nothing until that part installs its opener in `features`; the
// remote configuration can hide some of them altogether.
//
// Back (Escape, the phone's back key) asks whether to quit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/ui/focus_navigator.h"
#include "engine/routines/routine.h"
#include "foundation/my_base_scene.h"

struct UpdateCoinEvent;
struct UpdateHeartEvent;
struct UpdateFreeSpinEvent;
struct UpdateRemoteAppConfigEvent;
struct LanguageChangedEvent;
struct UpdateShopCharacterEvent;
template <class T>
class HandlerList;

class HomeScene : public MyBaseScene {
  GAME_BEHAVIOUR(HomeScene, MyBaseScene)
 public:
  static constexpr const char* kViewName = "Home";

  /// What later parts of the game install to bring their buttons to life.
  struct Features {
    std::function<void(int view)> openShop;  ///< -1 the default tab, 0 items, 1 characters
    std::function<void()> openWheel;
    std::function<void()> openDailyReward;
    std::function<void()> openDailyQuest;
    std::function<void()> openLeaderboard;
    std::function<void()> loginSocial;
    std::function<void()> openCommunityPage;
    /// Asks the server for the challenge and the rank (after a level).
    std::function<void()> requestChallengeAndRank;
  };
  static inline Features features;

  /// The rank reply last kept, when the server part provides one.
  struct RankShown {
    int rank = 0;
    float rankPoint = 0;  ///< percent of the players below
  };
  static inline std::function<std::optional<RankShown>()> cachedRank;

  // Buttons.
  eng::ObjectRef btnPlay, btnSound, btnMusic, btnSetting, btnShop, btnShopHouse, btnShopChar, btnRate, btnFanpage,
      btnWheel, btnLoginSocial, btnChallenge, btnRank, btnDailyReward, btnDailyQuest;
  /// Sound and music icons; their pictures [0] off, [1] on.
  eng::ObjectRef iconSound, iconMusic;
  std::vector<std::string> spriteSounds, spriteMusics;
  /// Where the character stands (a world object).
  eng::ObjectRef playerParent;
  // Texts.
  eng::ObjectRef textCoin, textHeart, textStar, textChallenge, textRank, textRankPoint, textFreeSpin,
      textTimeOpenNextChallenge, textTimeToNextFreeSpin;
  eng::ObjectRef warningFanpage, warningDailyReward, warningNewChallenge, warningLuckyWheel;
  eng::ObjectRef view3StarChallenge;

  /// A challenge start is under way.
  bool isLoadChallenge = false;
  /// When the next challenge opens (ms since 1970 UTC); 0 when none is waiting.
  int64_t nextChallengeOpensMs = 0;
  /// The settings dialog is open (the Back key is its own then).
  bool isShowDialog = false;
  /// Once per process: the home reward was offered, the update notice shown.
  static inline bool isShowHomeReward = false;
  static inline bool showUpdateVersion = false;
  /// The home-reward offer (the reward part installs it).
  static inline std::function<bool()> canShowHomeReward;
  static inline std::function<void()> showHomeReward;

  static void DescribeFields(eng::FieldList<HomeScene>& f);
  static void DescribeHandlers(HandlerList<HomeScene>& h);

  // The buttons (public so tests and other menus can press them by name).
  void OnPlayClick();
  void OnSoundClick();
  void OnMusicClick();
  void OnSettingClick();
  void OnRateClick();
  /// The challenge button: refused with a notice unless connected, with
  /// enough stars and a challenge known; otherwise the challenge's level.
  void OnChallengeClick();
  /// The quit question (Back); its first answer quits.
  void AskQuit();

  /// Redraws the sound and music icons from the switches.
  void ShowSwitches();
  void ShowCoin();
  void ShowCounters();
  /// Rank in short form and the point as ">12.34%"; nothing without a reply.
  void ShowRank();
  /// Shows or hides the buttons the remote configuration switches.
  void ApplyRemoteSwitches();
  /// The character of the equipped id, big and waving, under playerParent.
  void ShowCharacter();

  static std::string RankText(int rank);
  static std::string RankPointText(float rankPoint);
  static void ResetForTests();

  void Start() override;
  void Update() override;

 protected:
  void OnCreate() override;
  void OnDestroying() override;

 private:
  void WireButtons();
 public:
  /// The button the keyboard focus is on, or nullptr while it is hidden.
  eng::Button* focusedButton() const { return focus_.focused(); }

 private:
  /// Greys out the buttons whose feature is not installed and wires the rest.
  void WireFeature(eng::GameObject* button, const std::function<void()>& open, const char* clickName);
  void OnCoin(const UpdateCoinEvent&) { ShowCoin(); }
  void OnHeart(const UpdateHeartEvent&) { ShowCounters(); }
  void OnFreeSpin(const UpdateFreeSpinEvent&) { ShowLuckyWheel(); }
  void OnRemoteConfig(const UpdateRemoteAppConfigEvent&) { ApplyRemoteSwitches(); }
  void OnLanguage(const LanguageChangedEvent&);
  void OnShopCharacter(const UpdateShopCharacterEvent& e);
  void ShowLuckyWheel();
  void ShowChallenge();
  void CountDownToNextChallenge();
  /// The rank and challenge replies redraw their groups.
  void ListenToServer();
  void StopListeningToServer();
  void LogClick(const std::string& button);
  eng::Routine HomeReward();
  eng::Routine DailyReward();

  eng::FocusNavigator focus_;
};
