// LadderOb: the solid piece of a ladder. Its trigger, a little taller than
// the piece, finds the hero standing on top and hands him to the ladder; when
// he leaves it, the ladder lets him go.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class Ladder;

class LadderOb : public BaseBehaviour {
  GAME_BEHAVIOUR(LadderOb, BaseBehaviour)
 public:
  eng::ObjectRef ladder;  ///< the object with its Ladder; "" looks in the parents

  static void DescribeFields(eng::FieldList<LadderOb>& f);
  Ladder* GetLadder() const;

  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};
