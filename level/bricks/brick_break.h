// BrickBreak: the breakable brick. A small hero only bumps it; a big hero,
// or a bullet, breaks it into debris and frees what it holds (a level star,
// a coin or a heart), once for 50 points. A self-breaking variant crumbles
// in stages while the hero stands on it and gives way at the last one.
// Breakable bricks come from the brick pool; self-breaking and heart bricks
// are copies of their own templates.
#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "level/bricks/base_brick.h"

class BrickBreak : public BaseBrick {
  GAME_BEHAVIOUR(BrickBreak, BaseBrick)
 public:
  /// Coins and hearts it holds (one of each is freed when it breaks).
  int numCoin = 0;
  int numHeart = 0;
  /// Crumbles by itself while the hero stands on it.
  bool autoBreak = false;
  /// Pictures of the crumbling stages, in order.
  std::vector<std::string> frameBreaks;
  /// The normal look and the look in cave and water worlds.
  std::vector<std::string> normalSprites;
  /// The crumbling stage shown next.
  int indexAutoBreak = 0;
  /// The hero stands on it and it crumbles.
  bool autoBreaking = false;

  /// The time between two crumbling stages, s.
  static constexpr float kCrumbleStep = 0.5f;

  static void DescribeFields(eng::FieldList<BrickBreak>& f);

  void Reset() override;
  void HitByBullet() override;
  void HandlerPlayerHeadCollision(LevelHero& hero) override;
  void PlayerFootCollision(LevelHero& hero) override;
  void PlayerOutCollision(LevelHero& hero) override;
  /// Frees what it holds: its star, else a coin, else a heart.
  void CheckShowItem();
  /// Breaks it into debris (with `allBreakPathFall` the pieces only drop),
  /// unlinks its neighbours and takes it away. Once.
  void DestroyBrick(bool allBreakPathFall);

  void OnEnable() override;
  void Start() override;

 protected:
  void OnCreate() override;
  void SwappedLooks(std::vector<const std::string*>& out) const override {
    for (const auto* list : {&normalSprites, &frameBreaks})
      for (const std::string& s : *list) out.push_back(&s);
  }

 private:
  /// The break's points and the broken-bricks count, once per brick.
  void GiveScoreOnce();
  void ShowWorldLook();
  eng::Routine CrumbleRoutine();
  int templateNumCoin_ = 0, templateNumHeart_ = 0;
};
