'use strict';
// The batched analytics route and the studio's summary, and the promotions
// the game shows as its house ads.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startTestServer } = require('./helpers');

const TOKEN = 'studio-secret';

async function call(server, method, urlPath, body, headers = {}) {
  const res = await fetch(`http://127.0.0.1:${server.port}${urlPath}`, {
    method,
    headers: { 'content-type': 'application/json', ...headers },
    body: body === undefined ? undefined : typeof body === 'string' ? body : JSON.stringify(body),
  });
  const text = await res.text();
  let parsed = null;
  try {
    parsed = JSON.parse(text);
  } catch {
    parsed = text;
  }
  return { status: res.status, body: parsed };
}

const studio = { authorization: `Bearer ${TOKEN}` };
const event = (id, name, extra = {}) => ({ id, source: 'analytics', name, params: { Level: 3 }, time: 1_700_000_000_000, ...extra });

test('a batch is kept once in its order, and the summary counts it per name', async (t) => {
  const server = await startTestServer({ analytics: { summaryToken: TOKEN } });
  t.after(() => server.stop());
  const batch = {
    installId: 'install-A',
    events: [event('A-1', 'ZumoLevelStart', { playerId: 'PID_1' }), event('A-2', 'ZumoLevelFail'), event('A-3', 'ZumoLevelStart')],
  };
  assert.deepEqual((await call(server, 'POST', '/analytics/events', batch)).body, { stored: 3, duplicates: 0, refused: 0 });
  // The same batch again (its answer was lost) and one new event.
  batch.events.push({ ...event('A-4', 'af_inters_displayed'), source: 'attribution', params: {} });
  assert.deepEqual((await call(server, 'POST', '/analytics/events', batch)).body, { stored: 1, duplicates: 3, refused: 0 });

  const kept = await call(server, 'GET', '/analytics/install/install-A', undefined, studio);
  assert.deepEqual(kept.body.events.map((e) => e.id), ['A-1', 'A-2', 'A-3', 'A-4']);
  assert.equal(kept.body.events[0].playerId, 'PID_1');
  assert.equal(kept.body.events[1].playerId, null);

  const summary = await call(server, 'GET', '/analytics/summary', undefined, studio);
  assert.equal(summary.body.total, 4);
  assert.deepEqual(summary.body.events[0], { source: 'analytics', name: 'ZumoLevelStart', count: 2, installs: 1, players: 1 });
});

test('bad batches are refused whole, bad events one by one, and the studio routes need the token', async (t) => {
  const server = await startTestServer({ analytics: { summaryToken: TOKEN, maxBatch: 3 } });
  t.after(() => server.stop());
  const cases = [
    ['not JSON', '{"installId": "x", "events": ['],
    ['no install id', { events: [] }],
    ['too many', { installId: 'i', events: [event('1', 'a'), event('2', 'b'), event('3', 'c'), event('4', 'd')] }],
  ];
  for (const [name, body] of cases) assert.equal((await call(server, 'POST', '/analytics/events', body)).status, 400, name);
  // Each event out of shape is left out; the good one beside them is kept.
  const mixed = { installId: 'i', events: [
    { ...event('1', 'a'), params: { Level: 'twelve' } },
    { ...event('2', 'b'), source: 'ads' },
    event('3', 'Good'),
  ] };
  assert.deepEqual((await call(server, 'POST', '/analytics/events', mixed)).body, { stored: 1, duplicates: 0, refused: 2 });
  assert.deepEqual((await call(server, 'POST', '/analytics/events', { installId: 'i', events: [event('4', 'DROP TABLE')] })).body,
    { stored: 0, duplicates: 0, refused: 1 });
  assert.ok(server.lines.some((l) => l.startsWith('warn: analytics: 2 of 3 events left out')));
  assert.equal((await call(server, 'GET', '/analytics/summary', undefined, studio)).body.total, 1);
  assert.equal((await call(server, 'GET', '/analytics/summary')).status, 403);
  assert.equal((await call(server, 'GET', '/analytics/summary', undefined, { authorization: 'Bearer wrong-secret' })).status, 403);
  assert.ok(server.lines.some((l) => l === 'warn: analytics: a batch that is not JSON was refused'));
});

test('without a studio token the studio routes stay closed', async (t) => {
  const server = await startTestServer();
  t.after(() => server.stop());
  assert.equal((await call(server, 'GET', '/analytics/summary', undefined, { authorization: 'Bearer ' })).status, 403);
});

test('promotions: the list as written, pictures by safe names only', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-promotions-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const list = '{"promotions": [{"id": "p", "weight": 1, "link": "https://example.com", "pictures": ["a.svg"]}]}';
  fs.writeFileSync(path.join(dir, 'promotions.json'), list);
  fs.writeFileSync(path.join(dir, 'a.svg'), '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>');
  fs.writeFileSync(path.join(dir, 'secret.txt'), 'no');
  const server = await startTestServer({ promotions: { file: path.join(dir, 'promotions.json'), folder: dir } });
  t.after(() => server.stop());
  assert.equal((await call(server, 'GET', '/promotions')).body.promotions[0].id, 'p');
  const picture = await fetch(`http://127.0.0.1:${server.port}/promotions/pictures/a.svg`);
  assert.equal(picture.headers.get('content-type'), 'image/svg+xml');
  for (const bad of ['secret.txt', '..%2Fpromotions.json', '.hidden.svg', 'missing.svg']) {
    assert.ok([400, 404].includes((await call(server, 'GET', `/promotions/pictures/${bad}`)).status), bad);
  }
  // A broken edit is served as it is (the game then shows nothing) and logged.
  fs.writeFileSync(path.join(dir, 'promotions.json'), '{"promotions": [');
  assert.equal((await call(server, 'GET', '/promotions')).status, 200);
  assert.ok(server.lines.some((l) => l.startsWith('warn: promotions') && l.includes('not JSON')));
});
