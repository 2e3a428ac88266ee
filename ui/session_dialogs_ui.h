// The dialogs the level session opens (pause, revive, game over, win), as
// the session's SessionDialogs. Installed when the dialog types are
// registered, so every game scene reaches the real dialogs.
#pragma once

#include "game/session_dialogs.h"

class SessionDialogsUi : public SessionDialogs {
 public:
  eng::GameObject* ShowPause(Callback callback) override;
  eng::GameObject* ShowRevive(float deathX, Callback callback) override;
  eng::GameObject* ShowGameOver(bool isTimeout, float deathX, Callback callback) override;
  eng::GameObject* ShowWin(const LevelCompleteInputs& inputs, Callback callback) override;
  eng::GameObject* ShowShopMini(ShopMiniOption option, Callback callback) override;
  eng::GameObject* WinDialogObject() const override;
  void ForceCloseSessionDialogs() override;
  bool Showing() const override;
  bool CanShowRewardedVideo() const override;
  void ShowRewardedVideo(const std::string& placement, const std::string& description,
                         std::function<void()> onSuccess, std::function<void()> onFailure) override;
  void ShowGetReward(int amount, int rewardType, const std::string& text) override;
  void ToastTerm(const std::string& term) override;
  void HideBanner() override;
  std::string Term(const std::string& term) const override;
  std::vector<std::string> DialogTemplates() const override;

  /// Makes the dialogs the session's (once; later calls change nothing).
  static void Install();
};
