// SplashScene: the wait for start-up and the content update, the progress
// line, and the way out to the home scene or the first level.
#include "scenes/splash/splash_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/app_version.h"
#include "foundation/handler_list.h"
#include "foundation/pref_keys.h"
#include "progress/cs_log_event.h"
#include "progress/game_manager.h"
#include "scenes/loading/text_loading.h"
#include "scenes/my_scene_manager.h"
#include "ui/localization/localization.h"

GAME_DEFINE_BEHAVIOUR(SplashScene)

namespace {
// Both bounds are exclusive: at 0.1 or below and at 0.99 or above UpdateProgress leaves the screen
// as it is.
constexpr float kProgressShownFrom = 0.1f;
constexpr float kProgressShownTo = 0.99f;
}  // namespace

void SplashScene::DescribeFields(eng::FieldList<SplashScene>& f) {
  f.add("textLoading", &SplashScene::textLoading)
      .add("textLoadingProgress", &SplashScene::textLoadingProgress)
      .add("textVersion", &SplashScene::textVersion);
}

void SplashScene::OnCreate() {
  // Read before the base class creates the scene, so logging is already on during that step. The
  // preference can only switch logging on; any other value leaves the setting alone.
  if (engine().prefs().GetInt(pref_keys::kEnableLog, 0) == 1) Constant::SHOW_LOG = true;
  MyBaseScene::OnCreate();
}

void SplashScene::Start() {
  // The wait can start before the work it waits for: DelayToHome lets kMinSeconds pass before it
  // first looks at initAll and updateComplete.
  GoHome();
  InitGame();
  CheckUpdateData();
  if (startFreeSpinTimer) startFreeSpinTimer();
  SendMessage(CSLogEvent::InView(kViewName));
  if (textLoadingProgress) textLoadingProgress->SetActive(false);
  if (textVersion)
    if (auto* version = textVersion->GetBehaviour<eng::UiText>()) version->text = std::string("v") + kAppVersionText;
}

void SplashScene::GoHome() {
  // Only one wait may run, or two routines could each change the scene. Calling this again starts
  // the minimum time afresh.
  StopRoutine(delay_);
  delay_ = StartRoutine(DelayToHome());
}

void SplashScene::CheckUpdateData() {
  // All three must hold: the configuration wants the update, there is a network, and an updater is
  // installed. Otherwise the update counts as complete at once, so DelayToHome is not held up.
  if (!(RemoteAppConfig::CONFIG.enableUpdateInSplash && AppUtils::InternetAvaiable() && contentUpdater)) {
    updateComplete = true;
    return;
  }
  // The actions may come after this scene is gone (a later frame of the
  // download): they hold the scene's life token, not the scene.
  std::weak_ptr<char> alive = lifeToken().Watch();
  UpdateActions actions;
  actions.finished = [this, alive] {
    if (!alive.expired()) updateComplete = true;
  };
  // A failure also completes the update; without that DelayToHome would poll forever and the game
  // would stay on the splash.
  actions.failed = [this, alive] {
    if (alive.expired()) return;
    AppUtils::LogError("SplashScene: the content update failed; the game goes on with what it has");
    updateComplete = true;
  };
  actions.progress = [this, alive](float progress, int fileIndex) {
    if (!alive.expired()) UpdateProgress(progress, fileIndex);
  };
  contentUpdater(actions);
}

std::string SplashScene::ProgressLine(const std::string& updatingTerm, float progress, int fileIndex, int count) {
  // fileIndex counts from 0 and the line from 1, capped at the count: with 5 files, index 2 shows
  // 3/5 and index 5 still shows 5/5. The percentage is rounded down, so 0.456 shows 45%.
  const int file = std::min(fileIndex, std::max(count - 1, 0)) + 1;
  const int percent = static_cast<int>(std::floor(progress * 100));
  return updatingTerm + " " + std::to_string(percent) + "% (" + std::to_string(file) + "/" + std::to_string(count) + ")";
}

void SplashScene::UpdateProgress(float progress, int fileIndex) {
  // Written as a negated range so that a progress that is not a number is turned away too.
  if (!(progress > kProgressShownFrom && progress < kProgressShownTo)) return;
  if (textLoading) textLoading->SetActive(false);
  if (!textLoadingProgress) return;
  textLoadingProgress->SetActive(true);
  if (auto* line = textLoadingProgress->GetBehaviour<eng::UiText>())
    line->text = ProgressLine(Localization::GetTerm("updating"), progress, fileIndex,
                              static_cast<int>(RemoteAppConfig::CONFIG.assetbundleArr.size()));
}

eng::Routine SplashScene::DelayToHome() {
  // After the minimum time the flags are polled every kCheckSeconds, so work done at 2.1 s is
  // noticed at about 2.2 s.
  co_await eng::WaitSeconds(kMinSeconds);
  while (!(initAll && updateComplete)) co_await eng::WaitSeconds(kCheckSeconds);
  MySceneManager* scenes = MySceneManager::Instance();
  if (!scenes) co_return;
  // Level 1 opens directly only on a first run with nothing beyond it unlocked, when the
  // configuration allows it and it has not happened yet in this run. The flag is static, so it
  // outlives this scene.
  if (GameManager::firstOpen && !goToGameFromSplash &&
      GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL) == 1 && RemoteAppConfig::CONFIG.enablePlayLevel1) {
    goToGameFromSplash = true;
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 1;
    // Leaving that level goes home, as if the player had come from there.
    scenes->Record(scenes->oldScene, EScene::HOME);
    scenes->ChangeScene(EScene::GAME);
    co_return;
  }
  scenes->ChangeScene(EScene::HOME);
}
