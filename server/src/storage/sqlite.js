'use strict';
// The store in one SQLite file (see index.js for the interface). Every
// statement is prepared once with bound parameters; no text from a client is
// ever part of SQL.
//
// Writes are committed in groups: the first write after a commit opens a
// transaction, and it is committed once the writes that arrive in the same
// turn of the event loop have joined it. Each write's promise settles with
// its group's commit, so a caller that was told "kept" was told so after
// the commit. One commit per group instead of one per write is what lets a
// burst of players start their sessions at once.
//
// The leaderboard order is (stars descending, reached first, player id). The
// players table keeps the negated star count as a generated column so that
// the whole order is ascending, and one index serves the top rows, a
// player's place (a count of the rows before it) and the rows around it.

const fs = require('node:fs');
const path = require('node:path');
const Database = require('better-sqlite3');

const SCHEMA_VERSION = 2;

const SCHEMA = `
CREATE TABLE players (
  player_id         TEXT PRIMARY KEY,
  name              TEXT NOT NULL,
  avatar            TEXT NOT NULL,
  app_version       INTEGER NOT NULL,
  platform          INTEGER NOT NULL,
  operating_system  TEXT NOT NULL,
  device_model      TEXT NOT NULL,
  pack              TEXT NOT NULL,
  power             INTEGER NOT NULL,
  bullet            INTEGER NOT NULL,
  coin              INTEGER NOT NULL,
  total_star        INTEGER NOT NULL,
  last_level_unlock INTEGER NOT NULL,
  country_code      TEXT NOT NULL,
  star_at           INTEGER NOT NULL,
  created_at        INTEGER NOT NULL,
  updated_at        INTEGER NOT NULL,
  neg_star          INTEGER GENERATED ALWAYS AS (-total_star) VIRTUAL
);
CREATE INDEX players_world ON players (neg_star, star_at, player_id);
CREATE INDEX players_country ON players (country_code, neg_star, star_at, player_id);

CREATE TABLE sessions (
  id           INTEGER PRIMARY KEY,
  token_hash   BLOB NOT NULL UNIQUE,
  player_id    TEXT NOT NULL,
  country_code TEXT NOT NULL,
  started_at   INTEGER NOT NULL,
  ended_at     INTEGER
);
CREATE INDEX sessions_player ON sessions (player_id);

CREATE TABLE log_events (
  id           INTEGER PRIMARY KEY,
  session_id   INTEGER NOT NULL,
  player_id    TEXT NOT NULL,
  key          TEXT NOT NULL,
  value        TEXT NOT NULL,
  des          TEXT NOT NULL,
  time         INTEGER,
  level        INTEGER,
  mode         INTEGER,
  platform     INTEGER NOT NULL,
  version      INTEGER NOT NULL,
  action       INTEGER NOT NULL,
  ab_version   TEXT,
  first_open   INTEGER,
  game_session TEXT,
  received_at  INTEGER NOT NULL
);
CREATE INDEX log_events_received ON log_events (received_at);

CREATE TABLE push_tokens (
  player_id  TEXT PRIMARY KEY,
  token      TEXT NOT NULL,
  updated_at INTEGER NOT NULL
);
`;

// Added in schema 2: the game's batched analytics. Each event carries the
// id its game gave it, so a batch sent again after a lost answer is kept
// once; the row id keeps the order of arrival.
const ANALYTICS_SCHEMA = `
CREATE TABLE analytics_events (
  id          INTEGER PRIMARY KEY,
  event_id    TEXT NOT NULL UNIQUE,
  install_id  TEXT NOT NULL,
  player_id   TEXT,
  source      TEXT NOT NULL,
  name        TEXT NOT NULL,
  params      TEXT NOT NULL,
  client_time INTEGER NOT NULL,
  received_at INTEGER NOT NULL
);
CREATE INDEX analytics_events_name ON analytics_events (source, name);
CREATE INDEX analytics_events_install ON analytics_events (install_id, id);
`;

const ROW = `player_id AS playerId, name, avatar, total_star AS totalStar, country_code AS countryCode`;
const ORDER = `neg_star, star_at, player_id`;
const ORDER_DESC = `neg_star DESC, star_at DESC, player_id DESC`;
const KEY = `(neg_star, star_at, player_id)`;
const AT = `(@negStar, @starAt, @playerId)`;
// The same statements for the world board and a country's; the country one
// narrows to the players last seen there.
const AREA = {
  world: { where: '', and: '' },
  country: { where: 'WHERE country_code = @countryCode', and: 'country_code = @countryCode AND' },
};

