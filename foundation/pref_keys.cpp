// Builders of the preference keys that carry a mode, a level or an id.
#include "foundation/pref_keys.h"

#include <cctype>

namespace pref_keys {
namespace {

std::string Number(int value) { return std::to_string(value); }
// The enumerator's number goes into the stored key, so renumbering an enum would make saved values
// belong to other ids.
template <class Enum>
std::string Id(Enum id) { return std::to_string(static_cast<int>(id)); }

}  // namespace

// The names are spelled out, not taken from the numbers, so reordering the modes keeps their
// stored keys. Changing a string would orphan the progress saved under it.
std::string ModeName(Constant::Mode mode) {
  switch (mode) {
    case Constant::Mode::NORMAL: return "normal";
    case Constant::Mode::CHALLENGE: return "challenge";
    case Constant::Mode::NON: return "non";
  }
  return Id(mode);  // not an enumerator: its number keeps keys distinct
}

std::string ModeNameUpper(Constant::Mode mode) {
  std::string name = ModeName(mode);
  // toupper is undefined for negative values other than EOF, hence the step through unsigned char.
  // Digits from an unknown mode pass unchanged.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string KeyBinding(const std::string& action) { return "pref_key_" + action; }
std::string PadBinding(const std::string& action) { return "pref_pad_" + action; }

std::string LastLevelUnlock(Constant::Mode mode) { return "pref_last_level_unlock_" + ModeName(mode); }
// Normal mode at level 12 gives "pref_level_played_normal_12".
std::string LevelPlayed(Constant::Mode mode, int level) {
  return "pref_level_played_" + ModeName(mode) + "_" + Number(level);
}
std::string NumLevelPlayed(Constant::Mode mode) { return "pref_num_level_played_" + ModeName(mode); }
std::string HighScoreLevel(Constant::Mode mode, int level) {
  return "pref_highscore_level_" + ModeName(mode) + "_" + Number(level);
}
std::string LastLevelPlay(Constant::Mode mode) { return "pref_last_level_play_" + ModeName(mode); }
// The mode follows without an underscore, as in "pref_level_player_are_herenormal". Adding one
// would name a different key and lose what is stored.
std::string LevelPlayerAreHere(Constant::Mode mode) { return "pref_level_player_are_here" + ModeName(mode); }
std::string VersionDailyQuestLevel(int level) { return "pref_version_daily_quest_level_" + Number(level); }
std::string TutorialShown(int level) { return "pref_tutorial_shown_" + Number(level); }
// Also joined without a separator: id 3 gives "pref_character_is_free3".
std::string CharacterIsFree(Constant::CharacterId id) { return "pref_character_is_free" + Id(id); }
std::string CharacterNumCollectedCard(Constant::CharacterId id) {
  return "pref_character_num_collected_card_" + Id(id);
}
std::string CharacterNumRoundLeft(Constant::CharacterId id) { return "pref_character_num_round_left_" + Id(id); }
std::string BulletIsFree(Constant::BulletId id) { return "pref_bullet_is_free" + Id(id); }
std::string BulletNumRoundLeft(Constant::BulletId id) { return "pref_bullet_num_round_left_" + Id(id); }
// The separators keep level 1 heart 23 ("NORMAL_1_23") apart from level 12 heart 3
// ("NORMAL_12_3").
std::string HeartKey(Constant::Mode mode, int level, int heartId) {
  return ModeNameUpper(mode) + "_" + Number(level) + "_" + Number(heartId);
}

}  // namespace pref_keys
