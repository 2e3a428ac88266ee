'use strict';
// "CS_UPDATE_INFO": the game sends its whole profile after a name change, a
// won level or a used heart. There is no reply when it is kept.

const v = require('../validate');
const { playerInfo } = require('./fields');

module.exports = (settings) => {
  const info = playerInfo(settings.limits);
  return {
    CS_UPDATE_INFO: {
      reply: null,
      session: true,
      // The player id inside the profile is the one compared with the session's.
      schema: (body) => {
        const checked = v.object({ playerInfo: info }, { required: ['playerInfo'] })(body);
        return checked.error ? checked : { value: { ...checked.value, playerId: checked.value.playerInfo.playerId } };
      },
      async run(conn, { playerInfo: p }) {
        await conn.storage.savePlayer(p, { countryCode: conn.session.countryCode, now: conn.server.now() });
        return null;
      },
    },
  };
};
