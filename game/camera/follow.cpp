// Follow: fixed offset from a target (see the header).
#include "game/camera/follow.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

// Takes the gap to the target once, then rebuilds the position from it in LateUpdate, overwriting
// any other move made while a target is set.
GAME_DEFINE_BEHAVIOUR(Follow)

void Follow::DescribeFields(eng::FieldList<Follow>& f) { f.add("target", &Follow::target); }

void Follow::OnCreate() {
  if (target) offset = gameObject().position() - target->position();
}

// Null ends the following and leaves the object where it stands.
void Follow::SetTarget(eng::GameObject* obj) {
  target.target.Reset(obj);
  if (obj) offset = gameObject().position() - obj->position();
}

void Follow::LateUpdate() {
  if (target) gameObject().SetPosition(target->position() + offset);
}
