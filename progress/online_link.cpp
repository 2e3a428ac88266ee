// The progress store's side of the connection: the replies land in
// GameManager and the profile, and the cached ones are read back at start.
#include "progress/online_link.h"

#include <memory>

#include "content/bundle_on_demand.h"
#include "online/connection_manager.h"
#include "online/message_registry.h"
#include "online/messages/sc_replies.h"
#include "online/online_hooks.h"
#include "online/stored_replies.h"
#include "progress/cs_init_session.h"
#include "progress/cs_log_event.h"
#include "progress/cs_update_info.h"
#include "progress/game_manager.h"
#include "foundation/pref_keys.h"

// Ties the progress store to the connection in both directions. The outgoing profile messages are
// declared by name, and the hooks build such messages from GameManager and put replies back into
// it. A further loader restores cached replies into the same GameManager fields, so readers need
// not know whether a value is fresh or cached.
void DeclareProfileMessages() {
  MessageRegistry& registry = ConnectionManager::Registry();
  registry.DeclareOut<CSInitSession>(CSInitSession::kName);
  registry.DeclareOut<CSUpdateInfo>(CSUpdateInfo::kName);
  registry.DeclareOut<CSLogEvent>(CSLogEvent::kName);
}

void InstallOnlineHooks() {
  OnlineHooks& hooks = OnlineHooks::Current();
  // Like the two message builders below, this reads GameManager at the time of the call, so a
  // profile loaded or changed after installation is still picked up.
  hooks.playerId = [] { return GameManager::me.playerId; };
  hooks.initSession = [] { return std::make_unique<CSInitSession>(GameManager::me.GetPlayerInfo()); };
  hooks.loginEvent = [] { return std::make_unique<CSLogEvent>("Login"); };
  hooks.keepInitSession = [](const SCInitSession& reply) {
    // The reply is only a reference valid for this call, so a copy is kept. Holders of the
    // previous session pointer keep their old object.
    GameManager::sCInitSession = std::make_shared<SCInitSession>(reply);
    // Saved with the profile's next save.
    GameManager::me.countryCode = reply.countryCode;
  };
  hooks.keepChallengeInfo = [](const SCGetChallengeInfo& reply) {
    GameManager::SetLastLevelUnlock(Constant::Mode::CHALLENGE, reply.challengeInfo->level);
    // Shares the reply's objects instead of copying them, unlike the session and rank replies.
    GameManager::challengeInfo = reply.challengeInfo;
    GameManager::nextChallengeInfo = reply.nextChallengeInfo;
    // Fetched now, so that the home's challenge button finds its content loaded.
    bundle_on_demand::Fetch(bundle_on_demand::ChallengeBundle(reply.challengeInfo->assetbundlePath));
  };
  hooks.keepRank = [](const SCGetRank& reply) { GameManager::sCGetRank = std::make_shared<SCGetRank>(reply); };

  GameManager::loadCachedServerReplies = [] {
    GameManager::ReadCachedJson(pref_keys::kChallengeInfo, [](const nlohmann::json& json) {
      GameManager::challengeInfo = std::make_shared<ChallengeInfo>(ChallengeInfo::FromJson(json));
    });
    GameManager::ReadCachedJson(pref_keys::kNextChallengeInfo, [](const nlohmann::json& json) {
      GameManager::nextChallengeInfo = std::make_shared<ChallengeInfo>(ChallengeInfo::FromJson(json));
    });
    // The parsed JSON goes unused here: Load is given the key and fills the reply itself. The rank
    // is published only after Load returns.
    GameManager::ReadCachedJson(pref_keys::kScGetRank, [](const nlohmann::json&) {
      auto rank = std::make_shared<SCGetRank>();
      stored_replies::Load(pref_keys::kScGetRank, *rank);
      GameManager::sCGetRank = rank;
    });
  };
}
