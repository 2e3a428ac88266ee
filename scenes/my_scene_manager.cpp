// MySceneManager: scene changes, back navigation, the load routine and the
// veil that a new scene comes in from.
#include "scenes/my_scene_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "game/scene_links.h"
#include "level/object_pool.h"
#include "engine/core/data_error.h"

GAME_DEFINE_BEHAVIOUR(MySceneManager)

namespace {

struct SceneEntry {
  EScene scene;
  const char* name;  // the enumerator without "_"
  const char* file;  // data/scenes/<file>.json
};

// The level-editor scenes have names but no files: no flow of the game enters them.
constexpr SceneEntry kScenes[] = {
    {EScene::NON, "NON", ""},
    {EScene::SPLASH, "SPLASH", "Splash"},
    {EScene::HOME, "HOME", "Home"},
    {EScene::SELECT_LEVEL, "SELECTLEVEL", "SelectLevel"},
    {EScene::GAME, "GAME", "Game"},
    {EScene::CREATER, "CREATER", ""},
    {EScene::CREATER_GAME, "CREATERGAME", ""},
    {EScene::CREATER_MAIN, "CREATERMAIN", ""},
};

const SceneEntry& EntryOf(EScene scene) {
  for (const SceneEntry& e : kScenes)
    if (e.scene == scene) return e;
  return kScenes[0];
}

/// Upper case without "_": the form scene names are compared in.
std::string Folded(std::string_view name) {
  std::string out;
  for (char c : name)
    if (c != '_') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return out;
}

/// The veil starts this dark over a new scene: the scene shows through at
/// once and comes up to full in kVeilSeconds.
constexpr float kVeilStartAlpha = 0.85f;
/// Above every widget and dialog of both scenes.
constexpr int kVeilSortOrder = 1000;

}  // namespace

std::string MySceneManager::SceneName(EScene scene) { return EntryOf(scene).name; }

std::string MySceneManager::SceneFile(EScene scene) { return EntryOf(scene).file; }

std::optional<EScene> MySceneManager::SceneOf(std::string_view name) {
  const std::string folded = Folded(name);
  for (const SceneEntry& e : kScenes)
    if (*e.file && folded == e.name) return e.scene;
  return std::nullopt;
}

std::optional<EScene> MySceneManager::Showing() {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) return std::nullopt;
  return SceneOf(engine->activeScene().name());
}

void MySceneManager::ChangeScene(EScene scene, bool forceChange) {
  if (scene == currentScene && !forceChange) return;
  if (!*EntryOf(scene).file) {
    AppUtils::LogError("MySceneManager: no flow enters the scene " + SceneName(scene));
    return;
  }
  isChangeScene = true;
  if (currentScene == EScene::GAME) needResetPool = true;
  oldScene = currentScene;
  currentScene = scene;
  if (scene == EScene::GAME) EnsurePools();
  StartLoad(scene);
}

void MySceneManager::EnsurePools() {
  // The level pools live in the persistent scene from the first level on.
  try {
    ObjectPool::Ensure(engine());
  } catch (const eng::DataError& e) {
    AppUtils::LogError(std::string("MySceneManager: the level pools cannot be made: ") + e.what());
  }
}

void MySceneManager::BackScene() {
  // With nothing to go back to (a level opened from the command line and
  // then left), home is where a player expects to land.
  if (oldScene == EScene::NON) {
    ChangeScene(EScene::HOME);
    return;
  }
  if (oldScene == currentScene) {
    ChangeScene(EScene::SPLASH, true);
    oldScene = EScene::SPLASH;
    return;
  }
  ChangeScene(oldScene);
}

void MySceneManager::ReloadScene() {
  if (!*EntryOf(currentScene).file) return;
  isChangeScene = true;
  StartLoad(currentScene);
}

void MySceneManager::Record(EScene old, EScene current) {
  oldScene = old;
  currentScene = current;
}

void MySceneManager::StartLoad(EScene scene) {
  StopRoutine(load_);
  load_ = StartRoutine(LoadRoutine(SceneFile(scene)));
  // The veil goes up with the request, so the old scene's last frame blinks
  // dark and the new one lifts out of it; unscaled, as a paused level (time
  // scale 0) may be what is left.
  eng::UiImage* veil = Veil();
  engine().tweens().KillTweensOf(&veil->gameObject());
  veil->gameObject().SetActive(true);
  veil->color.a = kVeilStartAlpha;
  eng::GameObject* veilObject = &veil->gameObject();
  engine().tweens().Fade(veil, 0, kVeilSeconds).SetUnscaled().OnComplete([veilObject] { veilObject->SetActive(false); });
}

eng::Routine MySceneManager::LoadRoutine(std::string file) {
  const int64_t startMs = AppUtils::CurrentTimeMiliseconds();
  engine().LoadScene(file);
  // The engine puts the new scene in place at the end of the frame (at once
  // outside a frame); a physics step after that finds it there.
  do {
    co_await eng::NextPhysicsStep();
  } while (engine().activeScene().name() != file);
  isChangeScene = false;
  AppUtils::Log("Time load scene: " + std::to_string(AppUtils::CurrentTimeMiliseconds() - startMs));
  if (needResetPool) {
    SceneLinks::ResetPools();
    needResetPool = false;
  }
}

eng::UiImage* MySceneManager::Veil() {
  if (eng::UiImage* veil = veil_.get()) return veil;
  eng::GameObject* obj = engine().persistentScene().CreateObject(kVeilObjectName);
  auto* rect = obj->AddBehaviour<eng::UiRect>();
  rect->StretchToParent();
  rect->sortOrder = kVeilSortOrder;
  auto* image = obj->AddBehaviour<eng::UiImage>();
  image->color = eng::Color{0.17f, 0.11f, 0.05f, 0};
  image->raycastTarget = false;
  veil_.Reset(image);
  return image;
}
