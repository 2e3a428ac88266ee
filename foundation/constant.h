// Constant: the build switches, limits, shared enumerations and fixed texts
// every subsystem uses. Enumerator values are stored and compared, so they are
// fixed here and must never be renumbered.
#pragma once

#include "engine/core/log.h"
#include "foundation/tags_and_layers.h"

struct Constant {
  // --- build switches ----------------------------------------------------
  // Fixed per build. They are variables only so that start-up can turn the
  // log on from the player's setting and tests can switch a pass off.

  /// Verbose log lines are written (AppUtils::Log and the engine's own verbose
  /// lines). Off by default so a normal run prints warnings and errors only;
  /// start-up turns it on for --verbose or the preference "pref_enable_log".
  /// It names the engine's switch, so the two cannot disagree.
  static inline bool& SHOW_LOG = eng::VerboseLogSwitch();
  /// Analytics events are sent to the analytics service.
  static inline bool LOG_ANALYTICS = true;
  /// The map generator runs its passes.
  static inline bool ENABLE_GEN_MAP = true;
  /// Content bundles are compared with the server's lists and downloaded.
  static inline bool UPDATE_ASSET_BUNDLE = false;
  /// The remote-configuration service is asked for new values.
  static inline bool LOAD_REMOTE_CONFIG = false;

  // --- limits and codes ----------------------------------------------------
  /// Levels of the normal mode.
  static constexpr int MAX_LEVEL = 60;
  /// Levels per world.
  static constexpr int NUM_LEVEL_IN_WORLD = 20;
  /// Platform code sent to the server with the player's info.
  static constexpr int PLATFORM = 1;

  // --- enumerations --------------------------------------------------------
  enum class Mode { NORMAL = 0, CHALLENGE = 1, NON = 10 };

  enum class CharacterId {
    RILO = 0,
    LUICI = 1,
    MONGA = 2,
    MIRUBI = 3,
    RED = 4,
    CAPTAIN = 5,
    THONAS = 6,
    ROBERT = 7,
    JACOB = 8,
    BAGIO = 9,
  };

  enum class BulletId { BOMB = 0, DART = 1, BOOMERANG = 2, RAINBOW = 3 };

  enum class World { GRASS = 0, DESERT = 1, SNOW = 2, FOREST = 3, CAVE = 98, WATER = 99 };

  /// The physics layers, documented with the tags in tags_and_layers.h.
  /// Unscoped numbers so they compare with GameObject::layer() directly.
  using Layer = CollisionLayer;

  // --- texts ---------------------------------------------------------------
  struct Pref {
    /// Prefix of the plain preference keys.
    static constexpr const char* PREF_BASE = "pref_";
    /// UTC seconds of the first start.
    static constexpr const char* TIME_INSTALL = "pref_time_install";
  };

  struct LogResource {
    /// Labels passed with coin changes (the profile does not act on them).
    struct ItemId {
      /// Coins picked up in a level.
      static constexpr const char* EAT_COIN_IN_GAME = "EatCoinInGame";
      /// Coins paid to fire.
      static constexpr const char* FIRE_PRICE = "FirePrice";
    };
  };
};

/// The game's scenes. Each is loaded by the engine under the enumerator's name
/// with every "_" removed (SPLASH, HOME, SELECTLEVEL, GAME); the last three are
/// level-editor scenes that no flow enters.
enum class EScene {
  NON = 0,
  SPLASH = 1,
  HOME = 2,
  SELECT_LEVEL = 3,
  GAME = 4,
  CREATER = 5,
  CREATER_GAME = 6,
  CREATER_MAIN = 7,
};
