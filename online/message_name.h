// The wire names of the server protocol. The challenge pair carries "_2" on
// the wire; the older reply name is still understood.
#pragma once

namespace MessageName {

inline constexpr const char* CS_INIT_SESSION = "CS_INIT_SESSION";
inline constexpr const char* SC_INIT_SESSION = "SC_INIT_SESSION";
inline constexpr const char* CS_LOG_EVENT = "CS_LOG_EVENT";
inline constexpr const char* CS_UPDATE_INFO = "CS_UPDATE_INFO";
inline constexpr const char* CS_GET_LEADER_BOARD = "CS_GET_LEADER_BOARD";
inline constexpr const char* SC_GET_LEADER_BOARD = "SC_GET_LEADER_BOARD";
inline constexpr const char* CS_GET_LIST_DAILY_QUEST = "CS_GET_LIST_DAILY_QUEST";
inline constexpr const char* SC_GET_LIST_DAILY_QUEST = "SC_GET_LIST_DAILY_QUEST";
inline constexpr const char* CS_GET_CHALLENGE_INFO = "CS_GET_CHALLENGE_INFO_2";
inline constexpr const char* SC_GET_CHALLENGE_INFO = "SC_GET_CHALLENGE_INFO_2";
/// The older name of the challenge reply.
inline constexpr const char* SC_GET_CHALLENGE_INFO_OLD = "SC_GET_CHALLENGE_INFO";
inline constexpr const char* CS_GET_RANK = "CS_GET_RANK";
inline constexpr const char* SC_GET_RANK = "SC_GET_RANK";
inline constexpr const char* CS_PUSH_NOTIFICATION_TOKEN = "CS_PUSH_NOTIFICATION_TOKEN";

}  // namespace MessageName
