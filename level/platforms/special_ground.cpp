// Ice, cling walls and trampolines (see the header).
#include "level/platforms/special_ground.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "level/hazards/hazard_context.h"
#include "level/platforms/platform_rider.h"

// Turns trigger contacts into calls on the PlatformRider that platforms::RiderOf finds for the
// touching collider; a collider without one is ignored. Ice and cling walls are paired states:
// entry switches the rider's state on and exit switches it off, and the zones keep no record of
// who is inside. The trampoline has no exit handler and acts once per entry.
GAME_DEFINE_BEHAVIOUR(IcePlatform)
GAME_DEFINE_BEHAVIOUR(ClingWall)
GAME_DEFINE_BEHAVIOUR(Trampoline)

namespace {
// Clears only the renderer's flag and leaves the object active; an object without a SpriteRenderer
// is left as it is.
void HideSprite(eng::GameObject& o) {
  if (auto* r = o.GetBehaviour<eng::SpriteRenderer>()) r->visible = false;
}
}  // namespace

void IcePlatform::OnEnable() { HideSprite(gameObject()); }

void IcePlatform::OnTriggerEnter(eng::Collider& other) {
  if (PlatformRider* rider = platforms::RiderOf(other)) rider->InIce(true);
}

void IcePlatform::OnTriggerExit(eng::Collider& other) {
  if (PlatformRider* rider = platforms::RiderOf(other)) rider->InIce(false);
}

void ClingWall::DescribeFields(eng::FieldList<ClingWall>& f) { f.add("renderer", &ClingWall::renderer); }

// The reference is tested before it is dereferenced, and an unset one falls back to this object's
// own sprite.
void ClingWall::OnEnable() { HideSprite(renderer ? *renderer.get() : gameObject()); }

void ClingWall::OnTriggerEnter(eng::Collider& other) {
  // The second argument gives the side: a wall at x 4 touched by a rider at x 5 passes true,
  // because the wall is to the left.
  if (PlatformRider* rider = platforms::RiderOf(other))
    rider->ClingWall(true, gameObject().position().x < rider->RiderPosition().x);
}

void ClingWall::OnTriggerExit(eng::Collider& other) {
  if (PlatformRider* rider = platforms::RiderOf(other)) rider->ClingWall(false, true);
}

void Trampoline::DescribeFields(eng::FieldList<Trampoline>& f) {
  f.add("forceVelocityY", &Trampoline::forceVelocityY);
}

void Trampoline::OnTriggerEnter(eng::Collider& other) {
  // Outside play a contact neither bounces the spring nor throws the rider.
  if (!hazard::Playing()) return;
  PlatformRider* rider = platforms::RiderOf(other);
  if (!rider) return;
  // The spring's picture and its twang belong to the trampoline's parent.
  if (eng::GameObject* body = gameObject().parent()) {
    if (auto* a = body->GetBehaviour<eng::SpriteAnimator>()) a->Play("Trampoline", true);
    if (auto* twang = body->GetBehaviour<eng::AudioSource>()) twang->Play();
  }
  // Runs with or without a parent, so a missing picture or sound does not stop the throw.
  rider->PlayerJumpInTrampoline(forceVelocityY);
}
