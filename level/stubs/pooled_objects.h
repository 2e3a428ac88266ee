// Stand-ins for the pooled objects (coins, pop-ups, bullets, bricks and brick
// debris): the pools hand them out and call Reset on reuse. Their behaviour
// (pick-up, bumping, flying) comes with their own subsystems, which replace
// these.
#pragma once

#include "engine/render/picture_use.h"

#include <string>

#include "foundation/base_behaviour.h"

/// A coin; in sea levels it takes its sea look.
class Coin : public BaseBehaviour, public eng::PictureAlternates {
  GAME_BEHAVIOUR(Coin, BaseBehaviour)
 public:
  bool inSea = false;
  std::string normalSprite;  ///< picture of the coin on land
  std::string seaSprite;     ///< picture of the coin underwater
  static void DescribeFields(eng::FieldList<Coin>& f);
  void SetInSea(bool sea);
  /// Its renderer shows either look.
  void AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const override;
  void Reset() { inSea = false; }
};

/// The coin that pops out of a coin brick.
class CoinUp : public BaseBehaviour {
  GAME_BEHAVIOUR(CoinUp, BaseBehaviour)
 public:
  void Reset() {}
};

/// A floating score text.
class ScoreUp : public BaseBehaviour {
  GAME_BEHAVIOUR(ScoreUp, BaseBehaviour)
 public:
  void Reset() {}
};

/// A bullet of the player's weapon.
class Bullet : public BaseBehaviour {
  GAME_BEHAVIOUR(Bullet, BaseBehaviour)
 public:
  void Reset() {}
};

/// A brick holding coins.
class BrickCoin : public BaseBehaviour {
  GAME_BEHAVIOUR(BrickCoin, BaseBehaviour)
 public:
  int resets = 0;  ///< times the pool reset it for reuse
  void Reset() { ++resets; }
};

/// A brick that breaks when bumped.
class BrickBreak : public BaseBehaviour {
  GAME_BEHAVIOUR(BrickBreak, BaseBehaviour)
 public:
  int resets = 0;
  void Reset() { ++resets; }
};

/// A piece of brick debris.
class BreakPath : public BaseBehaviour {
  GAME_BEHAVIOUR(BreakPath, BaseBehaviour)
 public:
  void Reset() {}
};
