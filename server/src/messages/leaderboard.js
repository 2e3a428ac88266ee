'use strict';
// "CS_GET_LEADER_BOARD" and "CS_GET_RANK": the star leaderboard of the world
// or of the caller's country (the country of the connection), and the
// caller's place on the world board.
//
// A player id is all a game shows to be its player: whoever knows one can
// open a session as that player. So the rows of other players go out without
// their ids; the caller's own rows keep it, which is how the game finds and
// highlights them.

const v = require('../validate');
const { Status } = require('../protocol');
const { PLAYER_ID } = require('./fields');

const AREA_ALL = 0;
const AREA_COUNTRY = 1;

function publicRow(row, playerId) {
  return {
    rank: row.rank,
    playerId: row.playerId === playerId ? playerId : '',
    name: row.name,
    avatar: row.avatar,
    totalStar: row.totalStar,
    countryCode: row.countryCode,
  };
}

// The share of all players, in per cent, that the caller is ahead of.
function rankPoint(rank, total) {
  return total > 0 ? Math.round((10000 * (total - rank)) / total) / 100 : 0;
}

module.exports = (settings) => ({
  CS_GET_LEADER_BOARD: {
    reply: 'SC_GET_LEADER_BOARD',
    session: true,
    schema: v.object({ playerId: PLAYER_ID, area: v.oneOf([AREA_ALL, AREA_COUNTRY]) }, { required: ['playerId'] }),
    async run(conn, { playerId, area }) {
      const countryCode = area === AREA_COUNTRY ? conn.session.countryCode : null;
      if (countryCode === '') return { status: Status.NOT_FOUND, msg: 'the country of this connection is not known' };
      const board = await conn.storage.leaderboard({
        playerId,
        countryCode,
        top: settings.leaderboard.top,
        nearby: settings.leaderboard.nearby,
      });
      const fields = {
        playerId,
        area,
        top100: board.top.map((r) => publicRow(r, playerId)),
        topNearby: board.nearby.map((r) => publicRow(r, playerId)),
      };
      if (board.mine) fields.myItem = publicRow(board.mine, playerId);
      return { fields };
    },
  },
  CS_GET_RANK: {
    reply: 'SC_GET_RANK',
    session: true,
    schema: v.object({ playerId: PLAYER_ID }, { required: ['playerId'] }),
    async run(conn, { playerId }) {
      const r = await conn.storage.rank(playerId);
      if (!r) return { status: Status.NOT_FOUND, msg: 'no profile for this player' };
      return { fields: { rank: r.rank, rankPoint: rankPoint(r.rank, r.total) } };
    },
  },
});

module.exports.rankPoint = rankPoint;
