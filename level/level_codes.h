// Tile codes of the layer grids and the code sets the map generator tests
// against. Membership is a table lookup so the per-cell passes stay cheap.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace levelcodes {

// Named codes of the level record (objects and terrain layers). The level
// data keeps the original names, many of them Vietnamese words; each enemy
// code says what the creature is and which template the generator places
// for it (some reuse another creature's template).

// --- level furniture ------------------------------------------------------------------------
inline constexpr int FLAG = 13;         ///< the end flag
inline constexpr int START = 14;        ///< where the hero starts
inline constexpr int MILESTONE = 32;    ///< a checkpoint to revive at
inline constexpr int MAGNET = 67;       ///< a magnet pickup (places nothing in the objects pass)
inline constexpr int PINEAL = 68;       ///< a pine cone
inline constexpr int COIN = 69;
inline constexpr int STAR = 70;         ///< one of the level's three stars
inline constexpr int HEART = 90;        ///< a coin brick with a heart above it (terrain)
inline constexpr int BRICK_BREAK = 6;   ///< a breakable brick (terrain)
inline constexpr int BRICK_COIN = 24;   ///< a coin brick (terrain)
inline constexpr int BRICK_AUTO_BREAK = 42;  ///< a brick that breaks by itself (terrain)
inline constexpr int BRICK_COIN_2 = 60;      ///< a coin brick, second picture (terrain)
inline constexpr int TRAMPOLINE = 108;
inline constexpr int TRAMPOLINE_2 = 210;
inline constexpr int LADDER_FALL_1 = 228;    ///< a falling ladder
inline constexpr int LADDER_FALL_2 = 246;
inline constexpr int LADDER_FALL_3 = 264;
inline constexpr int FIRE_STICK_UP = 282;    ///< a fire bar, pointing up
inline constexpr int FIRE_STICK_DOWN = 283;
inline constexpr int FIRE_STICK_LEFT = 284;
inline constexpr int FIRE_STICK_RIGHT = 285;
inline constexpr int SNOW_BALL = 300;        ///< a snowball that starts rolling when the hero comes near
inline constexpr int WATER_COLUMN = 301;     ///< a water spout

// --- enemies and hazards that count as enemies ------------------------------------------------
inline constexpr int ENEMY_THORRY = 116;     ///< thorn block: spikes that hurt the hero and kill enemies (terrain too)
inline constexpr int ENEMY_THORRY_2 = 117;   ///< thorn block, second picture
inline constexpr int ENEMY_THORRY_3 = 180;   ///< thorn block, third picture
inline constexpr int ENEMY_NAM = 139;        ///< mushroom: walks, turns at other enemies, squashed by a stomp
inline constexpr int ENEMY_RUA = 140;        ///< turtle: a stomp sends it into its shell, which can be kicked
inline constexpr int ENEMY_RUA_AO_GIAP = 141;  ///< armoured turtle: the turtle, proof against bullets
inline constexpr int ENEMY_NHIM = 142;       ///< hedgehog: walks; its spines hurt a hero who stomps it
inline constexpr int ENEMY_ONG = 143;        ///< bee: flies back and forth 10 units either side
inline constexpr int ENEMY_HOA = 144;        ///< pipe plant: rises out of its pipe and hides again
inline constexpr int ENEMY_FIRE_FLY_1 = 157; ///< rising fireball: rises 10 units from where it is placed
inline constexpr int ENEMY_ONG_2 = 158;      ///< bee on a short beat, 2 units either side
inline constexpr int ENEMY_RUA_FLY = 159;    ///< winged turtle: flies 2 units up and down; a stomp takes its wings
inline constexpr int BOSS = 161;             ///< dragon: the boss of a boss level, with its arena trigger
inline constexpr int ENEMY_FIRE_FLY_2 = 177; ///< rising fireball, second code
inline constexpr int ENEMY_FIRE_FLY_3 = 178; ///< rising fireball, third code
inline constexpr int ENEMY_CA_BIEN_2 = 179;  ///< sea fish, second code (the sea fish's template)
inline constexpr int ENEMY_NHEN = 193;       ///< spider: hangs on its thread, moving between its top and bottom point
inline constexpr int ENEMY_ECH_1 = 194;      ///< frog: hops one way, resting longer after every ten hops
inline constexpr int ENEMY_ECH_2 = 195;      ///< frog, second code
inline constexpr int ENEMY_CANNON = 211;     ///< cannon: fires cannonballs
inline constexpr int ENEMY_SAU_DAT = 212;    ///< earthworm (placed with the worm's template): crawls, charges a near hero
inline constexpr int ENEMY_NGUOI_DAT = 213;  ///< earth man: walks and throws snowballs, as the snowman
inline constexpr int ENEMY_NGUOI_TUYET = 214;  ///< snowman: walks and throws snowballs
inline constexpr int ENEMY_DA_ROI_DESERT = 215;  ///< desert falling stone: falls once the hero comes within reach
inline constexpr int ENEMY_NUI_LUA = 216;    ///< volcano: spits lava rocks
inline constexpr int ENEMY_CA_BAY = 232;     ///< flying fish (placed with the leaping fish's template): jumps out of the sea
inline constexpr int ENEMY_HUOU = 233;       ///< deer (placed with the mushroom's template)
inline constexpr int ENEMY_HUOU_SUNG = 234;  ///< antlered deer (placed with the hedgehog's template)
inline constexpr int ENEMY_CHO_SOI = 251;    ///< wolf (placed with the armoured turtle's template)
inline constexpr int ENEMY_BUA_TUYET = 252;  ///< snow hammer: a crusher that drops and rises
inline constexpr int ENEMY_MA = 268;         ///< ghost: fades in and out (the generator places nothing for it)
inline constexpr int ENEMY_CA_NGUA = 269;    ///< seahorse: drifts, then charges at the hero
inline constexpr int ENEMY_BOM = 270;        ///< bomb: stands still and explodes at the hero's touch, hurting it
inline constexpr int ENEMY_CA_DIEN = 286;    ///< electric fish: darts up and down once the hero is near
inline constexpr int ENEMY_RUA_BIEN = 287;   ///< sea turtle: swims (the sea fish's behaviour)
inline constexpr int ENEMY_CA_BIEN = 288;    ///< sea fish: swims

