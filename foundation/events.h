// Game events: BaseEvent, the message-name constants (EventConst) and every
// event type of the catalogue. Each event type declares its message name as
// kMessageName and stamps it into messageName at construction; a handler
// declared for that name receives the concrete type.
#pragma once

#include <string>

#include "foundation/bus_record.h"
#include "foundation/constant.h"

/// One constant per game event; each value equals its name.
struct EventConst {
  static constexpr const char* UPDATE_COIN = "UPDATE_COIN";
  static constexpr const char* UPDATE_HEART = "UPDATE_HEART";
  static constexpr const char* UPDATE_BUBBLE = "UPDATE_BUBBLE";
  static constexpr const char* UPDATE_LEAF = "UPDATE_LEAF";
  static constexpr const char* UPDATE_BUY = "UPDATE_BUY";
  static constexpr const char* SHOW_HIDDEN_BLOCK = "SHOW_HIDDEN_BLOCK";
  static constexpr const char* GAME_PAUSE = "GAME_PAUSE";
  static constexpr const char* SHOW_ADS_GAME = "SHOW_ADS_GAME";
  static constexpr const char* UPDATE_SHOP_CHARACTER = "UPDATE_SHOP_CHARACTER";
  static constexpr const char* UPDATE_SHOP_BULLET = "UPDATE_SHOP_BULLET";
  static constexpr const char* COLLECT_CARD = "COLLECT_CARD";
  static constexpr const char* UPDATE_FREE_SPIN = "UPDATE_FREE_SPIN";
  static constexpr const char* UPDATE_REWARD_EVENT = "UPDATE_REWARD_EVENT";
  static constexpr const char* UPDATE_REWARD_INTER_EVENT = "UPDATE_REWARD_INTER_EVENT";
  static constexpr const char* UPDATE_REMOTE_APP_CONFIG = "UPDATE_REMOTE_APP_CONFIG";
  static constexpr const char* UPDATE_LANGUAGE = "UPDATE_LANGUAGE";
};

/// Base record of every game event.
struct BaseEvent : BusRecord {
  /// The name declared for the event's type; fixed at construction.
  const std::string messageName;

 protected:
  explicit BaseEvent(const char* name) : messageName(name) {}
};

/// The profile's coins changed.
struct UpdateCoinEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_COIN;
  UpdateCoinEvent() : BaseEvent(kMessageName) {}
};

/// The profile's hearts changed.
struct UpdateHeartEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_HEART;
  UpdateHeartEvent() : BaseEvent(kMessageName) {}
};

/// The profile's leaves changed.
struct UpdateLeafEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_LEAF;
  UpdateLeafEvent() : BaseEvent(kMessageName) {}
};

/// Items were bought or used: each field is the signed change of that item,
/// 0 for the items not concerned.
struct UpdateBuyEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_BUY;
  int numPower = 0;
  int numBullet = 0;
  int numHeart = 0;
  int numLeaf = 0;
  UpdateBuyEvent() : BaseEvent(kMessageName) {}
  UpdateBuyEvent& BuyPower(int count) { numPower = count; return *this; }
  UpdateBuyEvent& BuyBullet(int count) { numBullet = count; return *this; }
  UpdateBuyEvent& BuyHeart(int count) { numHeart = count; return *this; }
  UpdateBuyEvent& BuyLeaf(int count) { numLeaf = count; return *this; }
};

/// The free spins of the lucky wheel changed.
struct UpdateFreeSpinEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_FREE_SPIN;
  UpdateFreeSpinEvent() : BaseEvent(kMessageName) {}
};

/// A character was unlocked (characterId set) or the equipped one changed
/// (updateAll true).
struct UpdateShopCharacterEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_SHOP_CHARACTER;
  bool updateAll = false;
  Constant::CharacterId characterId = Constant::CharacterId::RILO;
  UpdateShopCharacterEvent() : BaseEvent(kMessageName) {}
};

/// A bullet type was hired (bulletId set) or the equipped one changed
/// (updateAll true).
struct UpdateShopBulletEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_SHOP_BULLET;
  bool updateAll = false;
  Constant::BulletId bulletId = Constant::BulletId::BOMB;
  UpdateShopBulletEvent() : BaseEvent(kMessageName) {}
};

/// A character card was collected or its count changed.
struct CollectCardEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::COLLECT_CARD;
  Constant::CharacterId characterId = Constant::CharacterId::RILO;
  CollectCardEvent() : BaseEvent(kMessageName) {}
};

/// The level was paused (pause true) or resumed (false).
struct GamePauseEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::GAME_PAUSE;
  bool pause = false;
  GamePauseEvent() : BaseEvent(kMessageName) {}
};

/// Hidden blocks are to be revealed for this attempt.
struct ShowHiddenBlockEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::SHOW_HIDDEN_BLOCK;
  ShowHiddenBlockEvent() : BaseEvent(kMessageName) {}
};

/// A fetched remote configuration was applied.
struct UpdateRemoteAppConfigEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_REMOTE_APP_CONFIG;
  UpdateRemoteAppConfigEvent() : BaseEvent(kMessageName) {}
};

/// The player chose another language: every text on screen is redrawn in it.
struct LanguageChangedEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_LANGUAGE;
  LanguageChangedEvent() : BaseEvent(kMessageName) {}
};

/// The state of the rewarded video changed.
struct UpdateRewardEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_REWARD_EVENT;
  static constexpr int TYPE_LOADED = 0;
  static constexpr int TYPE_SHOW = 1;
  static constexpr int TYPE_LOADING = 2;
  static constexpr int TYPE_LOAD_FAIL = 3;
  int type = 0;
  UpdateRewardEvent() : BaseEvent(kMessageName) {}
  explicit UpdateRewardEvent(int type_) : BaseEvent(kMessageName), type(type_) {}
};

/// The state of the interstitial changed (declared; nothing publishes it yet).
struct UpdateRewardInterEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_REWARD_INTER_EVENT;
  static constexpr int TYPE_LOADED = 0;
  static constexpr int TYPE_SHOW = 1;
  static constexpr int TYPE_LOADING = 2;
  static constexpr int TYPE_LOAD_FAIL = 3;
  int type = 0;
  UpdateRewardInterEvent() : BaseEvent(kMessageName) {}
};

/// Declared; nothing publishes or handles it yet.
struct UpdateBubbleEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::UPDATE_BUBBLE;
  UpdateBubbleEvent() : BaseEvent(kMessageName) {}
};

/// Ask the game to show or hide its ads (declared; nothing publishes it yet).
struct ShowAdsGameEvent : BaseEvent {
  static constexpr const char* kMessageName = EventConst::SHOW_ADS_GAME;
  bool show = false;
  ShowAdsGameEvent() : BaseEvent(kMessageName) {}
  explicit ShowAdsGameEvent(bool show_) : BaseEvent(kMessageName), show(show_) {}
};
