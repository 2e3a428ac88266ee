// The pause dialog: shown by the session when the player pauses (the game is
// already paused then). It offers resume, restart and back to the level map,
// the sound and music switches, the store page, the leaderboard and the shop,
// and answers through its callback with a PauseAnswer (ACTION_RESUME,
// ACTION_RESTART or ACTION_HOME). Restart and Home leave it open: the session closes it with
// ForceClose at the end of its closing transition. Back acts as Resume.
//
//   DialogGamePause::Create([&](std::optional<int> code) { game.OnPauseDialogResult(code); })->Show();
//   DialogGamePause::ForceClose();
#pragma once

#include "engine/render/picture_use.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/session_dialogs.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogGamePause : public AbstractDialogData {
 public:
  using Answer = PauseAnswer;
  using enum PauseAnswer;

  /// The last request created.
  static inline std::shared_ptr<DialogGamePause> instance;

  explicit DialogGamePause(DialogCallback callback) { callbackAction = std::move(callback); }
  /// A new request, remembered in `instance`.
  static std::shared_ptr<DialogGamePause> Create(DialogCallback callback);
  /// Closes the view of `instance` when that request is showing.
  static void ForceClose();
  /// Clears ignoreClose on the request the view holds, then closes the view.
  void Close();

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogGamePause"; }
};

class DialogGamePauseView;
using DialogGamePauseViewBase = BaseDialog<DialogGamePause, DialogGamePauseView>;

class DialogGamePauseView : public DialogGamePauseViewBase, public eng::PictureAlternates {
  GAME_BEHAVIOUR(DialogGamePauseView, DialogGamePauseViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogGamePause"};
  /// The name the server's view and click log events carry.
  static constexpr const char* kViewName = "DialogPause";

  WidgetRef btnSound{this, "btnSound"};
  WidgetRef btnMusic{this, "btnMusic"};
  WidgetRef btnRate{this, "btnRate"};
  WidgetRef btnLeaderboard{this, "btnLeaderboard"};
  WidgetRef btnShop{this, "btnShop"};
  WidgetRef btnResume{this, "btnResume"};
  WidgetRef btnRestart{this, "btnRestart"};
  WidgetRef btnSelectLevel{this, "btnSelectLevel"};
  WidgetRef textTitle{this, "textTitle"};
  /// Pictures of the sound switch: [0] off, [1] on.
  std::vector<std::string> spriteSounds;
  /// Pictures of the music switch: [0] off, [1] on.
  std::vector<std::string> spriteMusics;
  WidgetRef iconSound{this, "iconSound"};
  WidgetRef iconMusic{this, "iconMusic"};

  /// Opens the shop on its skills page over this dialog. The shop dialog is
  /// built later; until it installs this, the click is only logged.
  static inline std::function<void()> openShop;

  static void DescribeFields(eng::FieldList<DialogGamePauseView>& f);

  void Prepare() override;
  void Init() override;
  /// The sound and music icons show either switch picture.
  void AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const override;

  // --- the buttons (public so menus and tests can press them by name) ---------
  void OnSoundClick();
  void OnMusicClick();
  void OnRateClick();
  void OnLeaderboardClick();
  void OnShopClick();
  void OnResumeClick();
  void OnRestartClick();
  void OnSelectLevelClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnResumeClick(); }
  const WidgetRef* DefaultFocus() const override { return &btnResume; }

 private:
  void ShowSwitches();
  /// The interstitial of a leaving button, unless the cheat placement shows
  /// one at every opening instead.
  void LeavingInterstitial(const char* placement);
};
