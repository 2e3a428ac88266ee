// The reward notice of the meta-game features.
#include "ui/rewards/reward_notice.h"

#include "foundation/app_utils.h"
#include "ui/dialogs/get_reward.h"
#include "ui/localization/localization.h"

// Fills the localized reward text with the formatted amount and the goods' name, then shows it in
// a GetReward dialog. The cast needs RewardKind and GetReward::RewardType to use the same numbers.
void reward_notice::Show(RewardKind kind, int amount) {
  const std::string content = Localization::FormatTerm("you_get_reward", AppUtils::FormatNumber(amount),
                                                       Localization::GetTerm(reward_grant::TermOf(kind)));
  GetReward::Create(amount, static_cast<GetReward::RewardType>(static_cast<int>(kind)), content)->Show();
}
