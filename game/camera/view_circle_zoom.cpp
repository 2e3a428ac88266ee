// ViewCircleZoom: the iris transition (see the header).
#include "game/camera/view_circle_zoom.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_animator.h"
#include "engine/ui/ui_rect.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(ViewCircleZoom)

void ViewCircleZoom::DescribeFields(eng::FieldList<ViewCircleZoom>& f) {
  f.add("animator", &ViewCircleZoom::animator).add("target", &ViewCircleZoom::target);
}

eng::SpriteAnimator* ViewCircleZoom::anim() const {
  eng::GameObject* o = animator ? animator.get() : &gameObject();
  return o->GetBehaviour<eng::SpriteAnimator>();
}

void ViewCircleZoom::Play(const char* state, bool highSpeed) {
  eng::SpriteAnimator* a = anim();
  if (!a) return;
  a->speed = highSpeed ? kHighSpeed : kLowSpeed;
  a->Play(state, /*restart=*/true);
}

void ViewCircleZoom::ZoomIn(bool highSpeed) { Play(kClosing, highSpeed); }
void ViewCircleZoom::ZoomOut(bool highSpeed) { Play(kOpening, highSpeed); }

eng::Vec3 ViewCircleZoom::TargetPoint() const {
  // A widget's transform says nothing about where it is drawn: a dialog
  // stretched over the screen sits at the origin of the world.
  if (const auto* rect = target->GetBehaviour<eng::UiRect>())
    if (const eng::Camera* cam = engine().render().mainCamera()) {
      const eng::PixelRect r = rect->screenRect();
      return cam->ScreenToWorld({r.x + r.w / 2, r.y + r.h / 2});
    }
  return target->position();
}

void ViewCircleZoom::LateUpdate() {
  if (!target) return;
  eng::GameObject* o = animator ? animator.get() : &gameObject();
  const eng::Vec3 t = TargetPoint();
  o->SetPosition({t.x, t.y, o->position().z});
}
