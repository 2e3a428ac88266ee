// Weapon: the hero's gun, a child object of the player at the muzzle. It
// fires the bullet kind the player has equipped: the first bullet of a shot
// comes from the game scene's pool of that kind, and a kind whose template
// fires more than one per shot sends the rest after it, one every 0.1 s.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"
#include "foundation/constant.h"

namespace eng {
class GameObject;
}
class Bullet;

class Weapon : public BaseBehaviour {
  GAME_BEHAVIOUR(Weapon, BaseBehaviour)
 public:
  /// Seconds between the bullets of one burst.
  static constexpr float kBurstSpacingSeconds = 0.1f;

  /// Bullet templates by Constant::BulletId.
  std::vector<std::string> bulletPrefabs;
  /// The kind fired; read from the progress store when the weapon becomes active.
  int bulletIdEquipped = 0;

  static void DescribeFields(eng::FieldList<Weapon>& f);

  /// Fires one shot: +1 right, -1 left; extra bullets of a burst go under `parent`.
  void Fire(int direct, eng::GameObject* parent);
  /// The kind to fire for a stored id: one without a template is the bomb,
  /// said once in the log.
  int UsableBulletId(int stored);

  void OnEnable() override;

 private:
  Bullet* TakeBullet(int id, eng::GameObject* parent);
  eng::Routine Burst(int direct, int count, eng::Handle<eng::GameObject> parent);
  bool loggedFallback_ = false;
};
