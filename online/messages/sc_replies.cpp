// What each reply reads, writes and does.
#include "online/messages/sc_replies.h"

#include "content/app_config.h"
#include "engine/prefs/prefs.h"
#include "online/messages/cs_requests.h"
#include "online/messages/wire_fields.h"
#include "online/online_hooks.h"
#include "online/stored_replies.h"
#include "progress/protected/anti_cheat_pref.h"
#include "foundation/pref_keys.h"

namespace {

// Starts as an array so that an empty vector is written as [] and not as null.
template <class T>
nlohmann::ordered_json List(const std::vector<T>& items) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const T& item : items) out.push_back(item.ToJson());
  return out;
}

// A missing record keeps its key in the output, with null as the value.
template <class T>
nlohmann::ordered_json RecordOrNull(const std::shared_ptr<T>& record) {
  return record ? record->ToJson() : nlohmann::ordered_json(nullptr);
}

}  // namespace

// "SC_INIT_SESSION"

void SCInitSession::ReadFields(const nlohmann::json& body) {
  wire::Read(body, "appConfig", appConfig);
  wire::Read(body, "countryCode", countryCode);
}

void SCInitSession::WriteFields(nlohmann::ordered_json& out) const {
  out["appConfig"] = appConfig ? nlohmann::ordered_json(*appConfig) : nlohmann::ordered_json(nullptr);
  out["countryCode"] = wire::NoneIfEmpty(countryCode);
}

// A failed reply does nothing at all. Otherwise the configuration is saved and the hook has run
// before the two follow-up requests go out.
void SCInitSession::Execute() {
  if (!IsSuccess()) return;
  // A reply without a configuration leaves the saved one untouched.
  if (appConfig) AppConfig::SaveNewConfig(AppConfig::FromJson(*appConfig));
  OnlineHooks& hooks = OnlineHooks::Current();
  if (hooks.keepInitSession) hooks.keepInitSession(*this);
  SendMessage(CSGetChallengeInfo());
  // With no playerId hook set, the rank is asked for with an empty id.
  SendMessage(CSGetRank(hooks.playerId ? hooks.playerId() : std::string()));
}

// "SC_GET_CHALLENGE_INFO_2" and "SC_GET_CHALLENGE_INFO"

void SCGetChallengeInfo::ReadFields(const nlohmann::json& body) {
  wire::Read(body, "challengeInfo", challengeInfo);
  wire::Read(body, "nextChallengeInfo", nextChallengeInfo);
}

void SCGetChallengeInfo::WriteFields(nlohmann::ordered_json& out) const {
  out["challengeInfo"] = RecordOrNull(challengeInfo);
  out["nextChallengeInfo"] = RecordOrNull(nextChallengeInfo);
}

void SCGetChallengeInfo::Execute() {
  // The current challenge is required: without it even a next challenge in the same reply is not
  // kept.
  if (!IsSuccess() || !challengeInfo) return;
  OnlineHooks& hooks = OnlineHooks::Current();
  if (hooks.keepChallengeInfo) hooks.keepChallengeInfo(*this);
  eng::Prefs& store = AntiCheatPref::Store();
  // Both keys are written in one transaction, so the current and the next challenge of a reply are
  // stored together.
  store.RunInTransaction([&] {
    store.SetString(pref_keys::kChallengeInfo, challengeInfo->ToJson().dump());
    // Written only when the reply brings one; otherwise this key is not touched.
    if (nextChallengeInfo) store.SetString(pref_keys::kNextChallengeInfo, nextChallengeInfo->ToJson().dump());
  });
}

// "SC_GET_RANK"

void SCGetRank::ReadFields(const nlohmann::json& body) {
  wire::Read(body, "rank", rank);
  wire::Read(body, "rankPoint", rankPoint);
}

void SCGetRank::WriteFields(nlohmann::ordered_json& out) const {
  out["rank"] = rank;
  out["rankPoint"] = rankPoint;
}

// A failed reply returns before the hook and the store, so the last good rank stays available
// offline.
void SCGetRank::Execute() {
  if (!IsSuccess()) return;
  OnlineHooks& hooks = OnlineHooks::Current();
  if (hooks.keepRank) hooks.keepRank(*this);
  stored_replies::Store(pref_keys::kScGetRank, *this);
}

// "SC_GET_LEADER_BOARD"

std::string SCGetLeaderBoard::StoreKey(int area) {
  // The area picks the key: 0 the worldwide board, 1 the country's. Another value, such as 2,
  // gives an empty key, which Execute takes as "do not store", so an unknown area overwrites
  // neither board.
  if (area == CSGetLeaderBoard::AREA_ALL) return pref_keys::kLeaderBoardAll;
  if (area == CSGetLeaderBoard::AREA_COUNTRY) return pref_keys::kLeaderBoardCountry;
  return {};
}

void SCGetLeaderBoard::ReadFields(const nlohmann::json& body) {
  wire::Read(body, "playerId", playerId);
  // A reply without "area" keeps the default 0 and is therefore stored as the worldwide board.
  wire::Read(body, "area", area);
  wire::Read(body, "top100", top100);
  wire::Read(body, "topNearby", topNearby);
  wire::Read(body, "myItem", myItem);
}

void SCGetLeaderBoard::WriteFields(nlohmann::ordered_json& out) const {
  out["playerId"] = wire::NoneIfEmpty(playerId);
  out["area"] = area;
  out["top100"] = List(top100);
  out["topNearby"] = List(topNearby);
  out["myItem"] = RecordOrNull(myItem);
}

void SCGetLeaderBoard::Execute() {
  if (!IsSuccess()) return;
  const std::string key = StoreKey(area);
  if (!key.empty()) stored_replies::Store(key, *this);
}

// "SC_GET_LIST_DAILY_QUEST"

void SCGetListDailyQuest::ReadFields(const nlohmann::json& body) {
  // This reply has no Execute of its own, so nothing is stored on arrival; its page is there for
  // the bus handlers. Absent end flags stay false, which means that more pages may follow.
  wire::Read(body, "page", page);
  wire::Read(body, "dailyQuestInfos", dailyQuestInfos);
  wire::Read(body, "endNext", endNext);
  wire::Read(body, "endPrev", endPrev);
}

void SCGetListDailyQuest::WriteFields(nlohmann::ordered_json& out) const {
  out["page"] = page;
  out["dailyQuestInfos"] = List(dailyQuestInfos);
  out["endNext"] = endNext;
  out["endPrev"] = endPrev;
}
