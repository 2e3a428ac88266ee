// EnemyRua: the turtle, the richest enemy. One class covers the walking
// turtle, the hopping one (`isJump`), the flying one patrolling a path
// (`isFly`), and turtles that throw hammers or darts (`hasHammer`,
// `hasDart`); `hasAoGiap` makes any of them bullet-proof. A stomp on a
// flying or hopping turtle takes its wings; a stomp on a walking one sends
// it into its shell; touching or stomping the resting shell kicks it into a
// spinning slide that kills every enemy it meets and hurts the hero; after
// `timeInShell` seconds the turtle comes out again.
#pragma once

#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "engine/tween/tween.h"

template <class T>
class HandlerList;
struct GamePauseEvent;

/// What a turtle is doing. SetTurtle performs the entry actions.
enum class TurtleState {
  FLYING,    ///< patrols its path (isFly)
  HOPPING,   ///< hops along (isJump)
  FALLING,   ///< lost its wings to a stomp and has not landed (_isFall)
  WALKING,
  SHELL,     ///< resting in its shell (inShell)
  SPINNING,  ///< the kicked shell slides (inShell and isClear)
};

class EnemyRua : public Enemy {
  GAME_BEHAVIOUR(EnemyRua, Enemy)
 public:
  eng::Vec2 clearVelocity{12, 0};  ///< the spinning shell, units/s (x times the direction)
  float timeInShell = 5;           ///< s from entering the shell, or the last kick, to coming out
  bool isFly = false;
  bool isJump = false;
  bool hasAoGiap = false;          ///< armoured: bullets have no effect
  bool hasHammer = false;
  bool hasDart = false;            ///< throws darts, 1.5 times as often
  eng::ObjectRef hammerPos;        ///< where a throw starts
  std::string hammer;              ///< template of the thrown hammer or dart
  float periodHammer = 2;          ///< s between throws (divided by 1.5 for darts)
  float velocityJump = 8;          ///< take-off speed of a hop, units/s
  int moveStepDirect = 1;          ///< along the path: +1 toward higher indices
  bool inShell = false;
  bool isClear = false;
  bool _isFall = false;
  std::vector<eng::Vec3> moveStepPos;  ///< the flying path, world positions
  bool _falling = false;           ///< dropped by a cloud and not yet landed

  static void DescribeFields(eng::FieldList<EnemyRua>& f);
  static void DescribeHandlers(HandlerList<EnemyRua>& h);
  TurtleState state() const { return state_; }
  /// Kicks the resting shell away from the hero (ClearRua).
  void ClearRua();

  // PlacedEnemy
  void Fly() override { isFly = true; }
  void Init(std::vector<eng::Vec3> path) override;

  void Start() override;
  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override;
  void PlayerCollision(LevelHero& hero) override;
  /// A resting shell is kicked, not felt.
  bool SideTouchHurts() const override { return state_ != TurtleState::SHELL; }
  void EnemyHitBullet(int directDie) override;
  bool EnemyDie(int directDie) override;
  void ChangeDirect(EnemyChangeDirect* marker) override;
  void RunFromCloud() override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy& other) override;

 private:
  void SetTurtle(TurtleState next);
  void MoveToStep(int stepIndex);
  void Jump(LevelSession& game, float dt);
  void EventGamePause(const GamePauseEvent& e);
  eng::Routine OutShell();
  eng::Routine RuaNem();

  TurtleState state_ = TurtleState::WALKING;
  eng::Tween pathMove_;
  bool loggedHammer_ = false;
};
