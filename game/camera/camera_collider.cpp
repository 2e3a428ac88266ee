// CameraCollider: the enemy wake-up trigger (see the header).
#include "game/camera/camera_collider.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "level/hazards/enemy_calls.h"

GAME_DEFINE_BEHAVIOUR(CameraCollider)

void CameraCollider::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (o.CompareTag("Enemy") || o.CompareTag("Boss")) EnemyCalls::WakeUp(o);
}
