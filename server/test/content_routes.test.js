'use strict';
// The remote configuration and the published bundles over plain HTTP: the
// file a studio edits is served and picked up again when it changes, a broken
// edit keeps the last good values, and bundle names cannot leave their folder.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startTestServer } = require('./helpers');

async function get(server, urlPath) {
  const res = await fetch(`http://127.0.0.1:${server.port}${urlPath}`);
  return { status: res.status, type: res.headers.get('content-type'), body: Buffer.from(await res.arrayBuffer()) };
}

function tempDir(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-content-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
}

test('GET /config serves the values file and its expiry, and follows edits', async (t) => {
  const dir = tempDir(t);
  const file = path.join(dir, 'remote.json');
  fs.writeFileSync(file, JSON.stringify({ values: { coin_to_fire: 45, asset_bundle_arr: ['level'] } }));
  const server = await startTestServer({ remoteConfig: { file, cacheExpirySeconds: 60 } });
  t.after(() => server.stop());

  let reply = await get(server, '/config?t=20260101000000');
  assert.equal(reply.status, 200);
  assert.deepEqual(JSON.parse(reply.body), { values: { coin_to_fire: 45, asset_bundle_arr: ['level'] }, cacheExpirySeconds: 60 });

  // A broken edit keeps what was served; a good one replaces it.
  fs.writeFileSync(file, '{"values": {"coin_to_fire": ');
  fs.utimesSync(file, new Date(), new Date(Date.now() + 2000));
  reply = await get(server, '/config');
  assert.equal(JSON.parse(reply.body).values.coin_to_fire, 45);
  assert.ok(server.lines.some((l) => l.startsWith('error: remote configuration') && l.includes('last good values stay')));
  fs.writeFileSync(file, JSON.stringify({ values: { coin_to_fire: 50 }, cacheExpirySeconds: 5 }));
  fs.utimesSync(file, new Date(), new Date(Date.now() + 4000));
  reply = await get(server, '/config');
  assert.deepEqual(JSON.parse(reply.body), { values: { coin_to_fire: 50 }, cacheExpirySeconds: 5 });
});

test('GET /config without a readable file answers 503', async (t) => {
  const server = await startTestServer({ remoteConfig: { file: path.join(tempDir(t), 'missing.json'), cacheExpirySeconds: 0 } });
  t.after(() => server.stop());
  assert.equal((await get(server, '/config')).status, 503);
});

test('bundles and manifests come from the folder; hostile names do not leave it', async (t) => {
  const dir = tempDir(t);
  const folder = path.join(dir, 'bundles');
  fs.mkdirSync(folder);
  fs.writeFileSync(path.join(folder, 'level1'), Buffer.from([0x50, 0x4b, 3, 4, 0, 255]));
  fs.writeFileSync(path.join(folder, 'level1.manifest'), 'CRC: 12345\n');
  fs.writeFileSync(path.join(dir, 'secret'), 'not for you');
  const server = await startTestServer({ bundles: { folder } });
  t.after(() => server.stop());

  const bundle = await get(server, '/bundles/level1?t=1');
  assert.equal(bundle.status, 200);
  assert.equal(bundle.type, 'application/octet-stream');
  assert.deepEqual([...bundle.body], [0x50, 0x4b, 3, 4, 0, 255]);
  assert.equal((await get(server, '/bundles/level1.manifest')).body.toString(), 'CRC: 12345\n');
  assert.equal((await get(server, '/bundles/level2')).status, 404);
  for (const hostile of ['..%2Fsecret', '%2E%2E%2Fsecret', '.hidden', 'a%2Fb', '%00', 'x'.repeat(65)]) {
    assert.equal((await get(server, `/bundles/${hostile}`)).status, 400, hostile);
  }
});
