// EnemyChangeDirect: the invisible turn marker the map generator puts at
// platform ends and walls. Walkers touching it turn round; a spinning shell
// and an attacking wolf pass the markers set `clearAble`. A walker that stays
// in contact is asked again every physics step once 50 ms have passed since
// its first contact, and its own test (it is already leaving the marker)
// keeps it from turning back. The marker reaches the enemies through
// ChangeDirectTarget and the walking power-ups through SkillItem.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/base_behaviour.h"

class EnemyChangeDirect;

/// What a turn marker turns among the walkers: an enemy or the boss
/// ("Enemy", "Boss").
class ChangeDirectTarget {
 public:
  virtual ~ChangeDirectTarget() = default;
  /// Turns round at `marker` unless already leaving it.
  virtual void ChangeDirect(EnemyChangeDirect* marker) = 0;
  /// The identity the marker keeps its first-contact times by (Enemy.id).
  virtual int markerId() const { return 0; }
};

class EnemyChangeDirect : public BaseBehaviour {
  GAME_BEHAVIOUR(EnemyChangeDirect, BaseBehaviour)
 public:
  /// A contact lasting longer than this asks again every step (ms).
  static constexpr int64_t kRepeatAfterMs = 50;

  /// Spinning shells and attacking wolves pass this marker.
  bool clearAble = false;
  /// Enemy id -> wall-clock time of that enemy's first contact, ms. Never
  /// refreshed: ids are shared by enemies created at the same spot.
  std::map<int, int64_t> dicEnemyCollision;

  static void DescribeFields(eng::FieldList<EnemyChangeDirect>& f);

  void OnTriggerEnter(eng::Collider& other) override { Touch(other); }
  void OnTriggerStay(eng::Collider& other) override { Touch(other); }

 protected:
  void OnCreate() override;

 private:
  void Touch(eng::Collider& other);
};
