// GameState: the session state of one level attempt. Other objects compare
// the numbers, so the values are fixed.
#pragma once

enum class GameState {
  READY = 1,      ///< level loading or loaded, ready sequence running; input ignored
  PLAY = 2,       ///< the level is being played
  PAUSE = 3,      ///< paused (button, shop, skill purchase, tutorial milestone)
  GAME_OVER = 4,  ///< the player died; death handling or revive in progress
  WIN = 5,        ///< the flag was reached; win sequence in progress
  GEN_MAP = 6,    ///< the map generator is running
};
