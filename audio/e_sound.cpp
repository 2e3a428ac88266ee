// Names of the sound ids, for log lines and data checks.
#include "audio/e_sound.h"

#include <array>

std::string_view ESoundName(ESound sound) {
  // A name's position is its id, so entry 5 has to be "COIN". If kESoundCount grows without a name
  // being added, the last entry is an empty view and that id looks like an unknown one to the
  // template loader.
  static constexpr std::array<std::string_view, kESoundCount> kNames = {
      "NON",          "MUSIC_HOME",       "MUSIC_GAME",   "BRICK_BREAK",     "BTN_CLICK",
      "COIN",         "DAN_BAN_VAO_GACH", "PLAYER_HIT_BLOCK_BOUND", "ENEMY_DIE", "ENEMY_FLY_DIE",
      "ENEMY_SHOOT",  "GAMEWIN",          "GAMEOVER",     "ITEM_SHOW",       "JUMP",
      "KEO_CO",       "PAUSE",            "PLAYER_DIE",   "PLAYER_SHOOT",    "TO_BIG",
      "TO_SMALL",     "STAR_1",           "STAR_2",       "STAR_3",          "MILESTONE",
      "CANNON_FIRE",  "HOME_REWARD_PIN",  "HOME_REWARD_END", "MUSIC_GAME_1", "MUSIC_GAME_2",
      "SNOWMAN",      "MUSIC_GAME_3",     "MUSIC_GAME_4", "PIPE_ENTER",      "LASER_FIRE",
      "EAT_STAR",     "WHEEL_SPIN",       "PINEAL",       "MAGNET",          "BRICK_AUTO_BREAK",
      "HEART",        "PLAYER_SWIM",      "OPEN_TUTORIAL", "GET_A_CHARACTER", "INTRO",
      "EAT_SKILL",    "FANFARE",          "PLAYER_SWIM2", "PLAYER_SWIM3",    "PLAYER_FOOT_LEFT",
      "PLAYER_FOOT_RIGHT"};
  // The enum can carry any int, such as a cast -1 or 51, so both ends are checked before indexing.
  const int i = static_cast<int>(sound);
  return i >= 0 && i < kESoundCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}
