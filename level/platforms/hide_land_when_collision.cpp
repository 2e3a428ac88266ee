// HideLandWhenCollision: secret covers that clear as a group (see the header).
#include "level/platforms/hide_land_when_collision.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/hazard_context.h"

GAME_DEFINE_BEHAVIOUR(HideLandWhenCollision)

namespace {
// Tiles whose boxes come this close (units) count as touching.
constexpr float kJoinMargin = 0.05f;
}  // namespace

void HideLandWhenCollision::DescribeFields(eng::FieldList<HideLandWhenCollision>& f) {
  f.add("spriteRenderer", &HideLandWhenCollision::spriteRenderer);
}

void HideLandWhenCollision::OnTriggerEnter(eng::Collider& other) {
  if (!hazard::Playing() || !other.gameObject().CompareTag(Tag::PLAYER)) return;
  PlayerCollision(true);
}

// Covers never move, and fixed pieces make no contacts with one another, so
// the tiles that touch are found by asking the physics world once.
void HideLandWhenCollision::FindFollows() {
  auto* own = gameObject().GetBehaviour<eng::Collider>();
  if (!own) return;
  const eng::Aabb b = own->bounds();
  const eng::Vec2 size = b.max - b.min + eng::Vec2{2 * kJoinMargin, 2 * kJoinMargin};
  for (eng::Collider* c : engine().physics().OverlapBox(b.center(), size, 0, eng::kAllLayers, true)) {
    eng::GameObject& o = c->gameObject();
    if (&o == &gameObject() || !o.CompareTag(Tag::BRICK_HIDE_WHEN_COLLISION)) continue;
    follows.push_back(eng::ObjectHandle(&o));
  }
}

void HideLandWhenCollision::PlayerCollision(bool needRunFollow) {
  if (willDestroy_) return;
  willDestroy_ = true;
  if (needRunFollow) {
    FindFollows();
    for (const eng::ObjectHandle& h : follows)
      if (eng::GameObject* o = h.get())
        if (auto* tile = o->GetBehaviour<HideLandWhenCollision>()) tile->PlayerCollision(true);
  }
  eng::GameObject* pic = spriteRenderer ? spriteRenderer.get() : &gameObject();
  auto* r = pic->GetBehaviour<eng::SpriteRenderer>();
  eng::GameObject* self = &gameObject();
  auto remove = [self] { self->scene()->Destroy(self); };
  if (r) engine().tweens().Fade(r, 0, kFadeSeconds).OnComplete(remove);
  else remove();
}
