// What the scenario tests of the shop and the reward dialogs share: a
// headless engine on the shipped data (templates, art and translations as
// the game has them) with the game's types and the profile in the engine's
// store, rewarded videos scripted to play through or fail, and a finger that
// presses a widget of an open dialog by its path.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "audio/sound_manager.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/core/test_engine.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"

namespace meta_test {

/// Rewarded videos that are ready or not, and play to the end or fail.
struct ScriptedAds : IDialogAds {
  bool ready = true;
  bool watched = true;
  std::vector<std::string> placements, descriptions, interstitials;
  void ShowInterstitial(const std::string& placement) override { interstitials.push_back(placement); }
  bool CanShowRewardedVideo() override { return ready; }
  void ShowRewardedVideo(const std::string& placement, const std::string& description, std::function<void()> onSuccess,
                         std::function<void()> onFailure) override {
    placements.push_back(placement);
    descriptions.push_back(description);
    if (watched && onSuccess) onSuccess();
    else if (!watched && onFailure) onFailure();
  }
};

struct RecordedAnalytics : IDialogAnalytics {
  std::vector<std::string> events;
  void LogEvent(const std::string& name, const Params&) override { events.push_back(name); }
};

/// 2026-12-25 12:00 UTC, a Friday; the headless wall clock starts there.
constexpr int64_t kFridayNoonMs = 1798156800000LL + 12 * 3600000LL;
constexpr int64_t kDayMs = 86400000LL;

class MetaDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    SoundManager::ResetForTests();
    DialogManager::ResetForTests();
    Localization::Reset();
    DialogServices::ResetAll();
    DialogServices::SetAds(ads);
    DialogServices::SetAnalytics(analytics);
    DialogServices::SetServerLog(serverLog);
    eng::EngineConfig config = eng::test::HeadlessConfig(TEST_DATA_DIR);
    config.wallStartMs = kFridayNoonMs;
    engine = std::make_unique<eng::Engine>(config);
    app::RegisterGameTypes(engine->types());
    AppUtils::SetLanguage("en");
    AppUtils::Seed(11);
    GameManager::Init();
    ItemCatalog::Init();
  }
  void TearDown() override {
    engine.reset();
    DialogServices::ResetAll();
    Localization::Reset();
    GameManager::ResetForTests();
    ItemCatalog::PRODUCTS.clear();
    ItemCatalog::CHARACTERS.clear();
    ItemCatalog::BULLETS.clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / dialog_test::kFrame + 0.999f)); }
  /// The widget at `path` under the open view object of `T`.
  template <class View>
  eng::GameObject* Widget(const std::string& path) {
    View* view = View::Instance();
    eng::GameObject* found = view->gameObject().FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  /// Sets the wall clock (a device clock changed by hand, or a later day).
  void SetWallClock(int64_t utcMs) { engine->clock().Reset(true, utcMs); }
  void Click(eng::GameObject* widget) { dialog_test::ClickWidget(*engine, widget); }
  void PressBack() {
    engine->input().InjectKey(eng::Key::Escape, true);
    engine->Step();
    engine->input().InjectKey(eng::Key::Escape, false);
    engine->Step();
  }
  /// The text of the toast on screen, "" when none.
  std::string ToastText() {
    if (!ToastView::IsAwake() || !ToastView::Instance()->IsOpen()) return "";
    auto* t = ToastView::Instance()->textContent.As<eng::UiText>();
    return t ? t->text : "";
  }
  /// The profile as stored, read back from the store.
  static User Stored() { return User::FromJson(nlohmann::json::parse(AntiCheatPref::GetString("pref_me", ""))); }
  static void SetCoins(int64_t coins) {
    GameManager::me.coin = coins;
    GameManager::me.SaveToLocal();
  }

  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
  std::shared_ptr<dialog_test::RecordedServerLog> serverLog = std::make_shared<dialog_test::RecordedServerLog>();
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace meta_test
