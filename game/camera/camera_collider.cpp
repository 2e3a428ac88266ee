// CameraCollider: the enemy wake-up trigger (see the header).
#include "game/camera/camera_collider.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/enemy_calls.h"

// Passes objects tagged ENEMY or BOSS to EnemyCalls::WakeUp; the tag is read from the collider's
// own object, so one on a parent alone goes unnoticed.
GAME_DEFINE_BEHAVIOUR(CameraCollider)

void CameraCollider::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (o.CompareTag(Tag::ENEMY) || o.CompareTag(Tag::BOSS)) EnemyCalls::WakeUp(o);
}
