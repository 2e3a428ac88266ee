'use strict';
// Settings: defaults, a file, the environment over the file, and a clear
// refusal of a wrong value.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { loadSettings, DEFAULTS, SettingsError } = require('../src');

test('defaults: loopback, the game\'s port, the usual path', () => {
  const s = loadSettings({ env: {} });
  assert.deepEqual([s.host, s.port, s.path], ['127.0.0.1', 8558, '/socket.io/']);
  assert.deepEqual(s, JSON.parse(JSON.stringify(DEFAULTS)));
});

test('a file, then the environment; paths in the file from its own folder', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-settings-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, 'settings.json');
  fs.writeFileSync(file, JSON.stringify({
    port: 9000,
    database: 'db/game.db',
    rateLimits: { logEventsPerSecond: 2 },
    challenges: [{ level: 4, openDate: 5 }],
  }));
  const s = loadSettings({ env: { SERVER_SETTINGS: file, SERVER_PORT: '9001', SERVER_DEFAULT_COUNTRY: 'DE' } });
  assert.equal(s.port, 9001);
  assert.equal(s.database, path.join(dir, 'db', 'game.db'));
  assert.equal(s.rateLimits.logEventsPerSecond, 2);
  assert.equal(s.rateLimits.frameBurst, DEFAULTS.rateLimits.frameBurst, 'objects merge key by key');
  assert.deepEqual(s.challenges, [{ level: 4, openDate: 5 }], 'lists are replaced');
  assert.equal(s.countries.default, 'DE');
  const challenges = loadSettings({ env: { SERVER_CHALLENGES: '[{"level":2,"openDate":0}]' } }).challenges;
  assert.deepEqual(challenges, [{ level: 2, openDate: 0 }]);
});

test('wrong settings stop the start with a message', () => {
  const cases = [
    [{ SERVER_PORT: 'eighty' }, {}, /SERVER_PORT/],
    [{ SERVER_PORT: '70000' }, {}, /port/],
    [{ SERVER_CHALLENGES: '[{' }, {}, /SERVER_CHALLENGES: not JSON/],
    [{}, { tls: { cert: 'a.pem', key: '' } }, /both a certificate and a key/],
    [{}, { logLevel: 'loud' }, /logLevel/],
    [{}, { countries: { default: 'France' } }, /countries.default/],
    [{}, { countries: { networks: [{ network: '300.1.1.1/8', code: 'FR' }] } }, /networks\[0\]\.network/],
    [{}, { challenges: [{ level: 1 }] }, /challenges\[0\]\.openDate/],
    [{}, { challenges: [{ level: 1, openDate: 0, paths: ['a'] }] }, /challenges\[0\]\.paths/],
    [{}, { dailyQuests: { firstDay: 'yesterday' } }, /dailyQuests.firstDay/],
    [{}, { rateLimits: { framesPerSecond: 0 } }, /framesPerSecond/],
    [{ SERVER_SETTINGS: '/nonexistent/settings.json' }, {}, /settings file/],
  ];
  for (const [env, overrides, message] of cases) {
    assert.throws(() => loadSettings({ env, overrides }), (e) => e instanceof SettingsError && message.test(e.message), message.source);
  }
});
