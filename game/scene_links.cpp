// SceneLinks: forwards the session's calls to the camera, the iris, the flag,
// the level pools and the level-select map, each when it exists.
#include "game/scene_links.h"

#include <algorithm>

#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "foundation/constant.h"
#include "game/camera/game_camera.h"
#include "game/camera/view_circle_zoom.h"
#include "game/game_scene.h"
#include "level/object_pool.h"
#include "progress/game_manager.h"

// The flag is built beside the hazards; until it is in this tree the session
// runs without one.
#if __has_include("level/hazards/flag.h")
#include "level/hazards/flag.h"
// Set only when the flag's header exists. Without it Flag is just a forward declaration, so the
// two flag functions below compile to a null result and an empty body, and callers need no
// condition of their own.
#define GAME_HAS_FLAG 1
#endif

namespace SceneLinks {
namespace {
// ForEach is given no way to stop early, so the lambda skips the lookup once something is found.
// The result is the first match in the scene's visiting order, or null when no object carries a T.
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

// The game camera's own width wins only while it is above 0; otherwise the width is twice the main
// camera's half width. With neither camera the result is 0, so check it before dividing by it.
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
  // IrisHide switches the whole object off, so it has to be active again before a zoom starts on
  // it.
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

void PlayEffect(eng::GameObject* effect) {
  if (!effect) return;
  // Walks the object tree with an explicit stack instead of recursion. It only plays particle
  // systems and activates nothing, so an effect that is switched off must be switched on by the
  // caller.
  std::vector<eng::GameObject*> stack{effect};
  while (!stack.empty()) {
    eng::GameObject* o = stack.back();
    stack.pop_back();
    if (auto* ps = o->GetBehaviour<eng::ParticleSystem>()) ps->Play();
    for (eng::GameObject* c : o->children()) stack.push_back(c);
  }
}

bool LevelShips(eng::Engine& engine, int level) {
  // The range is tested first, so no template path is built for a level outside 1 to MAX_LEVEL.
  return level >= 1 && level <= Constant::MAX_LEVEL &&
         engine.templates().TemplateExists(GameScene::LevelTemplatePath(level));
}

int LastUnlockedLevel(const std::function<bool(int level)>& playable) {
  // The clamp keeps the start inside the level range: a stored 0 still tries level 1, and a value
  // past the end starts at MAX_LEVEL. If 7 is the last unlocked and `playable` refuses 7 and 6,
  // the answer is 5.
  const int last = std::clamp(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 1, Constant::MAX_LEVEL);
  for (int n = last; n >= 1; --n)
    if (playable(n)) return n;
  return 0;
}

namespace {
// A static inside the function is built on first use, so an opener can be installed at any point
// of start-up. Until then it is an empty function, which tests false.
LevelSelectOpener& Opener() {
  static LevelSelectOpener opener;
  return opener;
}
}  // namespace

void SetLevelSelectOpener(LevelSelectOpener opener) { Opener() = std::move(opener); }

namespace {
HomeOpener& HomeDoor() {
  static HomeOpener opener;
  return opener;
}
}  // namespace

void SetHomeOpener(HomeOpener opener) { HomeDoor() = std::move(opener); }

void OpenHome() {
  if (const HomeOpener& open = HomeDoor()) open();
  else eng::LogError("GameScene: there is no home scene to go back to");
}

void OpenLevelSelect(GameScene& game) {
  if (const LevelSelectOpener& open = Opener()) {
    open(game);
    return;
  }
  // No level-select map yet: the player goes on with the furthest level he
  // may play, from its start.
  const int next = LastUnlockedLevel([&game](int n) { return game.LevelAvailable(n); });
  if (next == 0) {
    eng::LogError("GameScene: no level can be played; the level-select map is not built yet");
    return;
  }
  game.PlayLevel(next);
}

std::string WorldName(int level) {
  const std::vector<std::string>& names = RemoteAppConfig::CONFIG.worldNames;
  // Levels count from 1 and worlds from 0: with 20 levels a world, level 20 gives 19 / 20 = 0 and
  // level 21 gives 20 / 20 = 1. Level 0 would also give 0, since integer division drops the
  // fraction, hence the separate test for level >= 1 below.
  const int index = (level - 1) / Constant::NUM_LEVEL_IN_WORLD;
  return level >= 1 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : std::string();
}

int CoinFire() { return RemoteAppConfig::CONFIG.coinFire; }
int NumBulletEatSkill() { return RemoteAppConfig::CONFIG.numBulletEatSkill; }
int MaxLevelFreeRevive() { return RemoteAppConfig::CONFIG.maxLevelFreeRevive; }

}  // namespace SceneLinks
