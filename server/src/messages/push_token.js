'use strict';
// "CS_PUSH_NOTIFICATION_TOKEN": the device's push token, kept with the
// session's player for notifications sent later. It is a credential of the
// device: it is stored, never written to a log line.

const v = require('../validate');

module.exports = () => ({
  CS_PUSH_NOTIFICATION_TOKEN: {
    reply: null,
    session: true,
    schema: v.object({ token: v.string({ max: 4096, pattern: /^[\x21-\x7e]+$/ }) }),
    async run(conn, { token }) {
      await conn.storage.setPushToken(conn.session.playerId, token, conn.server.now());
      return null;
    },
  },
});
