// Every preference key the game persists, in one place, so that each part of
// the game that stores a value uses the same key. Plain keys go straight to
// the preferences store; protected ones through AntiCheatPref. Keys that carry
// a mode use the mode's name in lower case; the heart map uses upper case.
// The table sits in the foundation because folders below the progress store
// (the sound settings, the configuration caches) keep values too.
#pragma once

#include <string>

#include "foundation/constant.h"

namespace pref_keys {

// Progress store (GameManager).
inline constexpr const char* kFirstOpen = "first_open";                    // plain int, default 1
inline constexpr const char* kChallengeInfo = "pref_challenge_info";        // plain string
inline constexpr const char* kNextChallengeInfo = "pref_next_challenge_info";  // plain string
inline constexpr const char* kScGetRank = "pref_sc_get_rank";              // plain string
inline constexpr const char* kHeartMap = "pref_heart_map";                 // plain string
inline constexpr const char* kNumStarLevels = "pref_num_star_levels";      // protected string
inline constexpr const char* kCharacterEquipped = "pref_character_equipped";  // plain int, default remote characterDef
inline constexpr const char* kBulletEquipped = "pref_bullet_equipped";     // plain int, default 0
// Profile (User).
inline constexpr const char* kMe = "pref_me";                              // protected string
inline constexpr const char* kNeedUpdateRemote = "pref_need_update_remote";  // plain int, default 0
// Start-up, settings and dialogs of other parts of the game.
inline constexpr const char* kTimeInstall = "pref_time_install";           // plain int, seconds since 1970 UTC
inline constexpr const char* kFirstAppVersion = "pref_first_app_version";  // plain int
inline constexpr const char* kEnableLog = "pref_enable_log";               // plain int, default 0
inline constexpr const char* kRemoteAppConfig = "pref_remote_app_config";  // protected string
inline constexpr const char* kAppConfig = "pref_app_config";               // protected string
inline constexpr const char* kLeaderBoardAll = "pref_sc_get_leader_board_all";          // plain string
inline constexpr const char* kLeaderBoardCountry = "pref_sc_get_leader_board_country";  // plain string
inline constexpr const char* kAssetBundleVersionCachePrefix = "km_assetbundleversioncache_";  // + bundle name
inline constexpr const char* kOnSound = "pref_on_sound";                   // plain int, default 1
inline constexpr const char* kOnMusic = "pref_on_music";                   // plain int, default 1
inline constexpr const char* kLanguage = "pref_language";                  // protected string
inline constexpr const char* kLastShowRate = "pref_last_show_rate";        // plain int, seconds since 1970
inline constexpr const char* kRated = "pref_rated";                        // plain int
inline constexpr const char* kRateStar = "pref_rate_star";                 // plain int
inline constexpr const char* kDateGetReward = "pref_date_get_reward";      // plain int, yyyymmdd UTC
inline constexpr const char* kTimeToNextSpin = "pref_time_to_next_spin";   // plain float, seconds
inline constexpr const char* kOpenFanpage = "pref_open_fanpage";           // plain int
inline constexpr const char* kSelectedCharacter = "pref_selected_character";  // plain int
inline constexpr const char* kEditedName = "pref_edited_name";             // plain int
inline constexpr const char* kShowHelpGame = "show_help_game";             // plain int
// Player settings beyond the switches (player_settings.h).
inline constexpr const char* kMusicVolume = "pref_music_volume";           // plain float 0..1, default 1
inline constexpr const char* kSoundVolume = "pref_sound_volume";           // plain float 0..1, default 1
inline constexpr const char* kButtonScale = "pref_button_scale";           // plain float 0.8..1.5, default 1
inline constexpr const char* kButtonOpacity = "pref_button_opacity";       // plain float 0.3..1, default 1
inline constexpr const char* kFullscreen = "pref_fullscreen";              // plain int 0/1, default 0
// The outside services' kits (services/).
inline constexpr const char* kPersonalisedAnalytics = "pref_personalised_analytics";  // plain int 0/1, default 1
inline constexpr const char* kAnalyticsInstallId = "pref_analytics_install_id";        // plain string, 16 characters

/// "normal", "challenge", "non".
std::string ModeName(Constant::Mode mode);
/// "NORMAL", "CHALLENGE", "NON" (the heart map only).
std::string ModeNameUpper(Constant::Mode mode);

std::string LastLevelUnlock(Constant::Mode mode);               // plain int, default 1
std::string LevelPlayed(Constant::Mode mode, int level);        // plain int, default 0
std::string NumLevelPlayed(Constant::Mode mode);                // plain int, default 0
std::string HighScoreLevel(Constant::Mode mode, int level);     // plain int, default 0
std::string LastLevelPlay(Constant::Mode mode);                 // plain int, default 1
std::string LevelPlayerAreHere(Constant::Mode mode);            // plain int, default 1 (no separator)
std::string VersionDailyQuestLevel(int level);                  // plain int, default 1
std::string TutorialShown(int level);                          // plain int, default 0; 1 once its tutorial page was shown
std::string CharacterIsFree(Constant::CharacterId id);          // plain int, default 0 (no separator)
std::string CharacterNumCollectedCard(Constant::CharacterId id);  // plain int, default 0
std::string CharacterNumRoundLeft(Constant::CharacterId id);    // plain int, default 0
std::string BulletIsFree(Constant::BulletId id);                // plain int, default 0 (no separator)
std::string BulletNumRoundLeft(Constant::BulletId id);          // plain int, default 0
/// The keyboard key and the gamepad button of a remappable action, by SDL
/// name ("pref_key_jump" = "W", "pref_pad_fire" = "x"); plain strings.
std::string KeyBinding(const std::string& action);
std::string PadBinding(const std::string& action);
/// The heart map's key for one heart: "NORMAL_12_3041".
std::string HeartKey(Constant::Mode mode, int level, int heartId);

}  // namespace pref_keys
