// Dragon: the boss of the boss levels. It patrols back and forth along the
// path the map generator hands it (or hops in place, `isJump`), stops every
// `timeBetweenFire` seconds to breathe a volley of fireballs, one from each
// mouth point, and takes `blood` hits from stomps or bullets, each followed by
// a second in which nothing hurts it. The session's boss bar follows its
// blood; its death releases the arena's camera.
//
// Tagged "Boss": the hero, his bullets, the camera's wake-up trigger and the
// turn markers treat it as an enemy, while shells, spikes, traps and sea
// zones, which look for "Enemy", leave it alone.
#pragma once

#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "engine/tween/tween.h"

template <class T>
class HandlerList;
struct GamePauseEvent;

class Dragon : public Enemy {
  GAME_BEHAVIOUR(Dragon, Enemy)
 public:
  std::string fireball;                  ///< template of one fireball (a DragonFire)
  std::vector<eng::ObjectRef> bulletPosList;  ///< the mouth points, fired in this order
  float timeBetweenFire = 3;             ///< s between volleys
  float timeBetweenBullet = 0.2f;        ///< s between the fireballs of a volley
  bool isJump = false;                   ///< hops where it stands instead of patrolling
  float velocityJump = 8;                ///< take-off speed of a hop, units/s
  int bossId = 0;
  int blood = 10;                        ///< hits it can still take
  int totalBlood = 0;                    ///< blood at the start, for the bar
  int moveStepDirect = 1;                ///< along the path: +1 toward higher indices
  std::vector<eng::Vec3> moveStepPos;    ///< the path, world positions
  bool isNotDie = false;                 ///< invulnerable after a hit
  // Declared as the turtle's are; a dragon never throws hammers.
  bool hasHammer = false;
  eng::ObjectRef hammerPos;
  std::string hammer;
  float periodHammer = 2;

  static void DescribeFields(eng::FieldList<Dragon>& f);
  static void DescribeHandlers(HandlerList<Dragon>& h);

  /// A volley is being breathed: the patrol waits for it.
  bool breathing() const { return breathing_; }
  /// A hit from a stomp or a bullet; ignored while invulnerable or dead.
  void BossHit();

  // PlacedEnemy
  void Init(std::vector<eng::Vec3> path) override;

  void Run() override;
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
  void EnemyHitBullet(int directDie) override;
  bool EnemyDie(int directDie) override;
  /// The boss keeps its patrol: markers and other enemies never turn it.
  void ChangeDirect(EnemyChangeDirect*) override {}
  void FirstFrame() override;
  /// Its top is where it is stomped; its flanks and its fire hurt.
  bool StompHurts() const override { return false; }

 protected:
  void OnCreate() override;
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  /// Patrolling needs no controller; only a hopping dragon uses one.
  bool needsController() const override { return false; }

 private:
  void MoveToStep(int stepIndex);
  void Hop(LevelSession& game, float dt);
  void Breathe(int index);
  void EventGamePause(const GamePauseEvent& e);
  eng::Routine FireLoop();
  eng::Routine Invulnerable();

  eng::Tween pathMove_;
  bool breathing_ = false;
  bool routinesStopped_ = false;
};
