'use strict';
// Frames the game would never send: each is answered with a non-zero status
// (under the request's own reply name where it has one), the connection
// stays open, and what is stored stays as it was. A frame over the size
// limit and a flood are cut off without hurting anyone else.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startTestServer, connect, connectWithSession, playerInfo, sleep } = require('./helpers');

const BAD_FRAME = 1;
const UNKNOWN = 2;
const BAD_BODY = 3;
const RATE_LIMITED = 6;

test('malformed frames and bodies are refused and the connection stays', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  const me = playerInfo({ name: 'Keeper', totalStar: 7, coin: 120 });
  const peer = await connectWithSession(server, me);
  const pid = me.playerId;
  const update = (changes) => ({ name: 'CS_UPDATE_INFO', body: { playerInfo: { ...me, ...changes } } });
  const text = (frame) => JSON.stringify(frame);

  // [what, the event's argument, reply name, status]
  const cases = [
    ['text that is not JSON', 'hello {', 'SC_ERROR', BAD_FRAME],
    ['a JSON array', '[1,2]', 'SC_ERROR', BAD_FRAME],
    ['a number', 42, 'SC_ERROR', BAD_FRAME],
    ['binary data', Buffer.from('{"name":"CS_GET_RANK"}'), 'SC_ERROR', BAD_FRAME],
    ['no name', text({ body: {} }), 'SC_ERROR', BAD_FRAME],
    ['a name that is a number', text({ name: 5, body: {} }), 'SC_ERROR', BAD_FRAME],
    ['a body that is a list', text({ name: 'CS_GET_RANK', body: [] }), 'SC_GET_RANK', BAD_FRAME],
    ['an unknown name', text({ name: 'CS_GIVE_ME_COINS', body: {} }), 'SC_ERROR', UNKNOWN],
    ['a reply name sent back', text({ name: 'SC_GET_RANK', body: {} }), 'SC_ERROR', UNKNOWN],
    ['a player id that is a number', text({ name: 'CS_GET_RANK', body: { playerId: 12 } }), 'SC_GET_RANK', BAD_BODY],
    ['a player id of the wrong format', text({ name: 'CS_GET_RANK', body: { playerId: 'PID_abc' } }), 'SC_GET_RANK', BAD_BODY],
    ['no player id', text({ name: 'CS_GET_RANK', body: {} }), 'SC_GET_RANK', BAD_BODY],
    ['area 2', text({ name: 'CS_GET_LEADER_BOARD', body: { playerId: pid, area: 2 } }), 'SC_GET_LEADER_BOARD', BAD_BODY],
    ['area as text', text({ name: 'CS_GET_LEADER_BOARD', body: { playerId: pid, area: '0' } }), 'SC_GET_LEADER_BOARD', BAD_BODY],
    ['a name of 31 characters', text(update({ name: 'x'.repeat(31) })), 'SC_ERROR', BAD_BODY],
    ['an empty name', text(update({ name: '' })), 'SC_ERROR', BAD_BODY],
    ['a name with a control character', text(update({ name: 'ab\u0007cd' })), 'SC_ERROR', BAD_BODY],
    ['a half surrogate in the name', text(update({ name: 'ab\ud800' })), 'SC_ERROR', BAD_BODY],
    ['negative stars', text(update({ totalStar: -1 })), 'SC_ERROR', BAD_BODY],
    ['more stars than the game has', text(update({ totalStar: 181 })), 'SC_ERROR', BAD_BODY],
    ['coins with a fraction', text(update({ coin: 1.5 })), 'SC_ERROR', BAD_BODY],
    ['coins past exact whole numbers', '{"name":"CS_UPDATE_INFO","body":{"playerInfo":{"playerId":"' + pid + '","name":"a","coin":1e300}}}', 'SC_ERROR', BAD_BODY],
    ['an avatar that is no web link', text(update({ avatar: 'javascript:alert(1)' })), 'SC_ERROR', BAD_BODY],
    ['no profile', text({ name: 'CS_UPDATE_INFO', body: {} }), 'SC_ERROR', BAD_BODY],
    ['a profile that is text', text({ name: 'CS_UPDATE_INFO', body: { playerInfo: 'me' } }), 'SC_ERROR', BAD_BODY],
    ['a page size of 0', text({ name: 'CS_GET_LIST_DAILY_QUEST', body: { page: 0, pageSize: 0 } }), 'SC_GET_LIST_DAILY_QUEST', BAD_BODY],
    ['a page size of 51', text({ name: 'CS_GET_LIST_DAILY_QUEST', body: { page: 0, pageSize: 51 } }), 'SC_GET_LIST_DAILY_QUEST', BAD_BODY],
    ['page -1', text({ name: 'CS_GET_LIST_DAILY_QUEST', body: { page: -1, pageSize: 12 } }), 'SC_GET_LIST_DAILY_QUEST', BAD_BODY],
    ['an event key with a space', text({ name: 'CS_LOG_EVENT', body: { playerId: pid, key: 'Level Start' } }), 'SC_ERROR', BAD_BODY],
    ['an event value of 257 characters', text({ name: 'CS_LOG_EVENT', body: { playerId: pid, key: 'InView', value: 'v'.repeat(257) } }), 'SC_ERROR', BAD_BODY],
    ['a mode as text', text({ name: 'CS_LOG_EVENT', body: { playerId: pid, key: 'LevelStart', mode: '1' } }), 'SC_ERROR', BAD_BODY],
    ['a deeply nested value', `{"name":"CS_GET_RANK","body":{"playerId":${'['.repeat(20000)}${']'.repeat(20000)}}}`, 'SC_GET_RANK', BAD_BODY],
    ['a push token with a space', text({ name: 'CS_PUSH_NOTIFICATION_TOKEN', body: { token: 'a b' } }), 'SC_ERROR', BAD_BODY],
  ];
  for (const [what, arg, replyName, status] of cases) {
    peer.raw(arg);
    const reply = (await peer.next(replyName)).body;
    assert.equal(reply.status, status, what);
    assert.equal(typeof reply.msg, 'string', what);
  }
  assert.ok(peer.socket.connected);

  // Still answered, and nothing stored was touched.
  const board = await peer.request('CS_GET_LEADER_BOARD', { playerId: pid, area: 0 }, 'SC_GET_LEADER_BOARD');
  assert.equal(board.status, 0);
  assert.deepEqual([board.myItem.name, board.myItem.totalStar], ['Keeper', 7]);
  const row = server.storage.db.prepare('SELECT coin, total_star AS s FROM players').all();
  assert.deepEqual(row, [{ coin: 120, s: 7 }]);
  assert.equal(server.storage.db.prepare('SELECT COUNT(*) AS n FROM log_events').get().n, 0);
  peer.close();
});

