/*
 * Registers enabled cameras with the render system and builds a fresh CameraView on each call from
 * the object's position, the size field and the renderer's pixel dimensions, so a move or resize
 * shows at the next call. The view's two conversions undo each other.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/render_system.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(Camera)

void Camera::DescribeFields(FieldList<Camera>& f) {
  f.add("orthographicSize", &Camera::orthographicSize).add("backgroundColor", &Camera::backgroundColor);
}

Vec2 CameraView::WorldToScreen(Vec2 world) const {
  float ppu = pixelsPerUnit();
  // At size 5 on a screen 1000 pixels high a unit is 100 pixels, so a point 2 units above the
  // center gets y = 500 - 200 = 300.
  return {(world.x - center.x) * ppu + screenWidth * 0.5f, screenHeight * 0.5f - (world.y - center.y) * ppu};
}

Vec2 CameraView::ScreenToWorld(Vec2 pixels) const {
  float ppu = pixelsPerUnit();
  return {center.x + (pixels.x - screenWidth * 0.5f) / ppu, center.y + (screenHeight * 0.5f - pixels.y) / ppu};
}

Rect CameraView::viewRect() const {
  float hw = halfWidth();
  return {center.x - hw, center.y - orthographicSize, 2.f * hw, 2.f * orthographicSize};
}

void Camera::OnEnable() { engine().render().AddCamera(this); }
void Camera::OnDisable() { engine().render().RemoveCamera(this); }

CameraView Camera::view() const {
  const RenderSystem& render = engine().render();
  CameraView v;
  v.center = gameObject().position().xy();
  // Zero would make pixelsPerUnit divide by zero and a negative size would mirror the picture, so
  // a tiny positive size stands in.
  v.orthographicSize = orthographicSize > 0 ? orthographicSize : 1e-3f;
  v.screenWidth = static_cast<float>(render.width() > 0 ? render.width() : 1);
  v.screenHeight = static_cast<float>(render.height() > 0 ? render.height() : 1);
  return v;
}

CameraView Camera::drawView() const {
  CameraView v = view();
  v.center = gameObject().drawPosition().xy();
  return v;
}

}  // namespace eng
