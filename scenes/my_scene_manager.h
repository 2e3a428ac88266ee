// MySceneManager: performs every change between the four scenes of the game
// (splash, home, level-select map, level) and remembers where the player came
// from, so "back" knows where to go. A scene is named after its EScene
// enumerator without the "_" (SPLASH, HOME, SELECTLEVEL, GAME) and stored as
// data/scenes/<Name>.json, the name matched ignoring case (Splash.json,
// SelectLevel.json). Each new scene comes in from behind a short veil, so the
// first frames of a scene being built are never shown half made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/routines/routine.h"
#include "foundation/constant.h"
#include "foundation/singleton.h"

namespace eng {
class UiImage;
}

class MySceneManager : public Singleton<MySceneManager> {
  GAME_BEHAVIOUR(MySceneManager, Singleton<MySceneManager>)

 public:
  /// Seconds the veil takes to lift off a new scene.
  static constexpr float kVeilSeconds = 0.3f;
  /// The veil's colour: the dark of the outline art, so it reads as a blink.
  static constexpr const char* kVeilObjectName = "SceneVeil";

  EScene oldScene = EScene::NON;      ///< the scene left by the last change
  EScene currentScene = EScene::NON;  ///< the scene entered by the last change
  /// A scene is being loaded (from the request until it is in place).
  bool isChangeScene = false;
  /// The level pools are to be reset once the new scene is loaded.
  bool needResetPool = false;

  void Init() override {}

  /// Goes to `scene`; a request for the scene already shown is ignored unless forced.
  void ChangeScene(EScene scene, bool forceChange = false);
  /// Back to the scene the player came from; to the splash when there is none.
  void BackScene();
  /// Loads the current scene again; the remembered scenes and flags stay.
  void ReloadScene();
  /// Notes the scenes without loading anything: the first scene of a run
  /// (loaded by the executable) and the splash's shortcut into level 1.
  void Record(EScene old, EScene current);

  /// "SPLASH", "HOME", "SELECTLEVEL", "GAME" ... (the enumerator without "_").
  static std::string SceneName(EScene scene);
  /// The scene file's name for a scene: "Splash", "Home", "SelectLevel", "Game".
  static std::string SceneFile(EScene scene);
  /// The scene a name stands for, whichever way it is written ("SelectLevel",
  /// "SELECT_LEVEL", "selectlevel"); nothing for any other name.
  static std::optional<EScene> SceneOf(std::string_view name);
  /// The scene of the active engine scene, if it is one of the game's.
  static std::optional<EScene> Showing();

 private:
  void StartLoad(EScene scene);
  void EnsurePools();
  eng::Routine LoadRoutine(std::string file);
  /// The veil over the screen, made on first use in the persistent scene.
  eng::UiImage* Veil();

  eng::RoutineId load_;
  eng::Handle<eng::UiImage> veil_;
};
