// SgkCamera: the fixed-size main camera (see the header).
#include "game/camera/sgk_camera.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/handler_list.h"

// At start, resizes the main camera and publishes its view through the class's static fields,
// which keep their earlier values when there is no main camera.
GAME_DEFINE_BEHAVIOUR(SgkCamera)

void SgkCamera::Start() {
  eng::Camera* main = engine().render().mainCamera();
  if (!main) return;
  float aspect = main->aspect();
  main->orthographicSize = HEIGHT * 0.5f * aspect;
  WIDTH = HEIGHT * aspect;
  // Read after the new size is set.
  eng::Rect view = main->viewRect();
  bottomLeft = {view.x, view.y};
  topRight = {view.x + view.w, view.y + view.h};
}
