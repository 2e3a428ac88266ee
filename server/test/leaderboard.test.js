'use strict';
// The star leaderboard and the rank, through the store and over the wire:
// order and ties, the rows around the player, the country of the
// connection, and what other players' rows do not show.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { SqliteStore } = require('../src/storage/sqlite');
const { rankPoint } = require('../src/messages/leaderboard');
const { startTestServer, connectWithSession, playerInfo, storedProfile } = require('./helpers');

const id = (n) => `PID_${String(n).padStart(10, '0')}`;

async function storeWith(players) {
  const store = new SqliteStore(':memory:');
  for (const [n, stars, now, country = 'VN'] of players) {
    await store.savePlayer(storedProfile({ playerId: id(n), name: `P${n}`, totalStar: stars }), { countryCode: country, now });
  }
  return store;
}

async function readBoard(store, { playerId, countryCode, top, nearby }) {
  const rows = await store.topPlayers({ countryCode, limit: top });
  return { top: rows, ...(await store.around({ playerId, countryCode, nearby })) };
}

const ids = (rows) => rows.map((r) => `${r.rank}:${r.playerId.slice(-2)}`);

test('the board orders by stars, then by who reached them first', async () => {
  // Players 1-6: [n, stars, time the stars were reached].
  const store = await storeWith([[1, 5, 300], [2, 9, 200], [3, 5, 100], [4, 9, 250], [5, 0, 50], [6, 5, 100]]);
  const board = await readBoard(store, { playerId: id(6), countryCode: null, top: 100, nearby: 1 });
  assert.deepEqual(ids(board.top), ['1:02', '2:04', '3:03', '4:06', '5:01', '6:05']);
  assert.deepEqual(ids(board.nearby), ['3:03', '4:06', '5:01']);
  assert.deepEqual(ids([board.mine]), ['4:06']);
  assert.deepEqual(await store.rank(id(6)), { rank: 4, total: 6 });

  // Sending the same stars again keeps the time they were first reached...
  await store.savePlayer(storedProfile({ playerId: id(3), totalStar: 5, name: 'renamed' }), { countryCode: 'VN', now: 999 });
  assert.equal((await store.rank(id(3))).rank, 3);
  // ...while a new count is reached now, behind those who had it before.
  await store.savePlayer(storedProfile({ playerId: id(5), totalStar: 9 }), { countryCode: 'VN', now: 999 });
  assert.deepEqual((await store.rank(id(5))).rank, 3);
  await store.close();
});

test('the rows near the player stop at the ends of the board', async () => {
  const store = await storeWith(Array.from({ length: 10 }, (_, i) => [i + 1, 10 - i, 0]));
  const cases = [
    // [player, top, nearby, expected nearby ranks]
    [1, 3, 2, [1, 2, 3]],
    [10, 3, 2, [8, 9, 10]],
    [5, 3, 2, [3, 4, 5, 6, 7]],
    [5, 3, 0, [5]],
  ];
  for (const [n, top, nearby, ranks] of cases) {
    const board = await readBoard(store, { playerId: id(n), countryCode: null, top, nearby });
    assert.equal(board.top.length, top);
    assert.deepEqual(board.nearby.map((r) => r.rank), ranks, `player ${n}`);
    assert.deepEqual(board.nearby.map((r) => r.playerId), ranks.map(id), `player ${n}`);
  }
  await store.close();
});

test('a country board holds only the players last seen there', async () => {
  const store = await storeWith([[1, 9, 0, 'FR'], [2, 8, 0, 'VN'], [3, 7, 0, 'FR'], [4, 6, 0, 'VN']]);
  const fr = await readBoard(store, { playerId: id(3), countryCode: 'FR', top: 100, nearby: 5 });
  assert.deepEqual(ids(fr.top), ['1:01', '2:03']);
  assert.deepEqual(ids(fr.nearby), ['1:01', '2:03']);
  assert.equal(fr.mine.rank, 2);
  // A player seen elsewhere since has no row on this board.
  const elsewhere = await readBoard(store, { playerId: id(2), countryCode: 'FR', top: 100, nearby: 5 });
  assert.deepEqual({ mine: elsewhere.mine, nearby: elsewhere.nearby }, { mine: null, nearby: [] });
  await store.close();
});

test('rank point: the share of players the caller is ahead of', () => {
  for (const [rank, total, point] of [[1, 1, 0], [1, 4, 75], [4, 4, 0], [2, 3, 33.33], [1, 3, 66.67]]) {
    assert.equal(rankPoint(rank, total), point, `${rank} of ${total}`);
  }
});