class SqliteStore {
  constructor(file) {
    if (file !== ':memory:') fs.mkdirSync(path.dirname(path.resolve(file)), { recursive: true });
    this.db = new Database(file);
    this.db.pragma('journal_mode = WAL');
    // WAL with NORMAL loses at most the last moments on a power cut, never
    // the file; the server's writes are small and frequent.
    this.db.pragma('synchronous = NORMAL');
    this.db.pragma('busy_timeout = 5000');
    this.migrate();
    this.prepare();
    // Callbacks of the writes in the open transaction.
    this.group = null;
  }

  // Runs `fn` (a write) inside the open group; resolves at its commit.
  write(fn) {
    if (!this.group) {
      this.db.exec('BEGIN');
      this.group = [];
      setImmediate(() => this.commit());
    }
    const result = fn();
    return new Promise((resolve, reject) => this.group.push({ resolve: () => resolve(result), reject }));
  }

  commit() {
    const group = this.group;
    if (!group) return;
    this.group = null;
    try {
      this.db.exec('COMMIT');
    } catch (e) {
      if (this.db.inTransaction) this.db.exec('ROLLBACK');
      for (const w of group) w.reject(e);
      return;
    }
    for (const w of group) w.resolve();
  }

  migrate() {
    const version = this.db.pragma('user_version', { simple: true });
    if (version > SCHEMA_VERSION) {
      throw new Error(`the database was written by a newer server (schema ${version}, this one knows ${SCHEMA_VERSION})`);
    }
    if (version === SCHEMA_VERSION) return;
    this.db.transaction(() => {
      if (version < 1) this.db.exec(SCHEMA);
      if (version < 2) this.db.exec(ANALYTICS_SCHEMA);
      this.db.pragma(`user_version = ${SCHEMA_VERSION}`);
    })();
  }

  prepare() {
    const db = this.db;
    this.sql = {
      savePlayer: db.prepare(`
        INSERT INTO players (player_id, name, avatar, app_version, platform, operating_system, device_model,
                             pack, power, bullet, coin, total_star, last_level_unlock, country_code,
                             star_at, created_at, updated_at)
        VALUES (@playerId, @name, @avatar, @appVersion, @platform, @operatingSystem, @deviceModel,
                @pack, @power, @bullet, @coin, @totalStar, @lastLevelUnlock, @countryCode, @now, @now, @now)
        ON CONFLICT (player_id) DO UPDATE SET
          name = excluded.name, avatar = excluded.avatar, app_version = excluded.app_version,
          platform = excluded.platform, operating_system = excluded.operating_system,
          device_model = excluded.device_model, pack = excluded.pack, power = excluded.power,
          bullet = excluded.bullet, coin = excluded.coin, last_level_unlock = excluded.last_level_unlock,
          country_code = excluded.country_code, updated_at = excluded.updated_at,
          star_at = CASE WHEN total_star = excluded.total_star THEN star_at ELSE excluded.star_at END,
          total_star = excluded.total_star`),
      player: db.prepare(`SELECT ${ROW}, neg_star AS negStar, star_at AS starAt FROM players WHERE player_id = ?`),
      startSession: db.prepare(`INSERT INTO sessions (token_hash, player_id, country_code, started_at)
                                VALUES (@tokenHash, @playerId, @countryCode, @now)`),
      endSession: db.prepare(`UPDATE sessions SET ended_at = @now WHERE id = @id AND ended_at IS NULL`),
      findSession: db.prepare(`SELECT id, player_id AS playerId, country_code AS countryCode, started_at AS startedAt
                               FROM sessions WHERE token_hash = ? AND ended_at IS NULL`),
      total: db.prepare(`SELECT COUNT(*) AS n FROM players`),
      addLogEvent: db.prepare(`
        INSERT INTO log_events (session_id, player_id, key, value, des, time, level, mode, platform, version,
                                action, ab_version, first_open, game_session, received_at)
        VALUES (@sessionId, @playerId, @key, @value, @des, @time, @level, @mode, @platform, @version,
                @action, @abVersion, @firstOpen, @gameSession, @now)`),
      setPushToken: db.prepare(`INSERT INTO push_tokens (player_id, token, updated_at) VALUES (@playerId, @token, @now)
                                ON CONFLICT (player_id) DO UPDATE SET token = excluded.token, updated_at = excluded.updated_at`),
      clearPushToken: db.prepare(`DELETE FROM push_tokens WHERE player_id = ?`),
      addAnalytics: db.prepare(`
        INSERT INTO analytics_events (event_id, install_id, player_id, source, name, params, client_time, received_at)
        VALUES (@id, @installId, @playerId, @source, @name, @params, @time, @now)
        ON CONFLICT (event_id) DO NOTHING`),
      analyticsSummary: db.prepare(`
        SELECT source, name, COUNT(*) AS count, COUNT(DISTINCT install_id) AS installs, COUNT(DISTINCT player_id) AS players
        FROM analytics_events WHERE received_at >= @since GROUP BY source, name ORDER BY count DESC, source, name`),
      analyticsOfInstall: db.prepare(`
        SELECT event_id AS id, player_id AS playerId, source, name, params, client_time AS time
        FROM analytics_events WHERE install_id = @installId ORDER BY analytics_events.id LIMIT @limit`),
    };
    for (const [area, { where, and }] of Object.entries(AREA)) {
      this.sql[area] = {
        top: db.prepare(`SELECT ${ROW} FROM players ${where} ORDER BY ${ORDER} LIMIT @limit`),
        before: db.prepare(`SELECT COUNT(*) AS n FROM players WHERE ${and} ${KEY} < ${AT}`),
        above: db.prepare(`SELECT ${ROW} FROM players WHERE ${and} ${KEY} < ${AT} ORDER BY ${ORDER_DESC} LIMIT @limit`),
        below: db.prepare(`SELECT ${ROW} FROM players WHERE ${and} ${KEY} > ${AT} ORDER BY ${ORDER} LIMIT @limit`),
      };
    }
  }

