'use strict';
// The store behind its interface: a failing store does not take the server
// down, the file keeps what it was told across a reopen, and a file from a
// newer server is not touched.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const Database = require('better-sqlite3');
const { SqliteStore } = require('../src/storage/sqlite');
const { startTestServer, connect, connectWithSession, playerInfo, storedProfile } = require('./helpers');

const SERVER_ERROR = 7;

test('a store that fails is answered with a status; the connection stays', async (t) => {
  const real = new SqliteStore(':memory:');
  let failing = false;
  // The interface is all a handler sees, so any store can stand in.
  const storage = new Proxy(real, {
    get(target, key) {
      const value = target[key];
      if (typeof value !== 'function') return value;
      return (...args) => (failing && key !== 'close' ? Promise.reject(new Error('disk full')) : value.apply(target, args));
    },
  });
  const server = await startTestServer({}, { storage });
  t.after(() => server.stop());
  const me = playerInfo();
  const peer = await connectWithSession(server, me);
  failing = true;
  const rank = await peer.request('CS_GET_RANK', { playerId: me.playerId }, 'SC_GET_RANK');
  assert.equal(rank.status, SERVER_ERROR);
  peer.send('CS_UPDATE_INFO', { playerInfo: me });
  assert.equal((await peer.next('SC_ERROR')).body.status, SERVER_ERROR);
  const other = await connect(server.url);
  assert.equal((await other.initSession()).status, SERVER_ERROR);
  assert.ok(server.lines.some((l) => l.startsWith('error:') && l.includes('disk full')));
  failing = false;
  assert.equal((await peer.request('CS_GET_RANK', { playerId: me.playerId }, 'SC_GET_RANK')).status, 0);
  peer.close();
  other.close();
});

test('a reopened file has what was committed; a newer schema is refused', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-store-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, 'nested', 'game.db');
  const store = new SqliteStore(file);
  const p = storedProfile({ totalStar: 8 });
  // Writes of one turn of the event loop commit together and settle after it.
  const writes = [store.savePlayer(p, { countryCode: 'VN', now: 1 }), store.setPushToken(p.playerId, 'tok', 1)];
  assert.equal(store.db.inTransaction, true);
  await Promise.all(writes);
  assert.equal(store.db.inTransaction, false);
  await store.close();

  const reopened = new SqliteStore(file);
  assert.deepEqual(await reopened.rank(p.playerId), { rank: 1, total: 1 });
  await reopened.close();

  const raw = new Database(file);
  raw.pragma('user_version = 99');
  raw.close();
  assert.throws(() => new SqliteStore(file), /newer server \(schema 99/);
});
