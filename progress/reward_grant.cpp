// Granting a reward kind through the profile.
#include "progress/reward_grant.h"

#include "progress/game_manager.h"

std::optional<RewardKind> reward_grant::KindOf(int value) {
  if (value < static_cast<int>(RewardKind::COIN) || value > static_cast<int>(RewardKind::LEAF)) return std::nullopt;
  return static_cast<RewardKind>(value);
}

void reward_grant::Grant(RewardKind kind, int amount) {
  User& me = GameManager::me;
  switch (kind) {
    case RewardKind::COIN: me.UpdateCoin(amount, "Reward"); break;
    case RewardKind::POWER: me.BuyPower(amount); break;
    case RewardKind::BULLET: me.BuyBullet(amount); break;
    case RewardKind::HEART: me.BuyHeart(amount); break;
    case RewardKind::FREE_SPIN: me.UpdateFreeSpin(amount); break;
    case RewardKind::LEAF: me.BuyLeaf(amount); break;
  }
}

const char* reward_grant::TermOf(RewardKind kind) {
  switch (kind) {
    case RewardKind::COIN: return "coins";
    case RewardKind::POWER: return "power";
    case RewardKind::BULLET: return "bullet";
    case RewardKind::HEART: return "life";
    case RewardKind::FREE_SPIN: return "free_spin";
    case RewardKind::LEAF: return "leaf";
  }
  return "coins";
}
