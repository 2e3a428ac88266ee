// The messages this layer declares: the requests it sends on its own account
// and every reply.
#include "online/message_registry.h"
#include "online/messages/cs_requests.h"
#include "online/messages/sc_replies.h"

// Must run before NameOf or FindIn is asked about these messages. Running it again on the same
// registry changes nothing, since AddOut and AddIn accept a repeated pair.
void DeclareOnlineMessages(MessageRegistry& registry) {
  registry.DeclareOut<CSGetLeaderBoard>(CSGetLeaderBoard::kName);
  registry.DeclareOut<CSGetListDailyQuest>(CSGetListDailyQuest::kName);
  registry.DeclareOut<CSGetChallengeInfo>(CSGetChallengeInfo::kName);
  registry.DeclareOut<CSGetRank>(CSGetRank::kName);
  registry.DeclareOut<CSPushNotificationToken>(CSPushNotificationToken::kName);

  registry.DeclareIn<SCInitSession>(SCInitSession::kMessageName);
  registry.DeclareIn<SCGetLeaderBoard>(SCGetLeaderBoard::kMessageName);
  registry.DeclareIn<SCGetListDailyQuest>(SCGetListDailyQuest::kMessageName);
  registry.DeclareIn<SCGetChallengeInfo>(SCGetChallengeInfo::kMessageName);
  // A type of its own, because the constructor fixes messageName: a reply under the older name is
  // also pushed on the bus under that name.
  registry.DeclareIn<SCGetChallengeInfoOld>(SCGetChallengeInfoOld::kMessageName);
  registry.DeclareIn<SCGetRank>(SCGetRank::kMessageName);
}
