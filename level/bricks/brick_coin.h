// BrickCoin: the coin block. Each hit from below bumps it and gives one coin
// (a coin jumps out of the top) until its stock runs out; then it shows its
// spent look and takes no more hits. A block that holds a level star gives
// the star on the first hit instead, and is spent. Coin blocks come from the
// brick pool.
#pragma once

#include <string>
#include <vector>

#include "level/bricks/base_brick.h"

class BrickCoin : public BaseBrick {
  GAME_BEHAVIOUR(BrickCoin, BaseBrick)
 public:
  /// Coins it gives in all.
  int numCoin = 1;
  std::vector<std::string> normalSprites;
  /// Entry 0: the spent block.
  std::vector<std::string> disableSprites;
  /// Coins left.
  int remainCoin = 0;

  /// A hit lifts the picture over what flies out of it for this long, s.
  static constexpr float kFadeSeconds = 0.5f;
  /// The drawing order of the picture meanwhile.
  static constexpr int kHitOrder = 6;

  static void DescribeFields(eng::FieldList<BrickCoin>& f);

  void Reset() override;
  void HandlerPlayerHeadCollision(LevelHero& hero) override;

  void OnEnable() override;
  void Update() override;

 protected:
  void OnCreate() override;
  void SwappedLooks(std::vector<const std::string*>& out) const override {
    for (const auto* list : {&normalSprites, &disableSprites})
      for (const std::string& s : *list) out.push_back(&s);
  }

 private:
  void ShowSpent();
  float fadeLeft_ = 0;  // seconds of the hit's raised drawing order left
  int restOrder_ = 0;
};
