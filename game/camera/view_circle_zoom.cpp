// ViewCircleZoom: the iris transition (see the header).
#include "game/camera/view_circle_zoom.h"

#include "engine/core/fields.h"
#include "engine/render/sprite_animator.h"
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

void ViewCircleZoom::LateUpdate() {
  if (!target) return;
  eng::GameObject* o = animator ? animator.get() : &gameObject();
  eng::Vec3 t = target->position();
  o->SetPosition({t.x, t.y, o->position().z});
}
