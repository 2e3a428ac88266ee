// EnemyFlyCa: the electric fish. It waits at its spawn point until the hero
// first comes near along x, then cycles for ever: it darts up to its top
// point, rests, sinks back, rests sparking, and again. Coming down on it
// hurts the hero.
#pragma once

#include <vector>

#include "enemies/enemy.h"
#include "engine/tween/tween.h"

struct GamePauseEvent;
template <class T>
class HandlerList;

class EnemyFlyCa : public Enemy {
  GAME_BEHAVIOUR(EnemyFlyCa, Enemy)
 public:
  eng::ObjectRef bubbleBox;
  float distanceXToRun = 3;            ///< the hero this close along x starts the cycle, units
  std::vector<eng::Vec3> moveStepPos;  ///< its spawn point and the point above it
  bool move = false;                   ///< has had its first awake frame
  bool runFly = false;                 ///< the cycle has started

  static void DescribeFields(eng::FieldList<EnemyFlyCa>& f);
  static void DescribeHandlers(HandlerList<EnemyFlyCa>& h);

  /// The two points of its cycle (the map generator's placement).
  void Init(std::vector<eng::Vec3> path) override { moveStepPos = std::move(path); }
  void Start() override;
  void Walk() override;
  void ChangeDirect(EnemyChangeDirect*) override {}
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool StompHurts() const override { return true; }
  bool EnemyDie(int directDie) override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }

 private:
  void StartCycle();
  void Spark();
  void EventGamePause(const GamePauseEvent& e);

  eng::Sequence cycle_;
};
