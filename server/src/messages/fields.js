'use strict';
// Field checks shared by several messages.

const v = require('../validate');

// The game makes its player ids as "PID_" and ten characters of A-Z and 0-9.
const PLAYER_ID = v.string({ max: 14, min: 1, pattern: /^PID_[A-Z0-9]{10}$/ });

// A picture link from a social login; the other players' games download it,
// so only web links are kept.
const AVATAR = v.string({ max: 1024, pattern: /^https?:\/\/[^\s]+$/i });

const INT32 = { min: 0, max: 2 ** 31 - 1 };

// The game's PlayerInfo, as "CS_INIT_SESSION" and "CS_UPDATE_INFO" carry it.
function playerInfo(limits) {
  return v.object(
    {
      playerId: PLAYER_ID,
      name: v.string({ max: 30, min: 1 }),
      avatar: AVATAR,
      appVersion: v.integer(INT32),
      platform: v.integer({ min: 0, max: 100 }),
      operatingSystem: v.string({ max: 128 }),
      deviceModel: v.string({ max: 128 }),
      pack: v.string({ max: 128 }),
      power: v.integer(INT32),
      bullet: v.integer(INT32),
      coin: v.integer({ min: 0, max: Number.MAX_SAFE_INTEGER }),
      totalStar: v.integer({ min: 0, max: limits.maxTotalStar }),
      // The level after the last one of the game is what winning it unlocks.
      lastLevelUnlock: v.integer({ min: 0, max: limits.maxLevel + 1 }),
    },
    { required: ['playerId', 'name'] },
  );
}

module.exports = { PLAYER_ID, AVATAR, INT32, playerInfo };
