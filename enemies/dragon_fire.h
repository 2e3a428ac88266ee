// DragonFire: one of the boss's fireballs. It flies straight at a fixed
// speed, burns the hero it touches even when he has star power (his short
// window after a hit still spares him), and goes out against a wall or after
// five seconds of flying.
#pragma once

#include "engine/core/math.h"
#include "foundation/base_behaviour.h"

class DragonFire : public BaseBehaviour {
  GAME_BEHAVIOUR(DragonFire, BaseBehaviour)
 public:
  eng::Vec3 velocity{15, 0, 0};  ///< units/s toward the right; Fire mirrors it
  bool firing = false;
  float lifeSeconds = 5;         ///< a fireball that meets nothing goes out after this

  static void DescribeFields(eng::FieldList<DragonFire>& f);

  /// Sets it flying in `direct` (+1 right, -1 left).
  void Fire(int direct);

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine BurnOut();
  void Remove();
};
