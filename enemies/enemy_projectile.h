// EnemyProjectile: what the shooting enemies throw (hammers and darts,
// snowballs, cannonballs, lava rocks). Not an enemy: it moves itself while
// the level runs, hurts the hero it touches (unless he has star power or
// is in his spared seconds) and then drops away, and is gone below the
// screen. The kinds differ in their flight and in what else stops them.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "foundation/base_behaviour.h"

namespace eng {
class Collider;
class SpriteAnimator;
}  // namespace eng

class LevelSession;

class EnemyProjectile : public BaseBehaviour {
  GAME_BEHAVIOUR(EnemyProjectile, BaseBehaviour)
 public:
  eng::Vec3 velocity{10, 10, 0};
  bool firing = false;
  bool destroy = false;  ///< hit something: it only drops away now

  static void DescribeFields(eng::FieldList<EnemyProjectile>& f);
  /// Hurt the hero at most once per throw (the tests read it).
  int hitsOnHero() const { return hits_; }

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnCreate() override;
  /// A throw to the left spreads: x by [0.8, 1.2], y by [0.6, 1.2].
  void RandomizeLeftThrow(int direct);
  /// Mirrors the picture for a throw to the left.
  void FaceThrow(int direct);
  /// The flight in one frame of a running level; the base falls under `gravityRatio`.
  virtual void Fly(LevelSession& game, float dt);
  /// What else stops it: `other` is not the hero.
  virtual void OnOtherContact(eng::Collider& /*other*/) {}
  /// Whether it is gone; the base: below the screen.
  virtual bool OutOfPlay() const;
  /// The hero was touched while it flew.
  virtual void HitHero();
  /// Slows to a tenth along x, stops rising and takes its collider away.
  void DropAway();
  void Remove();
  bool BelowScreen(float marginPx = 0) const;
  void PlayState(const std::string& state);
  float gravityRatio = 1;
  eng::SpriteAnimator* anim_ = nullptr;

 private:
  int hits_ = 0;
};