test('frames the game may send in other shapes are answered', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  const me = playerInfo();
  const peer = await connectWithSession(server, me);
  const cases = [
    ['a frame as an object, not text', { name: 'CS_GET_RANK', body: { playerId: me.playerId } }, 'SC_GET_RANK'],
    ['a frame with no body', '{"name":"CS_GET_CHALLENGE_INFO_2"}', 'SC_GET_CHALLENGE_INFO_2'],
    ['a null body', '{"name":"CS_GET_CHALLENGE_INFO_2","body":null}', 'SC_GET_CHALLENGE_INFO_2'],
    ['fields this server does not know', JSON.stringify({ name: 'CS_GET_RANK', body: { playerId: me.playerId, friends: [1, 2] }, extra: 1 }), 'SC_GET_RANK'],
    ['"none" fields as null', JSON.stringify({ name: 'CS_GET_LEADER_BOARD', body: { playerId: me.playerId, area: null } }), 'SC_GET_LEADER_BOARD'],
  ];
  for (const [what, arg, replyName] of cases) {
    peer.raw(arg);
    assert.equal((await peer.next(replyName)).body.status, 0, what);
  }
  peer.close();
});

test('names: up to 30 characters of any script, counted as characters', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  for (const name of ['Tran Đuc', 'Đ'.repeat(30), '名前'.repeat(15), '🙂'.repeat(30)]) {
    const me = playerInfo({ name });
    const peer = await connect(server.url);
    const reply = await peer.initSession(me);
    assert.equal(reply.status, 0, name);
    const board = await peer.request('CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 0 }, 'SC_GET_LEADER_BOARD');
    assert.equal(board.myItem.name, name);
    peer.close();
  }
  const peer = await connect(server.url);
  assert.equal((await peer.initSession(playerInfo({ name: '🙂'.repeat(31) }))).status, BAD_BODY);
  peer.close();
});

