#include "game/autopilot/thrown_pieces.h"

#include "enemies/enemy_projectile.h"
#include "engine/core/game_object.h"

namespace autopilot {

bool IsThrownPiece(const eng::GameObject& o) {
  const auto* piece = o.GetBehaviour<EnemyProjectile>();
  return piece && piece->firing && !piece->destroy;
}

}  // namespace autopilot