  savePlayer(p, { countryCode, now }) {
    return this.write(() => {
      this.sql.savePlayer.run({ ...p, countryCode, now });
    });
  }

  startSession({ tokenHash, playerId, countryCode, now }) {
    return this.write(() => Number(this.sql.startSession.run({ tokenHash, playerId, countryCode, now }).lastInsertRowid));
  }

  endSession(id, now) {
    return this.write(() => {
      this.sql.endSession.run({ id, now });
    });
  }

  async findSession(tokenHash) {
    return this.sql.findSession.get(tokenHash) ?? null;
  }

  async topPlayers({ countryCode, limit }) {
    const area = countryCode === null ? this.sql.world : this.sql.country;
    const rows = area.top.all({ limit, countryCode });
    rows.forEach((r, i) => (r.rank = i + 1));
    return rows;
  }

  async around({ playerId, countryCode, nearby }) {
    const area = countryCode === null ? this.sql.world : this.sql.country;
    const read = this.db.transaction(() => {
      const me = this.sql.player.get(playerId);
      if (!me || (countryCode !== null && me.countryCode !== countryCode)) return { nearby: [], mine: null };
      const at = { negStar: me.negStar, starAt: me.starAt, playerId, countryCode };
      const rank = area.before.get(at).n + 1;
      const mine = { rank, playerId, name: me.name, avatar: me.avatar, totalStar: me.totalStar, countryCode: me.countryCode };
      const above = area.above.all({ ...at, limit: nearby }).reverse();
      above.forEach((r, i) => (r.rank = rank - above.length + i));
      const below = area.below.all({ ...at, limit: nearby });
      below.forEach((r, i) => (r.rank = rank + 1 + i));
      return { nearby: [...above, mine, ...below], mine };
    });
    return read();
  }

  async rank(playerId) {
    const read = this.db.transaction(() => {
      const me = this.sql.player.get(playerId);
      if (!me) return null;
      const rank = this.sql.world.before.get({ negStar: me.negStar, starAt: me.starAt, playerId }).n + 1;
      return { rank, total: this.sql.total.get().n };
    });
    return read();
  }

  addLogEvent(sessionId, playerId, e, now) {
    return this.write(() => {
      this.sql.addLogEvent.run({ ...e, sessionId, playerId, now });
    });
  }

  setPushToken(playerId, token, now) {
    return this.write(() => {
      if (token === '') this.sql.clearPushToken.run(playerId);
      else this.sql.setPushToken.run({ playerId, token, now });
    });
  }

  // events: [{ id, source, name, params (object), time, playerId | null }]
  addAnalyticsEvents(installId, events, now) {
    return this.write(() => {
      let stored = 0;
      for (const e of events) {
        stored += this.sql.addAnalytics.run({ ...e, installId, params: JSON.stringify(e.params), now }).changes;
      }
      return { stored, duplicates: events.length - stored };
    });
  }

  async analyticsSummary({ since = 0 } = {}) {
    return this.sql.analyticsSummary.all({ since });
  }

  async analyticsOfInstall(installId, limit = 1000) {
    return this.sql.analyticsOfInstall.all({ installId, limit }).map((r) => ({ ...r, params: JSON.parse(r.params) }));
  }

  async close() {
    if (!this.db.open) return;
    this.commit();
    this.db.close();
  }
}

module.exports = { SqliteStore };
