/*
 * Names the data fields of Dragon and Ladder and stores the type and path a ladder is given;
 * nothing here moves either object.
 */
#include "level/stubs/placed_objects.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(Dragon)
GAME_DEFINE_BEHAVIOUR(Ladder)

void Dragon::DescribeFields(eng::FieldList<Dragon>& f) { f.add("points", &Dragon::points); }
void Ladder::DescribeFields(eng::FieldList<Ladder>& f) {
  f.add("velocity", &Ladder::velocity).add("ladderType", &Ladder::ladderType).add("moveStepPos", &Ladder::moveStepPos);
}

void Ladder::Init(LadderType type, std::vector<eng::Vec2> path) {
  // A FALL ladder drops its path speed, by default {2, 2, 0}; the other types keep theirs.
  if (type == LadderType::FALL) velocity = {0, 0, 0};
  ladderType = type;
  moveStepPos = std::move(path);
}
