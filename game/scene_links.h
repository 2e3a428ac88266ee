// SceneLinks: the session's calls into the pieces around it that other parts
// of the game provide (the game camera, the iris transition, the flag, the
// level pools, the level-select map, the remote settings). Kept in one place
// so the session reads as the sequence of steps it performs; each call does
// nothing when its piece is missing from the scene.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eng {
class Engine;
class GameObject;
class Scene;
}  // namespace eng

class GameCamera;
class ViewCircleZoom;
class Flag;
class GameScene;

namespace SceneLinks {

GameCamera* FindGameCamera(eng::Scene& scene);
ViewCircleZoom* FindIris(eng::Scene& scene);
void ReleaseCamera(GameCamera* camera);
void FixCamera(GameCamera* camera, eng::Vec3 position);
void ZoomCamera(GameCamera* camera, bool zoomIn);
/// Visible width of the game view (world units); from the main camera when
/// there is no game camera.
float CameraWidth(eng::Engine& engine, GameCamera* camera);

void IrisFollow(ViewCircleZoom* iris, eng::GameObject* target);
/// Closing (zoomIn) or opening; at speed 1 when highSpeed, else 0.5.
void IrisPlay(ViewCircleZoom* iris, bool zoomIn, bool highSpeed);
void IrisHide(ViewCircleZoom* iris);

Flag* FlagOf(eng::GameObject* flagObject);
void FreeWaving(eng::GameObject* flagObject, float vy);

void ResetPools();

/// Plays the effect: every particle system in the object and its children.
void PlayEffect(eng::GameObject* effect);

/// Whether the built-in template of a normal-mode level (1 to MAX_LEVEL) exists.
bool LevelShips(eng::Engine& engine, int level);
/// The last unlocked level of the normal mode that `playable` accepts, looking
/// back from the last unlocked one; 0 when none is.
int LastUnlockedLevel(const std::function<bool(int level)>& playable);

/// What a request for the level-select map does. The map's scene installs
/// its opener here; until then (nullptr) the session plays the last unlocked
/// level again, so no answer of a dialog leaves the player without a level.
using LevelSelectOpener = std::function<void(GameScene& game)>;
void SetLevelSelectOpener(LevelSelectOpener opener);
/// The session asks for the level-select map (dialogs, the last level's Next,
/// a level that does not exist).
void OpenLevelSelect(GameScene& game);

/// The home scene (a challenge that cannot be built); the scenes install it.
using HomeOpener = std::function<void()>;
void SetHomeOpener(HomeOpener opener);
void OpenHome();

/// The title of the world that holds `level` (20 levels a world); "" past the list.
std::string WorldName(int level);
int CoinFire();
int NumBulletEatSkill();
int MaxLevelFreeRevive();

}  // namespace SceneLinks
