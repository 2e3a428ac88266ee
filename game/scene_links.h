// SceneLinks: the session's calls into the pieces around it that other parts
// of the game provide (the game camera, the iris transition, the flag, the
// level pools, the dialogs, the remote settings). Kept in one place so the
// session reads as the sequence of steps it performs; each call does nothing
// when its piece is missing from the scene.
#pragma once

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
bool SceneExists(eng::Engine& engine, const std::string& sceneName);

int CoinFire();
int NumBulletEatSkill();
int MaxLevelFreeRevive();

}  // namespace SceneLinks
