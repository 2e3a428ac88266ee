// A stand-in for the session's dialogs that records what the session asks
// for and keeps the last callback, so a test can answer for the player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/session_dialogs.h"

namespace game_test {

/// Records what the session asks for and keeps the last callback.
class RecordingDialogs : public SessionDialogs {
 public:
  eng::GameObject* ShowPause(Callback cb) override { return Record("Pause", std::move(cb)); }
  eng::GameObject* ShowRevive(float x, Callback cb) override {
    deathX = x;
    return Record("Revive", std::move(cb));
  }
  eng::GameObject* ShowGameOver(bool isTimeout, float x, Callback cb) override {
    deathX = x;
    return Record(isTimeout ? "GameOverTimeout" : "GameOver", std::move(cb));
  }
  eng::GameObject* ShowWin(const LevelCompleteInputs& in, Callback cb) override {
    win = in;
    return Record("LevelComplete", std::move(cb));
  }
  void ForceCloseSessionDialogs() override { ++forceCloses; }
  bool Showing() const override { return false; }
  bool CanShowRewardedVideo() const override { return rewardedVideoReady; }
  void ToastTerm(const std::string& term) override { shown.push_back("Toast " + term); }
  void HideBanner() override { ++bannerHides; }
  /// The small shop opens only when `shopMini` is set (it stands for the
  /// dialog's object); otherwise it answers "not available".
  eng::GameObject* ShowShopMini(ShopMiniOption option, Callback cb) override {
    shown.push_back("ShopMini " + std::to_string(static_cast<int>(option)));
    if (shopMini) last = std::move(cb);
    return shopMini;
  }
  int bannerHides = 0;
  bool rewardedVideoReady = false;
  eng::GameObject* shopMini = nullptr;

  void Answer(std::optional<int> code) {
    Callback cb = last;
    cb(code);
  }

  std::vector<std::string> shown;
  Callback last;
  LevelCompleteInputs win;
  int forceCloses = 0;
  float deathX = -1;  ///< as the revive or game-over dialog was told

 private:
  eng::GameObject* Record(const char* name, Callback cb) {
    shown.emplace_back(name);
    last = std::move(cb);
    return nullptr;
  }
};

}  // namespace game_test
