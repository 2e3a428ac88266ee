// Magnet: the magnet power-up lying in a level. The hero's contact switches
// the magnet on (the hero's EatMagnet); the pickup only bursts and goes.
#pragma once

#include "engine/core/object_ref.h"
#include "level/collectibles/pickup.h"

class Magnet : public Pickup {
  GAME_BEHAVIOUR(Magnet, Pickup)
 public:
  eng::ObjectRef renderer;
  static void DescribeFields(eng::FieldList<Magnet>& f);
  /// Taken: once.
  void Collect();
};
