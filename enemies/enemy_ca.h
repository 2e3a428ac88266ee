// EnemyCa: the swimming fish, and the sea turtles built on it. It swims to
// and fro at its walking velocity, turning at markers and at other enemies,
// with or without sinking to the sea floor (`hasGravity`), trailing bubbles
// once it wakes. It lives in the sea; coming down on it hurts the hero.
#pragma once

#include "enemies/enemy.h"

class EnemyCa : public Enemy {
  GAME_BEHAVIOUR(EnemyCa, Enemy)
 public:
  eng::ObjectRef bubbleBox;  ///< the bubble trail, shown once it wakes
  bool hasGravity = false;   ///< walks the sea floor instead of keeping its depth
  bool move = false;         ///< has had its first awake frame

  static void DescribeFields(eng::FieldList<EnemyCa>& f);
  void Start() override;
  void Walk() override;
  void Move(float dt) override;
  void PlayerJumpOnTop(LevelHero& hero) override { HarmfulStomp(hero); }
  bool StompHurts() const override { return true; }

 protected:
  void Tick(LevelSession& game, float dt) override;
};
