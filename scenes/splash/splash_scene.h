// SplashScene: the first scene of every run. It shows the title and a
// loading line while the services start (the first scene controller runs the
// start-up) and the optional content update runs, for at least 2 s, then
// opens the home scene, or on the very first run of the game level 1 itself,
// when the remote configuration asks for that.
//
// The content update comes with the content bundles; until that part
// installs its updater here, the update reports done at once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/my_base_scene.h"

class TextLoading;

class SplashScene : public MyBaseScene {
  GAME_BEHAVIOUR(SplashScene, MyBaseScene)
 public:
  /// The least time the splash shows, seconds.
  static constexpr float kMinSeconds = 2.f;
  /// How often the splash looks whether start-up and update are done, seconds.
  static constexpr float kCheckSeconds = 0.2f;
  /// The view name of the analytics event.
  static constexpr const char* kViewName = "Splash";

  /// What the content update reports back.
  struct UpdateActions {
    std::function<void()> finished;
    std::function<void()> failed;
    /// progress 0..1 of the whole update, fileIndex the bundle being fetched (from 0).
    std::function<void(float progress, int fileIndex)> progress;
  };
  /// Starts the content update (the content part installs it); unset: done at once.
  static inline std::function<void(const UpdateActions&)> contentUpdater;
  /// Starts the lucky wheel's free-spin timer (the reward part installs it).
  static inline std::function<void()> startFreeSpinTimer;

  /// Set when the first run went straight into level 1 (the home scene's
  /// Play does not do that a second time); stays set for the whole run.
  static inline bool goToGameFromSplash = false;

  eng::ObjectRef textLoading;          ///< the animated "Loading" line (TextLoading)
  eng::ObjectRef textLoadingProgress;  ///< the update's progress line (UiText)
  eng::ObjectRef textVersion;          ///< the version line (UiText), optional
  bool updateComplete = false;

  static void DescribeFields(eng::FieldList<SplashScene>& f);

  /// Starts the content update when the configuration asks for it during the
  /// splash and the device has a network; otherwise the update is complete.
  void CheckUpdateData();
  /// Starts the wait for the home scene again.
  void GoHome();
  /// The progress line: the term "updating", the percentage and "(file/count)",
  /// the file number never past the count.
  static std::string ProgressLine(const std::string& updatingTerm, float progress, int fileIndex, int count);
  /// Shows the progress line while 0.1 < progress < 0.99.
  void UpdateProgress(float progress, int fileIndex);

  static void ResetForTests() { goToGameFromSplash = false; }

  void Start() override;

 protected:
  void OnCreate() override;

 private:
  eng::Routine DelayToHome();
  eng::RoutineId delay_;
};
