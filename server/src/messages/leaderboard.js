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

// The top rows of a board, kept for `ttlMs` per board: they are the same
// for every caller, and the costliest part of a reply. A player's own rows
// are read fresh each time.
class TopRows {
  constructor(storage, limit, ttlMs, now) {
    Object.assign(this, { storage, limit, ttlMs, now });
    this.boards = new Map();
  }

  async get(countryCode) {
    const key = countryCode ?? '';
    const held = this.boards.get(key);
    const now = this.now();
    if (held && now - held.at < this.ttlMs) return held.rows;
    const rows = await this.storage.topPlayers({ countryCode, limit: this.limit });
    if (this.ttlMs > 0) {
      // A board no one asked for in a while is let go of.
      for (const [k, b] of this.boards) if (now - b.at >= this.ttlMs) this.boards.delete(k);
      this.boards.set(key, { rows, at: now });
    }
    return rows;
  }
}

module.exports = (settings, server) => {
  const tops = new TopRows(server.storage, settings.leaderboard.top, settings.leaderboard.topCacheMs, server.now);
  return {
    CS_GET_LEADER_BOARD: {
      reply: 'SC_GET_LEADER_BOARD',
      session: true,
      schema: v.object({ playerId: PLAYER_ID, area: v.oneOf([AREA_ALL, AREA_COUNTRY]) }, { required: ['playerId'] }),
      async run(conn, { playerId, area }) {
        const countryCode = area === AREA_COUNTRY ? conn.session.countryCode : null;
        if (countryCode === '') return { status: Status.NOT_FOUND, msg: 'the country of this connection is not known' };
        const top = await tops.get(countryCode);
        const { nearby, mine } = await conn.storage.around({ playerId, countryCode, nearby: settings.leaderboard.nearby });
        const fields = {
          playerId,
          area,
          top100: top.map((r) => publicRow(r, playerId)),
          topNearby: nearby.map((r) => publicRow(r, playerId)),
        };
        if (mine) fields.myItem = publicRow(mine, playerId);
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
  };
};

module.exports.rankPoint = rankPoint;
