// ESound: every sound effect and music of the game by one number. The
// numbers are fixed: level data and templates store them. The sound object's
// template (data/Prefabs/Sound/GameSound.json) gives each id its clip.
#pragma once

#include <string_view>

enum class ESound : int {
  NON = 0,                     ///< no sound (a button that plays nothing)
  MUSIC_HOME = 1,              ///< music: calm menu theme
  MUSIC_GAME = 2,              ///< music: boss arenas and castles
  BRICK_BREAK = 3,
  BTN_CLICK = 4,
  COIN = 5,
  DAN_BAN_VAO_GACH = 6,        ///< a bullet hits a brick
  PLAYER_HIT_BLOCK_BOUND = 7,  ///< the hero bumps a block from below
  ENEMY_DIE = 8,
  ENEMY_FLY_DIE = 9,
  ENEMY_SHOOT = 10,
  GAMEWIN = 11,
  GAMEOVER = 12,
  ITEM_SHOW = 13,              ///< an item rises out of a brick
  JUMP = 14,
  KEO_CO = 15,                 ///< the flag is pulled down
  PAUSE = 16,
  PLAYER_DIE = 17,
  PLAYER_SHOOT = 18,
  TO_BIG = 19,
  TO_SMALL = 20,
  STAR_1 = 21,                 ///< first, second and third star of the level-complete view
  STAR_2 = 22,
  STAR_3 = 23,
  MILESTONE = 24,              ///< a revive point is reached
  CANNON_FIRE = 25,
  HOME_REWARD_PIN = 26,
  HOME_REWARD_END = 27,
  MUSIC_GAME_1 = 28,           ///< music: main theme (home, level map, grass levels)
  MUSIC_GAME_2 = 29,           ///< music: desert levels
  SNOWMAN = 30,                ///< a snowman throws
  MUSIC_GAME_3 = 31,           ///< music: snow levels
  MUSIC_GAME_4 = 32,           ///< music: caves and the sea
  PIPE_ENTER = 33,
  LASER_FIRE = 34,
  EAT_STAR = 35,
  WHEEL_SPIN = 36,
  PINEAL = 37,                 ///< a pine cone is picked up
  MAGNET = 38,
  BRICK_AUTO_BREAK = 39,       ///< a crumbling brick gives way
  HEART = 40,
  PLAYER_SWIM = 41,            ///< three swim strokes, played in turn
  OPEN_TUTORIAL = 42,
  GET_A_CHARACTER = 43,
  INTRO = 44,                  ///< a help page turns
  EAT_SKILL = 45,
  FANFARE = 46,                ///< the finish: camera zooms on the hero
  PLAYER_SWIM2 = 47,
  PLAYER_SWIM3 = 48,
  PLAYER_FOOT_LEFT = 49,       ///< footsteps, left and right in turn
  PLAYER_FOOT_RIGHT = 50,
};

/// Number of ids, NON included.
inline constexpr int kESoundCount = 51;

/// The id's name as written above ("COIN"); "" for a number that is no id.
std::string_view ESoundName(ESound sound);