test('a 10 MB frame closes only its own connection; the game can come back', async (t) => {
  const server = await startTestServer({ maxFrameBytes: 64 * 1024 });
  t.after(() => server.stop());
  const me = playerInfo({ totalStar: 11 });
  const bystander = await connectWithSession(server, playerInfo());
  const peer = await connectWithSession(server, me);
  const closed = new Promise((resolve) => peer.socket.once('disconnect', resolve));
  peer.send('CS_UPDATE_INFO', { playerInfo: { ...me, name: 'x'.repeat(10 * 1024 * 1024) } });
  await closed;

  const rank = await bystander.request('CS_GET_RANK', { playerId: bystander.info.playerId }, 'SC_GET_RANK');
  assert.equal(rank.status, 0);
  const again = await connectWithSession(server, me);
  const board = await again.request('CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 0 }, 'SC_GET_LEADER_BOARD');
  assert.deepEqual([board.myItem.name, board.myItem.totalStar], [me.name, 11]);
  bystander.close();
  again.close();
});

test('a flood of 10,000 frames in a second is cut off at the frame budget', async (t) => {
  const server = await startTestServer({ rateLimits: { framesPerSecond: 50, frameBurst: 100 } });
  t.after(() => server.stop());
  const flooder = await connectWithSession(server, playerInfo());
  const bystander = await connectWithSession(server, playerInfo());
  const started = Date.now();
  for (let i = 0; i < 10_000; i++) {
    if (i % 2) flooder.raw('garbage');
    else flooder.send('CS_GET_RANK', { playerId: flooder.info.playerId });
  }
  // The bystander is answered while the flood is read.
  const rank = await bystander.request('CS_GET_RANK', { playerId: bystander.info.playerId }, 'SC_GET_RANK');
  assert.equal(rank.status, 0);
  // Past the second of the flood, when its summary line is written.
  await sleep(1100);

  const answered = flooder.received.filter((f) => f.name === 'SC_GET_RANK').length;
  const limited = flooder.received.filter((f) => f.body.status === RATE_LIMITED);
  const seconds = (Date.now() - started) / 1000;
  assert.ok(answered <= 100 + 50 * seconds, `${answered} rank replies in ${seconds} s`);
  assert.ok(limited.length >= 1 && limited.length <= Math.ceil(seconds) + 1, `${limited.length} rate-limit replies`);
  // The log has a line per kind and second, not a line per frame.
  const lines = server.lines.filter((l) => l.startsWith('warn:'));
  assert.ok(lines.length <= 8, lines.join('\n'));
  assert.ok(lines.some((l) => /\d+ more refused in the last second \(over the frame budget\)/.test(l)));

  // The flooder keeps its connection and is answered once it slows down.
  assert.ok(flooder.socket.connected);
  const after = await flooder.request('CS_GET_RANK', { playerId: flooder.info.playerId }, 'SC_GET_RANK');
  assert.equal(after.rank > 0 && after.status, 0);
  flooder.close();
  bystander.close();
});

test('log events have a budget of their own', async (t) => {
  const server = await startTestServer({ rateLimits: { logEventsPerSecond: 5, logEventBurst: 20, framesPerSecond: 1e6, frameBurst: 1e6, maxPending: 1e6 } });
  t.after(() => server.stop());
  const peer = await connectWithSession(server, playerInfo());
  const started = Date.now();
  for (let i = 0; i < 1000; i++) peer.send('CS_LOG_EVENT', { playerId: peer.info.playerId, key: 'InView', value: `View${i}` });
  // Other requests still go through.
  const rank = await peer.request('CS_GET_RANK', { playerId: peer.info.playerId }, 'SC_GET_RANK');
  assert.equal(rank.status, 0);
  const seconds = (Date.now() - started) / 1000;
  const stored = server.storage.db.prepare('SELECT value FROM log_events ORDER BY id').all().map((r) => r.value);
  assert.ok(stored.length >= 20 && stored.length <= 20 + 5 * seconds + 1, `${stored.length} stored`);
  assert.deepEqual(stored.slice(0, 3), ['View0', 'View1', 'View2'], 'the first ones are kept, in order');
  assert.ok(peer.received.some((f) => f.name === 'SC_ERROR' && f.body.status === RATE_LIMITED && f.body.request === 'CS_LOG_EVENT'));
  peer.close();
});
