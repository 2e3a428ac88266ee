// NuiLuaBullet: a lava rock out of a volcano. It leaves the crater in a
// random slow arc, turned with its flight, passes the volcano it came out
// of, and explodes on the first platform it meets afterwards or on the
// hero, then fades away where it burst.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "enemies/enemy_projectile.h"

class NuiLuaBullet : public EnemyProjectile {
  GAME_BEHAVIOUR(NuiLuaBullet, EnemyProjectile)
 public:
  /// The tag of the volcano's own body.
  static constexpr const char* kOwnBodyTag = "NuiLuaPlatformCollider";
  /// Its flight feels this fraction of the gravity.
  static constexpr float kGravityRatio = 0.15f;
  /// Gone this many pixels below the screen.
  static constexpr float kBelowScreenPx = 5;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kRemoveSeconds = 2;

  eng::ObjectRef particleSystem, spriteRenderer, effectFire, effectExplosive, particleSystemExplosive, animator;
  float minVelocityX = -5, maxVelocityX = 5, minVelocityY = 10, maxVelocityY = 15;
  bool destroyAble = false;  ///< out of its volcano: a platform stops it
  int direct = -1;

  static void DescribeFields(eng::FieldList<NuiLuaBullet>& f);
  void Fire();
  void Explode();
  void OnTriggerExit(eng::Collider& other) override;

 protected:
  void Fly(LevelSession& game, float dt) override;
  void OnOtherContact(eng::Collider& other) override;
  bool OutOfPlay() const override;
  void HitHero() override { Explode(); }

 private:
  eng::Routine ExplodeRoutine();
  bool exploded_ = false;
};
