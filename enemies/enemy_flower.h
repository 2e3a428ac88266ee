// EnemyFlower: the pipe plant. It rises out of its pipe, stays, sinks back
// and hides, over and over, and stays hidden while the hero stands at its
// pipe. Stomping it hurts; bullets, star power and bricks kill it.
#pragma once

#include "enemies/enemy.h"
#include "engine/tween/tween.h"

template <class T>
class HandlerList;
struct GamePauseEvent;

class EnemyFlower : public Enemy {
  GAME_BEHAVIOUR(EnemyFlower, Enemy)
 public:
  /// How far below its rest place it hides in the pipe (units).
  static constexpr float kHideDepth = 0.8f;
  static constexpr float kMoveSeconds = 1;
  static constexpr float kStaySeconds = 2;
  static constexpr float kMaxStartDelay = 2;
  static constexpr float kRemoveSeconds = 2;

  eng::ObjectRef renderer, effectDie;
  float offsetPlayerNearBy = 2;  ///< the hero this near along x keeps it hidden
  float moveToY = 2;             ///< how far it rises (units)
  eng::Vec2 normalPos{};
  bool _inPipe = false;

  static void DescribeFields(eng::FieldList<EnemyFlower>& f);
  static void DescribeHandlers(HandlerList<EnemyFlower>& h);
  bool StompHurts() const override { return true; }
  /// Hidden in its pipe (the autopilot may pass then).
  bool InPipe() const { return _inPipe; }

  void Walk() override;
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool EnemyDie(int directDie) override;
  void ChangeDirect(EnemyChangeDirect*) override {}
  void Move(float) override {}
  void FirstFrame() override;

 protected:
  void Tick(LevelSession& game, float dt) override;
  void OnEnemyContact(Enemy&) override {}
  bool needsController() const override { return false; }
  void OnDestroying() override { cycle_.Kill(); }

 private:
  eng::Routine StartCycle();
  void EventGamePause(const GamePauseEvent& e);
  void SetHidden(bool hidden);
  eng::Sequence cycle_;
  bool heldHidden_ = false;
  bool cycleStarted_ = false;
};
