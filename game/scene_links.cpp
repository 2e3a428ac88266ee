// SceneLinks: forwards the session's calls to the camera, the iris, the flag
// and the level pools, each when it exists in the scene.
#include "game/scene_links.h"

#include <filesystem>

#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/camera/game_camera.h"
#include "game/camera/view_circle_zoom.h"
#include "level/object_pool.h"

// The flag is built beside the hazards; until it is in this tree the session
// runs without one.
#if __has_include("level/hazards/flag.h")
#include "level/hazards/flag.h"
#define GAME_HAS_FLAG 1
#endif

namespace SceneLinks {
namespace {
template <class T>
T* FindFirst(eng::Scene& scene) {
  T* found = nullptr;
  scene.ForEach([&](eng::GameObject& o) {
    if (!found) found = o.GetBehaviour<T>();
  });
  return found;
}
}  // namespace

GameCamera* FindGameCamera(eng::Scene& scene) { return FindFirst<GameCamera>(scene); }
ViewCircleZoom* FindIris(eng::Scene& scene) { return FindFirst<ViewCircleZoom>(scene); }

void ReleaseCamera(GameCamera* camera) {
  if (camera) camera->ReleaseCamera();
}

void FixCamera(GameCamera* camera, eng::Vec3 position) {
  if (camera) camera->FixCamera(position);
}

void ZoomCamera(GameCamera* camera, bool zoomIn) {
  if (!camera) return;
  if (zoomIn) camera->ZoomIn();
  else camera->ZoomOut();
}

float CameraWidth(eng::Engine& engine, GameCamera* camera) {
  if (camera && camera->cameraSizeWidth > 0) return camera->cameraSizeWidth;
  if (eng::Camera* cam = engine.render().mainCamera()) return 2 * cam->view().halfWidth();
  return 0;
}

void IrisFollow(ViewCircleZoom* iris, eng::GameObject* target) {
  if (iris) iris->SetTarget(target);
}

void IrisPlay(ViewCircleZoom* iris, bool zoomIn, bool highSpeed) {
  if (!iris) return;
  iris->gameObject().SetActive(true);
  if (zoomIn) iris->ZoomIn(highSpeed);
  else iris->ZoomOut(highSpeed);
}

void IrisHide(ViewCircleZoom* iris) {
  if (iris) iris->gameObject().SetActive(false);
}

Flag* FlagOf(eng::GameObject* flagObject) {
#ifdef GAME_HAS_FLAG
  return flagObject ? flagObject->GetBehaviour<Flag>() : nullptr;
#else
  return nullptr;
#endif
}

void FreeWaving(eng::GameObject* flagObject, float vy) {
#ifdef GAME_HAS_FLAG
  if (Flag* f = FlagOf(flagObject)) f->FreeWaving(vy);
#endif
}

void ResetPools() {
  if (ObjectPool* pools = ObjectPool::INSTANCE.get()) pools->ResetAllPool();
}

bool SceneExists(eng::Engine& engine, const std::string& sceneName) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(engine.config().dataDir) / "scenes" / (sceneName + ".json"), ec);
}

int CoinFire() { return RemoteAppConfig::CONFIG.coinFire; }
int NumBulletEatSkill() { return RemoteAppConfig::CONFIG.numBulletEatSkill; }
int MaxLevelFreeRevive() { return RemoteAppConfig::CONFIG.maxLevelFreeRevive; }

}  // namespace SceneLinks
