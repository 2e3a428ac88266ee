// Bullet: the base of the hero's bullets. A kind flies its own way (a
// bouncing bomb, a straight dart, a returning boomerang, an arcing rainbow)
// and hits what is tagged "Enemy" or "Boss" through BulletTarget; every kind
// goes away when it leaves the playfield, stops moving or hits. Bullets come
// from the game scene's PoolingManager by kind and go back to it; a copy
// made outside the pool (the extra bullets of a burst) is destroyed instead.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

namespace eng {
class Collider;
}

class BulletTarget;
class LevelSession;

class Bullet : public BaseBehaviour {
  GAME_BEHAVIOUR(Bullet, BaseBehaviour)
 public:
  /// A bullet farther than this from the hero has left the playfield (units).
  static constexpr float kMaxDistanceFromHero = 20;
  /// Frames of one stall-check cycle, and the least x travel over it (units).
  static constexpr int kStallFrames = 5;
  static constexpr float kStallDistance = 0.05f;

  int bulletId = 0;
  eng::ObjectRef particleBullet;     ///< flight effect
  eng::ObjectRef particleExplosive;  ///< explosion effect
  eng::ObjectRef sprite;             ///< the picture
  int numFire = 1;                   ///< bullets per shot
  int countCheckNotMove = 0;         ///< frame of the stall-check cycle
  float xCheckNotMove = 0;           ///< x recorded at its start

  static void DescribeFields(eng::FieldList<Bullet>& f);

  /// Sets it off: +1 right, -1 left; `index` within a burst; the kind's id.
  virtual void Fire(int direct, int index, int id);
  /// The stall check found it stuck; the base removes it.
  virtual void BulletNotMove() { DestroyBullet(); }
  /// Marks it as the PoolingManager's copy of bullet kind `index`.
  void SetPooled(int index) { pooledIndex_ = index; }
  /// Back to the pool it came from, or destroyed when it came from none.
  void DestroyBullet();
  /// Position in screen pixels through the main camera, y up from the bottom.
  eng::Vec3 GetScreenPos() const;
  /// The pool's reset on reuse.
  void Reset() { countCheckNotMove = 0; }

 protected:
  /// The live session while its level runs (PLAY, GAME_OVER, WIN), else null.
  static LevelSession* RunningSession();
  /// The stall check, once per frame.
  void CheckNotMove();
  /// Below the bottom of the screen.
  bool BelowScreen() const;
  /// Farther than kMaxDistanceFromHero from the hero (never without one).
  bool FarFromHero() const;
  /// A live target behind `other` tagged "Enemy" or "Boss", or nullptr.
  static BulletTarget* LiveTargetOf(eng::Collider& other);
  /// +1 while it flies right, -1 left.
  int FlightDirect(float velocityX) const { return velocityX >= 0 ? 1 : -1; }
  void ShowObject(const eng::ObjectRef& ref, bool show);

 private:
  int pooledIndex_ = -1;
};
