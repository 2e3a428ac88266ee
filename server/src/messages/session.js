'use strict';
// "CS_INIT_SESSION": the first message of every connection. It keeps the
// profile, opens a session with a fresh access token, and answers with the
// country the connection comes from and the configuration for the game.
//
// The token is given to the game once, in this reply; the store keeps only
// its SHA-256 hash, enough to recognise it when a later route (a download,
// a batch of analytics) is shown it.

const crypto = require('node:crypto');
const v = require('../validate');
const { playerInfo } = require('./fields');

function hashToken(token) {
  return crypto.createHash('sha256').update(token).digest();
}

module.exports = (settings) => ({
  CS_INIT_SESSION: {
    reply: 'SC_INIT_SESSION',
    session: false,
    schema: v.object({ playerInfo: playerInfo(settings.limits) }, { required: ['playerInfo'] }),
    async run(conn, { playerInfo: info }) {
      const now = conn.server.now();
      const { countryCode, storage } = conn;
      if (conn.session) {
        await storage.endSession(conn.session.id, now);
        conn.session = null;
      }
      const token = crypto.randomBytes(32).toString('base64url');
      await storage.savePlayer(info, { countryCode, now });
      const id = await storage.startSession({ tokenHash: hashToken(token), playerId: info.playerId, countryCode, now });
      conn.session = { id, playerId: info.playerId, countryCode };
      conn.logger.info(`session ${id} started (country "${countryCode}")`);
      return { fields: { appConfig: settings.appConfig, countryCode }, accessToken: token };
    },
  },
});

module.exports.hashToken = hashToken;
