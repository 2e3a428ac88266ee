#include "game/autopilot/thrown_pieces.h"

#include <algorithm>

#include "enemies/enemy_hammer.h"
#include "enemies/enemy_nui_lua.h"
#include "enemies/enemy_projectile.h"
#include "engine/core/game_object.h"

namespace autopilot {

namespace {
/// The room kept clear over a crater: this far to each side and this high
/// (units), from a little before a throw to a little after it (s).
constexpr float kBurstHalfWidth = 2.2f, kBurstHeight = 6;
constexpr float kBurstEarly = 0.1f, kBurstLate = 0.5f;
/// The room under a crusher reaches this far down (units) and is kept clear
/// from this long before its drop (s).
constexpr float kDropDepth = 12, kDropEarly = 0.15f;
}  // namespace

bool IsThrownPiece(const eng::GameObject& o) {
  const auto* piece = o.GetBehaviour<EnemyProjectile>();
  return piece && piece->firing && !piece->destroy;
}

void AddCraterBurst(const Enemy& enemy, std::vector<Hazard>& hazards) {
  const auto* volcano = dynamic_cast<const EnemyNuiLua*>(&enemy);
  if (!volcano || volcano->died) return;
  const eng::GameObject* crater = volcano->bulletPos ? volcano->bulletPos.get() : &volcano->gameObject();
  const eng::Vec3 c = crater->position();
  const float next = std::max(0.f, volcano->periodToFire - volcano->time);
  hazards.push_back({{{c.x - kBurstHalfWidth, c.y}, {c.x + kBurstHalfWidth, c.y + kBurstHeight}},
                     {},
                     next - kBurstEarly,
                     next + kBurstLate});
}

void AddCrusherDrop(const Enemy& enemy, const eng::Aabb& box, std::vector<Hazard>& hazards) {
  const auto* crusher = dynamic_cast<const EnemyHammer*>(&enemy);
  if (!crusher || !crusher->isUp) return;
  const float drop = std::max(0.f, crusher->timeWaitingForFall - crusher->time);
  hazards.push_back({{{box.min.x, box.min.y - kDropDepth}, {box.max.x, box.min.y}}, {}, drop - kDropEarly, 1e9f});
}

}  // namespace autopilot
