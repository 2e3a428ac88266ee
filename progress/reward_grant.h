// Rewards of the meta game (daily calendar, home offer, lucky wheel): a kind
// and an amount, granted through the profile's operations. The kinds share
// their numbers with the wheel's prize types, the calendar's day types and
// the reward notice's icons, so one number means the same goods everywhere.
#pragma once

#include <optional>

enum class RewardKind { COIN = 0, POWER = 1, BULLET = 2, HEART = 3, FREE_SPIN = 4, LEAF = 5 };

namespace reward_grant {

/// The kind a stored or configured number names; none for any other number.
std::optional<RewardKind> KindOf(int value);

/// Adds `amount` of `kind` to GameManager::me (saved, announced). Inside a
/// profile transaction when it must go together with other writes.
void Grant(RewardKind kind, int amount);

/// The term naming the goods in "you_get_reward": "coins", "power", "bullet",
/// "life", "free_spin" or "leaf".
const char* TermOf(RewardKind kind);

}  // namespace reward_grant
