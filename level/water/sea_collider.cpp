// SeaCollider: sizing and contacts of a sea zone (see the header).
#include "level/water/sea_collider.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/enemy_calls.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(SeaCollider)

namespace {
/// Height of the surface trigger, units.
constexpr float kSurfaceTriggerHeight = 0.5f;
/// The zone is this much wider than the water it holds, half a cell a side.
constexpr float kZoneOverhang = 1;
}  // namespace

void SeaCollider::DescribeFields(eng::FieldList<SeaCollider>& f) {
  f.add("width", &SeaCollider::width).add("height", &SeaCollider::height).add("isDead", &SeaCollider::isDead);
}

void SeaCollider::Init(int w, int h) {
  width = w;
  height = h;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // Drawn over the walls, the overhang would tint half a cell of each wall
  // face; drawn as wide as the trigger, a pool one column short of its wall
  // left an untinted strip. The pictures cover the water cells exactly.
  const float waterWidth = std::max(fw - kZoneOverhang, 0.f);
  if (auto* zone = gameObject().GetBehaviour<eng::BoxCollider>()) {
    zone->SetSize({fw, fh});
    zone->SetOffset({0, fh * 0.5f - 0.5f});
  }
  if (eng::GameObject* body = gameObject().FindChild("Body")) {
    body->SetLocalPosition({0, (fh - 1) * 0.5f, body->localPosition().z});
    if (auto* sprite = body->GetBehaviour<eng::SpriteRenderer>()) sprite->size = {waterWidth, fh - 1};
  }
  if (eng::GameObject* head = gameObject().FindChild("Head")) {
    head->SetLocalPosition({0, fh - 0.5f, head->localPosition().z});
    if (auto* sprite = head->GetBehaviour<eng::SpriteRenderer>()) sprite->size = {waterWidth, 1};
    if (auto* surface = head->GetBehaviour<eng::BoxCollider>()) {
      surface->SetSize({fw, kSurfaceTriggerHeight});
      surface->SetOffset({0, kSurfaceTriggerHeight});
    }
  }
}

void SeaCollider::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (LevelHero* hero = hazard::HeroOf(other)) {
    if (isDead) {
      if (LevelSession* game = hazard::Session()) game->PlayerDie(false);
    } else {
      hero->PlayerInSea();
    }
  } else if (o.CompareTag(Tag::ENEMY) && !ReadBoolField(o, "notDieInSea")) {
    EnemyCalls::Kill(o, 1);
  }
}

void SeaCollider::OnTriggerExit(eng::Collider& other) {
  if (isDead) return;
  if (LevelHero* hero = hazard::HeroOf(other)) hero->PlayerOutSea();
}
