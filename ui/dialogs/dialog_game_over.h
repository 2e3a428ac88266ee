// The game-over dialog: shown by the session when the player dies without a
// revive or the level's time runs out (isTimeout). Its title says which; it
// offers a revive for a rewarded video, the shop, restart and back to the
// level map, and answers with a GameOverAnswer (ACTION_RESTART,
// ACTION_REVIVE_COMPLETE or ACTION_BACK). Restart and Back leave it open with every button disabled: the
// session closes it with ForceClose at the end of its closing transition. A
// failed video shows the "get_reward_fail" toast and leaves it usable. Back
// acts as Select level (and, like that button, does nothing while disabled).
//
//   DialogGameOver::Create(isTimeout, [&](std::optional<int> code) { ... })->Show();
//   DialogGameOver::ForceClose();
#pragma once

#include <functional>
#include <memory>

#include "game/session_dialogs.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

struct UpdateRewardEvent;
template <class T>
class HandlerList;

class DialogGameOver : public AbstractDialogData {
 public:
  using Answer = GameOverAnswer;
  using enum GameOverAnswer;

  /// The level ran out of time (else the player died).
  bool isTimeout = false;
  /// Where the hero died, world x in units: the revive video's description names it.
  float deathX = 0;

  /// The last request created.
  static inline std::shared_ptr<DialogGameOver> instance;

  DialogGameOver(bool timeout, DialogCallback callback) : isTimeout(timeout) { callbackAction = std::move(callback); }
  /// A new request, remembered in `instance`.
  static std::shared_ptr<DialogGameOver> Create(bool isTimeout, DialogCallback callback);
  /// Closes the view of `instance` when that request is showing.
  static void ForceClose();
  /// Clears ignoreClose on the request the view holds, then closes the view.
  void Close();

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogGameOver"; }
};

class DialogGameOverView;
using DialogGameOverViewBase = BaseDialog<DialogGameOver, DialogGameOverView>;

class DialogGameOverView : public DialogGameOverViewBase {
  GAME_BEHAVIOUR(DialogGameOverView, DialogGameOverViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogGameOver"};
  static constexpr const char* kViewName = "DialogGameOver";

  WidgetRef btnShop{this, "btnShop"};
  WidgetRef btnRestart{this, "btnRestart"};
  WidgetRef btnSelectLevel{this, "btnSelectLevel"};
  WidgetRef btnRevive{this, "btnRevive"};
  WidgetRef textTitle{this, "textTitle"};
  /// The common enable state of the four buttons.
  bool enableButton = true;

  /// Opens the shop on its skills page over this dialog. Installed by the
  /// shop dialog; while it is empty there is no shop and the button is hidden.
  static inline std::function<void()> openShop;

  static void DescribeFields(eng::FieldList<DialogGameOverView>& f);
  static void DescribeHandlers(HandlerList<DialogGameOverView>& h);

  void Prepare() override;
  void Init() override;

  // --- the buttons (public so menus and tests can press them by name) ---------
  void OnReviveClick();
  void OnShopClick();
  void OnRestartClick();
  void OnSelectLevelClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override;
  const WidgetRef* DefaultFocus() const override { return &btnRevive; }

 private:
  void OnUpdateReward(const UpdateRewardEvent& e);
  /// enableButton and the four buttons together.
  void SetButtonsEnabled(bool enable);
  /// The interstitial of a leaving button, unless the cheat placement shows
  /// one at every opening instead.
  void LeavingInterstitial(const char* placement);
};
