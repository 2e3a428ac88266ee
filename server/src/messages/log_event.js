'use strict';
// "CS_LOG_EVENT": the game's analytics stream, kept for the studio with the
// session it came in. Besides the frame budget, log events have a budget of
// their own per connection (see connection.js).

const v = require('../validate');
const { PLAYER_ID } = require('./fields');

const TEXT = { max: 256 };

module.exports = () => ({
  CS_LOG_EVENT: {
    reply: null,
    session: true,
    logEvent: true,
    schema: v.object(
      {
        playerId: PLAYER_ID,
        key: v.string({ max: 64, min: 1, pattern: /^[A-Za-z0-9_]+$/ }),
        value: v.string(TEXT),
        des: v.string(TEXT),
        // Absent where the kind of event has no such field, and kept absent.
        time: v.integer({ min: 0, max: 10_000_000, def: null }),
        level: v.integer({ min: 0, max: 1_000_000, def: null }),
        mode: v.integer({ min: 0, max: 100, def: null }),
        platform: v.integer({ min: 0, max: 100 }),
        version: v.integer({ min: 0, max: 2 ** 31 - 1 }),
        action: v.oneOf([0, 1]),
        abVersion: v.string({ max: 64, def: null }),
        firstOpen: v.oneOf([0, 1, null], { def: null }),
        gameSession: v.string({ max: 128, def: null }),
      },
      { required: ['playerId', 'key'] },
    ),
    async run(conn, event) {
      await conn.storage.addLogEvent(conn.session.id, conn.session.playerId, event, conn.server.now());
      return null;
    },
  },
});
