// What the connection and the replies need from the layers above it: the
// profile's messages and player id, and where the progress store keeps the
// replies. The progress store fills these in at start-up; while one is
// empty, its part is skipped (the connection still works, as in tests of
// this layer alone).
#pragma once

#include <functional>
#include <memory>
#include <string>

class MessageOut;
class SCInitSession;
class SCGetChallengeInfo;
class SCGetRank;

struct OnlineHooks {
  /// The profile's player id (the follow-up requests carry it).
  std::function<std::string()> playerId;
  /// "CS_INIT_SESSION" with a fresh PlayerInfo of the profile.
  std::function<std::unique_ptr<MessageOut>()> initSession;
  /// The "CS_LOG_EVENT" of kind "Login".
  std::function<std::unique_ptr<MessageOut>()> loginEvent;
  /// A successful session start: keep it, and the profile takes its country.
  std::function<void(const SCInitSession&)> keepInitSession;
  /// A challenge reply with a current challenge: the last unlocked challenge
  /// level becomes its level, and both challenges are kept.
  std::function<void(const SCGetChallengeInfo&)> keepChallengeInfo;
  /// A successful rank reply: keep it.
  std::function<void(const SCGetRank&)> keepRank;

  /// The hooks in use.
  static OnlineHooks& Current();
};
