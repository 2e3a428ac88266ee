// Behaviour types of the camera and view pieces, by name for templates and scenes.
#include "game/camera/register_types.h"

#include "engine/core/type_registry.h"
#include "game/camera/camera_collider.h"
#include "game/camera/follow.h"
#include "game/camera/game_camera.h"
#include "game/camera/parallax_bg.h"
#include "game/camera/sgk_camera.h"
#include "game/camera/view_circle_zoom.h"

void RegisterCameraTypes(eng::TypeRegistry& registry) {
  registry.Register<GameCamera>();
  registry.Register<CameraCollider>();
  registry.Register<ParallaxBg>();
  registry.Register<Follow>();
  registry.Register<ViewCircleZoom>();
  registry.Register<SgkCamera>();
}
