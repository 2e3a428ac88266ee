// The notice of a reward just granted by a meta-game feature (daily reward,
// home reward, wheel): GetReward with the amount, the kind's icon and the
// term "you_get_reward" filled with the amount and the goods' name.
#pragma once

#include "progress/reward_grant.h"

namespace reward_notice {

void Show(RewardKind kind, int amount);

}  // namespace reward_notice