// Unnamed object codes with an action.
inline constexpr int DECOR_FIRST = 181, DECOR_LAST = 185, FENCE_FIRST = 202, FENCE_LAST = 204, TUTORIAL = 315;
// Sea layer, row 0: code 169 makes a deadly zone.
inline constexpr int SEA_DEADLY = 169;

/// Codes 0..kMaxCode-1 can be members of a set; larger codes never are.
inline constexpr int kMaxCode = 512;

/// A set of tile codes as a bit table.
class CodeSet {
 public:
  constexpr CodeSet(std::initializer_list<int> codes) {
    for (int c : codes) bits_[static_cast<size_t>(c) >> 6] |= uint64_t{1} << (c & 63);
  }
  constexpr bool Has(int code) const {
    return code >= 0 && code < kMaxCode && (bits_[static_cast<size_t>(code) >> 6] >> (code & 63)) & 1;
  }

 private:
  std::array<uint64_t, kMaxCode / 64> bits_{};
};

inline constexpr CodeSet THORN{116, 117, 180};
inline constexpr CodeSet WALL{2, 5, 6, 20, 23, 24, 37, 40, 41, 42, 60, 61, 78, 79, 80, 81, 98, 99, 133, 134, 135, 152, 153};
inline constexpr CodeSet SIDE{26, 27, 45, 147};
inline constexpr CodeSet TOP{2, 5, 6, 24, 26, 27, 42, 45, 57, 58, 60, 80, 81, 147};
inline constexpr CodeSet LEFT_END{2, 57, 76, 80};
inline constexpr CodeSet RIGHT_END{5, 58, 75, 81};
inline constexpr CodeSet FALL_LADDER{227, 228, 246, 264};
inline constexpr CodeSet SEA_RUN{168, 169};
inline constexpr CodeSet SEA_TOP{150, 151};
inline constexpr CodeSet RAIL_END{289, 290, 291, 292, 307, 308, 309, 310};
inline constexpr CodeSet RAIL{235, 236, 237, 238, 253, 254, 255, 256, 257, 258,
                              271, 272, 273, 274, 275, 276, 293, 294, 311, 312};
/// Objects-layer codes that reverse a moving ladder's path.
inline constexpr CodeSet REVERSE{231, 249, 267};
/// Terrain codes the generator turns into objects (bricks, thorn blocks, the
/// flag mark): the terrain drawing skips them so they are not drawn twice.
inline constexpr CodeSet TERRAIN_OBJECT{6, 13, 24, 42, 60, 116, 117, 180};

}  // namespace levelcodes
