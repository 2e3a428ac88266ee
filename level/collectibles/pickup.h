// Pickup: what coins, hearts, pine cones, magnets and level stars share: the
// idle picture and the burst played on pickup, the points, the collected
// flag, and the pull toward the hero while a magnet is on. Each kind says
// how it is collected and where it goes after its burst.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class Pickup : public BaseBehaviour {
  GAME_BEHAVIOUR(Pickup, BaseBehaviour)
 public:
  /// The idle picture, hidden on pickup.
  eng::ObjectRef fxRenderer;
  /// The burst played on pickup (a ParticleSystem), hidden until then.
  eng::ObjectRef fxRendererCollect;
  int score = 50;
  bool isCollected = false;
  /// Pull speed toward the hero: the share of the way covered per second.
  float speed = 6;
  /// Flying toward the hero (a magnet pulls it).
  bool moveToPlayer = false;
  /// It can be collected now (a pickup freed from a brick waits a moment).
  bool collectAble = true;

  /// A pickup leaves this long after its burst started, s.
  static constexpr float kRemoveDelay = 2;
  /// A freed pickup can be collected after this long, s.
  static constexpr float kCollectDelay = 0.5f;

  static void DescribeFields(eng::FieldList<Pickup>& f);

  /// Whether a touch collects it now.
  bool CanCollect() const { return collectAble && !isCollected; }

 protected:
  /// Hides the idle picture and plays the burst.
  void PlayCollectEffect();
  /// Restores the idle look (pool reuse).
  void ShowIdle();
  /// Removes it kRemoveDelay seconds from now (Remove()).
  void RemoveLater();
  /// Where it goes: destroyed, unless the kind returns it to a pool.
  virtual void Remove();
  /// One frame of the pull toward the hero (`snapDistance` > 0: snaps onto
  /// the hero once that close). False without a hero.
  bool PullTowardHero(float dt, float snapDistance = 0);
  /// Makes it collectable kCollectDelay seconds from now (restarting the wait).
  void RestartCollectDelay();

 private:
  eng::Routine RemoveRoutine();
  eng::Routine CollectDelayRoutine();
  eng::RoutineId collectDelay_;
};
