// EnemyCalls: how hazards, the flag and the camera reach an enemy without the
// level library depending on the enemies library. The enemy base installs
// the calls when its types are registered; until then an enemy is only read
// (its data fields), never started or killed.
#pragma once

#include <functional>

namespace eng {
class GameObject;
}

struct EnemyCalls {
  /// Enemy.RunAble: the enemy may start now.
  static inline std::function<bool(eng::GameObject& enemy)> runAble;
  /// Enemy.Run: starts it.
  static inline std::function<void(eng::GameObject& enemy)> run;
  /// Enemy.EnemyDie with a kind (1: killed by the world or a weapon).
  static inline std::function<void(eng::GameObject& enemy, int kind)> enemyDie;

  /// Starts the enemy when it may start. False when nothing was started.
  static bool WakeUp(eng::GameObject& enemy);
  /// Kills the enemy with `kind`, when the calls are installed.
  static void Kill(eng::GameObject& enemy, int kind);
};

/// The bool data field `field` of the first behaviour of `obj` that declares
/// it (ignoreTrap of an enemy, clearAble of a turn marker), else `fallback`.
bool ReadBoolField(const eng::GameObject& obj, const char* field, bool fallback = false);
/// Sets the int data field `field` of the first behaviour of `obj` that
/// declares it (maxNumJump of a frog). False when none does.
bool WriteIntField(eng::GameObject& obj, const char* field, int value);
