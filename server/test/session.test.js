'use strict';
// The session start sequence as the game runs it, and what a session is
// bound to: a player, a token the store never holds in clear, a country.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startTestServer, connect, connectWithSession, playerInfo, sleep } = require('./helpers');
const { hashToken } = require('../src/messages/session');

test('the game\'s session start: init, login event, then challenge and rank', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-session-'));
  const database = path.join(dir, 'game.db');
  const server = await startTestServer({
    database,
    countries: { default: 'VN', networks: [] },
    appConfig: { motd: 'hello' },
  });
  t.after(async () => {
    await server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  const peer = await connect(server.url);
  const info = playerInfo({ totalStar: 12, coin: 340 });
  const init = await peer.initSession(info);
  assert.equal(init.status, 0);
  assert.equal(init.countryCode, 'VN');
  assert.deepEqual(init.appConfig, { motd: 'hello' });
  assert.match(init.accessToken, /^[A-Za-z0-9_-]{43}$/);

  peer.send('CS_LOG_EVENT', { playerId: info.playerId, key: 'Login', platform: 1, version: 23, action: 0 });
  peer.send('CS_GET_CHALLENGE_INFO_2', {});
  peer.send('CS_GET_RANK', { playerId: info.playerId });
  const challenge = (await peer.next('SC_GET_CHALLENGE_INFO_2')).body;
  const rank = (await peer.next('SC_GET_RANK')).body;
  assert.equal(challenge.status, 0);
  assert.equal(challenge.challengeInfo.level, 1);
  assert.deepEqual({ status: rank.status, rank: rank.rank }, { status: 0, rank: 1 });
  // Replies other than the session's own carry no token.
  assert.equal(rank.accessToken, '');

  const session = await server.storage.findSession(hashToken(init.accessToken));
  assert.equal(session.playerId, info.playerId);
  assert.equal(session.countryCode, 'VN');
  const stored = server.storage.db.prepare('SELECT key, player_id AS playerId, session_id AS sessionId FROM log_events').all();
  assert.deepEqual(stored, [{ key: 'Login', playerId: info.playerId, sessionId: session.id }]);

  peer.close();
  await sleep(100);
  assert.equal(await server.storage.findSession(hashToken(init.accessToken)), null, 'a closed connection ends its session');

  // The token is nowhere in the database file, nor in a log line.
  server.storage.db.pragma('wal_checkpoint(TRUNCATE)');
  for (const file of fs.readdirSync(dir)) {
    assert.equal(fs.readFileSync(path.join(dir, file)).includes(init.accessToken), false, file);
  }
  assert.equal(server.lines.some((l) => l.includes(init.accessToken)), false);
});

test('a reconnecting game starts a new session and keeps its profile', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  const info = playerInfo({ totalStar: 9 });
  const first = await connect(server.url);
  const a = await first.initSession(info);
  first.close();
  const second = await connect(server.url);
  const b = await second.initSession({ ...info, totalStar: 10 });
  assert.notEqual(a.accessToken, b.accessToken);
  const board = await second.request('CS_GET_LEADER_BOARD', { playerId: info.playerId, area: 0 }, 'SC_GET_LEADER_BOARD');
  assert.equal(board.top100.length, 1);
  assert.equal(board.myItem.totalStar, 10);
  second.close();
});

test('a second init on one connection replaces its session', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  const peer = await connect(server.url);
  const first = await peer.initSession();
  const other = playerInfo();
  const second = await peer.initSession(other);
  assert.equal(await server.storage.findSession(hashToken(first.accessToken)), null);
  assert.equal((await server.storage.findSession(hashToken(second.accessToken))).playerId, other.playerId);
  const rank = await peer.request('CS_GET_RANK', { playerId: other.playerId }, 'SC_GET_RANK');
  assert.equal(rank.status, 0);
  peer.close();
});

test('requests need a session, and speak only for its player', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  const peer = await connect(server.url);
  const me = playerInfo();
  const someoneElse = playerInfo().playerId;

  const before = [
    ['CS_GET_RANK', { playerId: me.playerId }, 'SC_GET_RANK'],
    ['CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 0 }, 'SC_GET_LEADER_BOARD'],
    ['CS_GET_CHALLENGE_INFO_2', {}, 'SC_GET_CHALLENGE_INFO_2'],
    ['CS_GET_LIST_DAILY_QUEST', { lastLevelPlay: 1, page: 0, pageSize: 12 }, 'SC_GET_LIST_DAILY_QUEST'],
    ['CS_UPDATE_INFO', { playerInfo: me }, 'SC_ERROR'],
    ['CS_LOG_EVENT', { playerId: me.playerId, key: 'Login' }, 'SC_ERROR'],
    ['CS_PUSH_NOTIFICATION_TOKEN', { token: 'abc' }, 'SC_ERROR'],
  ];
  for (const [name, body, reply] of before) {
    const answer = await peer.request(name, body, reply);
    assert.equal(answer.status, 4, `${name} before a session`);
  }

  await peer.initSession(me);
  const foreign = [
    ['CS_GET_RANK', { playerId: someoneElse }, 'SC_GET_RANK'],
    ['CS_GET_LEADER_BOARD', { playerId: someoneElse, area: 0 }, 'SC_GET_LEADER_BOARD'],
    ['CS_UPDATE_INFO', { playerInfo: { ...me, playerId: someoneElse, totalStar: 180 } }, 'SC_ERROR'],
    ['CS_LOG_EVENT', { playerId: someoneElse, key: 'Login' }, 'SC_ERROR'],
  ];
  for (const [name, body, reply] of foreign) {
    const answer = await peer.request(name, body, reply);
    assert.equal(answer.status, 5, `${name} for another player`);
    if (reply === 'SC_ERROR') assert.equal(answer.request, name);
  }
  assert.equal(await server.storage.rank(someoneElse), null, 'no profile was made for the other id');
  assert.equal(server.storage.db.prepare('SELECT COUNT(*) AS n FROM log_events').get().n, 0);
  peer.close();
});

test('profile updates are kept and push tokens replaced or forgotten', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  const info = playerInfo({ name: 'Tran Đuc', totalStar: 3 });
  const peer = await connectWithSession(server, info);
  peer.send('CS_UPDATE_INFO', { playerInfo: { ...info, name: 'Somebody 42', avatar: 'https://pictures.example/a.png', totalStar: 4 } });
  peer.send('CS_PUSH_NOTIFICATION_TOKEN', { token: 'device-token:1' });
  peer.send('CS_PUSH_NOTIFICATION_TOKEN', { token: 'device-token:2' });
  const board = await peer.request('CS_GET_LEADER_BOARD', { playerId: info.playerId, area: 0 }, 'SC_GET_LEADER_BOARD');
  assert.deepEqual(board.myItem, {
    rank: 1,
    playerId: info.playerId,
    name: 'Somebody 42',
    avatar: 'https://pictures.example/a.png',
    totalStar: 4,
    countryCode: '',
  });
  const tokens = () => server.storage.db.prepare('SELECT player_id AS p, token FROM push_tokens').all();
  assert.deepEqual(tokens(), [{ p: info.playerId, token: 'device-token:2' }]);
  peer.send('CS_PUSH_NOTIFICATION_TOKEN', { token: '' });
  await peer.request('CS_GET_RANK', { playerId: info.playerId }, 'SC_GET_RANK');
  assert.deepEqual(tokens(), []);
  assert.equal(server.lines.some((l) => l.includes('device-token')), false, 'push tokens are not logged');
  peer.close();
});
