// Pineal: the pine cone, worth a bullet. A magnet pulls it to the hero; a
// cone taken by the magnet flies the last stretch onto the hero before its
// burst.
#pragma once

#include "engine/core/object_ref.h"
#include "level/collectibles/pickup.h"

class Pineal : public Pickup {
  GAME_BEHAVIOUR(Pineal, Pickup)
 public:
  /// The cone's picture.
  eng::ObjectRef renderer;

  /// A cone taken by the magnet reaches the hero in this long, s.
  static constexpr float kMagnetFlight = 1;

  static void DescribeFields(eng::FieldList<Pineal>& f);

  /// Taken: once; `byMagnet` first flies it onto the hero.
  void Collect(bool byMagnet);
  void FlyByMagnet() { moveToPlayer = true; }
  void Update() override;

 private:
  void Burst();
};
