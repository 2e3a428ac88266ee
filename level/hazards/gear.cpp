// Gear: gears that pop out when the hero comes near (see the header).
#include "level/hazards/gear.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/hazard_context.h"

// A hidden gear switches off its sprite and trap in OnEnable, and the first player contact while
// playing brings them back with a pop. Update turns the picture separately, whether or not it is
// showing.
GAME_DEFINE_BEHAVIOUR(Gear)

void Gear::DescribeFields(eng::FieldList<Gear>& f) {
  f.add("trap", &Gear::trap)
      .add("hideGear", &Gear::hideGear)
      .add("showGear", &Gear::showGear)
      .add("spinSpeed", &Gear::spinSpeed);
}

void Gear::ShowParts(bool show) {
  if (eng::GameObject* t = trap.get()) t->SetActive(show);
  // Only the picture is hidden; the object itself stays active so that its trigger can still
  // notice the hero.
  if (auto* sprite = gameObject().GetBehaviour<eng::SpriteRenderer>()) sprite->visible = show;
}

void Gear::OnEnable() {
  if (hideGear) ShowParts(false);
}

void Gear::OnTriggerEnter(eng::Collider& other) {
  if (!hazard::Playing() || !other.gameObject().CompareTag(Tag::PLAYER)) return;
  if (!hideGear || showGear) return;
  showGear = true;
  eng::GameObject* self = &gameObject();
  // Shrunk to nothing before the parts are shown, so the gear does not appear at full size first.
  self->SetLocalScale({0, 0, 1});
  engine().tweens().Scale(self, kPopScale, kPopSeconds).OnComplete([self] { self->SetLocalScale({1, 1, 1}); });
  ShowParts(true);
}

void Gear::Update() {
  if (spinSpeed == 0 || !hazard::Playing()) return;
  gameObject().SetLocalRotation(gameObject().localRotation() + spinSpeed * engine().clock().deltaTime());
}
