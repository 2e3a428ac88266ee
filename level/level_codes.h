// Tile codes of the layer grids and the code sets the map generator tests
// against. Membership is a table lookup so the per-cell passes stay cheap.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace levelcodes {

// Named codes of the level record (objects and terrain layers).
inline constexpr int FLAG = 13, START = 14, MILESTONE = 32, MAGNET = 67, PINEAL = 68, COIN = 69, STAR = 70,
                     HEART = 90, BRICK_BREAK = 6, BRICK_COIN = 24, BRICK_AUTO_BREAK = 42, BRICK_COIN_2 = 60,
                     TRAMPOLINE = 108, ENEMY_THORRY = 116, ENEMY_THORRY_2 = 117, ENEMY_NAM = 139, ENEMY_RUA = 140,
                     ENEMY_RUA_AO_GIAP = 141, ENEMY_NHIM = 142, ENEMY_ONG = 143, ENEMY_HOA = 144,
                     ENEMY_FIRE_FLY_1 = 157, ENEMY_ONG_2 = 158, ENEMY_RUA_FLY = 159, BOSS = 161,
                     ENEMY_FIRE_FLY_2 = 177, ENEMY_FIRE_FLY_3 = 178, ENEMY_CA_BIEN_2 = 179, ENEMY_THORRY_3 = 180,
                     ENEMY_NHEN = 193, ENEMY_ECH_1 = 194, ENEMY_ECH_2 = 195, TRAMPOLINE_2 = 210,
                     ENEMY_CANNON = 211, ENEMY_SAU_DAT = 212, ENEMY_NGUOI_DAT = 213, ENEMY_NGUOI_TUYET = 214,
                     ENEMY_DA_ROI_DESERT = 215, ENEMY_NUI_LUA = 216, LADDER_FALL_1 = 228, ENEMY_CA_BAY = 232,
                     ENEMY_HUOU = 233, ENEMY_HUOU_SUNG = 234, LADDER_FALL_2 = 246, ENEMY_CHO_SOI = 251,
                     ENEMY_BUA_TUYET = 252, LADDER_FALL_3 = 264, ENEMY_MA = 268, ENEMY_CA_NGUA = 269,
                     ENEMY_BOM = 270, FIRE_STICK_UP = 282, FIRE_STICK_DOWN = 283, FIRE_STICK_LEFT = 284,
                     FIRE_STICK_RIGHT = 285, ENEMY_CA_DIEN = 286, ENEMY_RUA_BIEN = 287, ENEMY_CA_BIEN = 288,
                     SNOW_BALL = 300, WATER_COLUMN = 301;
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