test('over the wire: top rows, the caller\'s rows, other players\' ids withheld', async (t) => {
  const server = await startTestServer({
    leaderboard: { top: 100, nearby: 2 },
    countries: { default: 'VN', networks: [{ network: '127.0.0.2', code: 'FR' }] },
  });
  t.after(() => server.stop());
  // 104 players from "VN", the last ones with the most stars.
  const players = Array.from({ length: 104 }, (_, i) => playerInfo({ name: `Player ${i}`, totalStar: i }));
  for (const p of players) await server.storage.savePlayer(storedProfile(p), { countryCode: 'VN', now: 1 });
  const me = playerInfo({ name: 'Me', totalStar: 50 });
  const peer = await connectWithSession(server, me);

  const world = await peer.request('CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 0 }, 'SC_GET_LEADER_BOARD');
  assert.equal(world.status, 0);
  assert.equal(world.area, 0);
  assert.equal(world.playerId, me.playerId);
  assert.equal(world.top100.length, 100);
  assert.deepEqual(world.top100.slice(0, 2).map((r) => [r.rank, r.name, r.totalStar]), [[1, 'Player 103', 103], [2, 'Player 102', 102]]);
  // The caller got to 50 stars after the stored player with 50.
  assert.deepEqual(world.myItem, { rank: 55, playerId: me.playerId, name: 'Me', avatar: '', totalStar: 50, countryCode: 'VN' });
  assert.deepEqual(world.topNearby.map((r) => [r.rank, r.totalStar]), [[53, 51], [54, 50], [55, 50], [56, 49], [57, 48]]);
  const others = [...world.top100, ...world.topNearby].filter((r) => r.name !== 'Me');
  assert.ok(others.every((r) => r.playerId === ''), 'other players\' ids are not sent');
  assert.equal(world.top100.find((r) => r.name === 'Me').playerId, me.playerId);

  const rank = await peer.request('CS_GET_RANK', { playerId: me.playerId }, 'SC_GET_RANK');
  assert.deepEqual({ rank: rank.rank, rankPoint: rank.rankPoint }, { rank: 55, rankPoint: rankPoint(55, 105) });

  // A player connecting from the "FR" address is alone on the French board.
  const french = playerInfo({ name: 'Pierre', totalStar: 1 });
  const fromFrance = await connectWithSession(server, french, { localAddress: '127.0.0.2' });
  const fr = await fromFrance.request('CS_GET_LEADER_BOARD', { playerId: french.playerId, area: 1 }, 'SC_GET_LEADER_BOARD');
  assert.equal(fr.area, 1);
  assert.deepEqual(fr.top100.map((r) => [r.rank, r.name, r.countryCode]), [[1, 'Pierre', 'FR']]);
  const vn = await peer.request('CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 1 }, 'SC_GET_LEADER_BOARD');
  assert.equal(vn.top100.length, 100);
  assert.ok(vn.top100.every((r) => r.countryCode === 'VN'));
  peer.close();
  fromFrance.close();
});

test('the top rows are read again after topCacheMs; the caller\'s rows at once', async (t) => {
  let now = 1_000_000;
  const server = await startTestServer({ leaderboard: { top: 100, nearby: 5, topCacheMs: 1000 } }, { now: () => now });
  t.after(() => server.stop());
  const me = playerInfo({ name: 'Climber', totalStar: 1 });
  const rival = playerInfo({ name: 'Rival', totalStar: 2 });
  const peer = await connectWithSession(server, me);
  await (await connectWithSession(server, rival)).request('CS_GET_RANK', { playerId: rival.playerId }, 'SC_GET_RANK');
  const ask = () => peer.request('CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 0 }, 'SC_GET_LEADER_BOARD');
  assert.deepEqual((await ask()).top100.map((r) => r.name), ['Rival', 'Climber']);

  peer.send('CS_UPDATE_INFO', { playerInfo: { ...me, totalStar: 3 } });
  now += 999;
  const held = await ask();
  assert.deepEqual(held.top100.map((r) => r.name), ['Rival', 'Climber']);
  assert.deepEqual([held.myItem.rank, held.myItem.totalStar], [1, 3]);
  now += 1;
  assert.deepEqual((await ask()).top100.map((r) => r.name), ['Climber', 'Rival']);
  peer.close();
});

test('a country board for a connection of no known country is refused', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  const me = playerInfo();
  const peer = await connectWithSession(server, me);
  const reply = await peer.request('CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 1 }, 'SC_GET_LEADER_BOARD');
  assert.notEqual(reply.status, 0);
  assert.equal(reply.top100, undefined);
  peer.close();
});
