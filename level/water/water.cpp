// Water: the scrolling surface strip (see the header).
#include "level/water/water.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "engine/core/game_object.h"
#include "level/hazards/hazard_context.h"

GAME_DEFINE_BEHAVIOUR(Water)

void Water::DescribeFields(eng::FieldList<Water>& f) {
  f.add("speed", &Water::speed).add("step", &Water::step).add("velocity", &Water::velocity).add("startPos", &Water::startPos);
}

void Water::OnCreate() {
  velocity = {speed, 0, 0};
  startPos = gameObject().position();
}

void Water::FixedUpdate() {
  if (!hazard::Playing()) return;
  const float dt = engine().clock().fixedDeltaTime();
  eng::Vec3 p = gameObject().position();
  p = {p.x + velocity.x * dt, p.y + velocity.y * dt, p.z + velocity.z * dt};
  if (p.x < startPos.x - step) p = startPos;
  gameObject().SetPosition(p);
}
