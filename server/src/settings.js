'use strict';
// The server's settings: built-in defaults, then a JSON settings file, then
// environment variables, each overriding the one before. Every value is
// checked once at start, so a wrong setting stops the server with a message
// instead of surfacing as a strange reply later. README.md lists them all.

const fs = require('node:fs');
const path = require('node:path');
const { parseNetwork } = require('./country');

const SERVER_DIR = path.resolve(__dirname, '..');

const DEFAULTS = Object.freeze({
  // Loopback unless told otherwise: a public address is a deliberate choice.
  host: '127.0.0.1',
  // The game's built-in address uses this port and Socket.IO's usual path.
  port: 8558,
  path: '/socket.io/',
  database: path.join(SERVER_DIR, 'data', 'game.db'),
  tls: { cert: '', key: '' },
  logLevel: 'info',
  // The largest frame the game sends is a profile of well under 4 KiB; the
  // transport closes a connection whose frame is larger than this.
  maxFrameBytes: 64 * 1024,
  rateLimits: {
    framesPerSecond: 50,
    frameBurst: 100,
    logEventsPerSecond: 5,
    logEventBurst: 40,
    // Frames read but not yet answered, per connection.
    maxPending: 64,
  },
  // The top rows of a board are read again at most this often (ms).
  leaderboard: { top: 100, nearby: 5, topCacheMs: 1000 },
  limits: { maxLevel: 60, maxTotalStar: 180 },
  countries: { default: '', networks: [], file: '' },
  challenges: [
    {
      level: 1,
      assetbundle: 'challenge1',
      openDate: 0,
      paths: [1, 2, 3, 4],
      stars: [0, 3, 6],
      levelType: 1,
      assetbundlePath: 'challengepath',
    },
  ],
  dailyQuests: { firstDay: '2024-01-01', levels: 30, maxPageSize: 50 },
  appConfig: {},
  // The remote configuration the game fetches (GET /config): a file a studio
  // edits, read again when it changes; replies say how long the game may keep them.
  remoteConfig: { file: path.join(SERVER_DIR, 'config', 'remote_config.json'), cacheExpirySeconds: 3600 },
  // Published content bundles (GET /bundles/NAME), as tools/bundle writes them.
  bundles: { folder: path.join(SERVER_DIR, 'bundles') },
  // The game's batched analytics (POST /analytics/events). The studio reads
  // the summary (GET /analytics/summary) with `summaryToken` as a bearer
  // token; without one the studio routes stay closed.
  analytics: { maxBatch: 500, maxBodyBytes: 512 * 1024, summaryToken: '' },
  // The studio's house promotions (GET /promotions, a JSON list a studio
  // edits, and GET /promotions/pictures/NAME from `folder`).
  promotions: { file: path.join(SERVER_DIR, 'promotions', 'promotions.json'), folder: path.join(SERVER_DIR, 'promotions') },
});

// Environment variables and where each one goes.
const ENV = Object.freeze({
  SERVER_HOST: ['host', 'string'],
  SERVER_PORT: ['port', 'int'],
  SERVER_PATH: ['path', 'string'],
  SERVER_DATABASE: ['database', 'string'],
  SERVER_TLS_CERT: ['tls.cert', 'string'],
  SERVER_TLS_KEY: ['tls.key', 'string'],
  SERVER_LOG_LEVEL: ['logLevel', 'string'],
  SERVER_MAX_FRAME_BYTES: ['maxFrameBytes', 'int'],
  SERVER_FRAMES_PER_SECOND: ['rateLimits.framesPerSecond', 'number'],
  SERVER_FRAME_BURST: ['rateLimits.frameBurst', 'int'],
  SERVER_LOG_EVENTS_PER_SECOND: ['rateLimits.logEventsPerSecond', 'number'],
  SERVER_LOG_EVENT_BURST: ['rateLimits.logEventBurst', 'int'],
  SERVER_DEFAULT_COUNTRY: ['countries.default', 'string'],
  SERVER_COUNTRY_FILE: ['countries.file', 'string'],
  SERVER_CHALLENGES: ['challenges', 'json'],
  SERVER_APP_CONFIG: ['appConfig', 'json'],
  SERVER_REMOTE_CONFIG_FILE: ['remoteConfig.file', 'string'],
  SERVER_BUNDLES_FOLDER: ['bundles.folder', 'string'],
  SERVER_ANALYTICS_SUMMARY_TOKEN: ['analytics.summaryToken', 'string'],
  SERVER_PROMOTIONS_FILE: ['promotions.file', 'string'],
  SERVER_PROMOTIONS_FOLDER: ['promotions.folder', 'string'],
});

class SettingsError extends Error {}

function isObject(v) {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

// Objects merge key by key; anything else (arrays included) is replaced.
function merge(base, over) {
  if (!isObject(base) || !isObject(over)) return structuredClone(over);
  const out = structuredClone(base);
  for (const [k, v] of Object.entries(over)) out[k] = k in out ? merge(out[k], v) : structuredClone(v);
  return out;
}

function setPath(target, dotted, value) {
  const keys = dotted.split('.');
  let o = target;
  for (const k of keys.slice(0, -1)) o = o[k] = isObject(o[k]) ? o[k] : {};
  o[keys.at(-1)] = value;
}

function fromEnv(env) {
  const out = {};
  for (const [name, [key, kind]] of Object.entries(ENV)) {
    const raw = env[name];
    if (raw === undefined || raw === '') continue;
    let value = raw;
    if (kind === 'int' || kind === 'number') {
      value = Number(raw);
      if (!Number.isFinite(value) || (kind === 'int' && !Number.isInteger(value))) {
        throw new SettingsError(`${name}: "${raw}" is not a ${kind === 'int' ? 'whole number' : 'number'}`);
      }
    } else if (kind === 'json') {
      try {
        value = JSON.parse(raw);
      } catch (e) {
        throw new SettingsError(`${name}: not JSON (${e.message})`);
      }
    }
    setPath(out, key, value);
  }
  return out;
}

function check(cond, message) {
  if (!cond) throw new SettingsError(message);
}

const isInt = (v, min, max) => Number.isSafeInteger(v) && v >= min && v <= max;
const isIntArray = (v) => Array.isArray(v) && v.every((x) => isInt(x, -(2 ** 31), 2 ** 31 - 1));
const COUNTRY = /^([A-Z]{2})?$/;

function checkChallenge(c, i) {
  const where = `challenges[${i}]`;
  check(isObject(c), `${where} must be an object`);
  check(isInt(c.level, 1, 1_000_000), `${where}.level must be a whole number from 1`);
  check(isInt(c.openDate, 0, Number.MAX_SAFE_INTEGER), `${where}.openDate must be milliseconds since 1970`);
  for (const k of ['assetbundle', 'assetbundlePath']) {
    check(c[k] === undefined || typeof c[k] === 'string', `${where}.${k} must be a string`);
  }
  for (const k of ['paths', 'stars']) check(c[k] === undefined || isIntArray(c[k]), `${where}.${k} must be whole numbers`);
  check(c.levelType === undefined || isInt(c.levelType, 0, 1_000_000), `${where}.levelType must be a whole number`);
}

function validate(s) {
  check(typeof s.host === 'string' && s.host.length > 0, 'host must be an address');
  check(isInt(s.port, 0, 65535), 'port must be 0 to 65535 (0 picks a free port)');
  check(typeof s.path === 'string' && s.path.startsWith('/'), 'path must start with "/"');
  check(typeof s.database === 'string' && s.database.length > 0, 'database must be a file path or ":memory:"');
  check(isObject(s.tls) && typeof s.tls.cert === 'string' && typeof s.tls.key === 'string', 'tls.cert and tls.key must be file paths');
  check(Boolean(s.tls.cert) === Boolean(s.tls.key), 'tls needs both a certificate and a key');
  check(['error', 'warn', 'info', 'debug', 'silent'].includes(s.logLevel), 'logLevel must be error, warn, info, debug or silent');
  check(isInt(s.maxFrameBytes, 1024, 16 * 1024 * 1024), 'maxFrameBytes must be 1 KiB to 16 MiB');
  const r = s.rateLimits;
  check(isObject(r), 'rateLimits must be an object');
  for (const k of ['framesPerSecond', 'logEventsPerSecond']) check(typeof r[k] === 'number' && r[k] > 0, `rateLimits.${k} must be above 0`);
  for (const k of ['frameBurst', 'logEventBurst', 'maxPending']) check(isInt(r[k], 1, 1_000_000), `rateLimits.${k} must be a whole number from 1`);
  check(isInt(s.leaderboard?.top, 1, 1000), 'leaderboard.top must be 1 to 1000');
  check(isInt(s.leaderboard?.nearby, 0, 100), 'leaderboard.nearby must be 0 to 100');
  check(isInt(s.leaderboard?.topCacheMs, 0, 3_600_000), 'leaderboard.topCacheMs must be 0 to 3600000');
  check(isInt(s.limits?.maxLevel, 1, 1_000_000), 'limits.maxLevel must be a whole number from 1');
  check(isInt(s.limits?.maxTotalStar, 0, 1_000_000_000), 'limits.maxTotalStar must be a whole number');
  const c = s.countries;
  check(isObject(c) && typeof c.default === 'string' && COUNTRY.test(c.default), 'countries.default must be a two-letter code or empty');
  check(typeof c.file === 'string', 'countries.file must be a file path or empty');
  check(Array.isArray(c.networks), 'countries.networks must be a list');
  c.networks.forEach((n, i) => {
    check(isObject(n) && typeof n.code === 'string' && /^[A-Z]{2}$/.test(n.code), `countries.networks[${i}].code must be a two-letter code`);
    check(typeof n.network === 'string' && parseNetwork(n.network) !== null, `countries.networks[${i}].network must be an address range such as 10.0.0.0/8`);
  });
  check(Array.isArray(s.challenges), 'challenges must be a list');
  s.challenges.forEach(checkChallenge);
  const q = s.dailyQuests;
  check(isObject(q) && /^\d{4}-\d{2}-\d{2}$/.test(q.firstDay) && !Number.isNaN(Date.parse(`${q.firstDay}T00:00:00Z`)), 'dailyQuests.firstDay must be a date YYYY-MM-DD');
  check(isInt(q.levels, 1, 1_000_000), 'dailyQuests.levels must be a whole number from 1');
  check(isInt(q.maxPageSize, 1, 1000), 'dailyQuests.maxPageSize must be 1 to 1000');
  check(isObject(s.appConfig), 'appConfig must be an object');
  check(isObject(s.remoteConfig) && typeof s.remoteConfig.file === 'string', 'remoteConfig.file must be a file path');
  check(isInt(s.remoteConfig.cacheExpirySeconds, 0, 31_536_000), 'remoteConfig.cacheExpirySeconds must be 0 to 31536000');
  check(isObject(s.bundles) && typeof s.bundles.folder === 'string' && s.bundles.folder.length > 0, 'bundles.folder must be a folder path');
  const a = s.analytics;
  check(isObject(a) && isInt(a.maxBatch, 1, 100_000), 'analytics.maxBatch must be 1 to 100000');
  check(isInt(a.maxBodyBytes, 1024, 64 * 1024 * 1024), 'analytics.maxBodyBytes must be 1 KiB to 64 MiB');
  check(typeof a.summaryToken === 'string', 'analytics.summaryToken must be a string');
  const p = s.promotions;
  check(isObject(p) && typeof p.file === 'string' && typeof p.folder === 'string' && p.folder.length > 0,
    'promotions.file and promotions.folder must be paths');
  return s;
}

// Settings from the defaults, the file (when given) and the environment.
// `overrides` (an object) goes last; tests and the benchmark use it.
function loadSettings({ file = '', env = process.env, overrides = {} } = {}) {
  let settings = structuredClone(DEFAULTS);
  const settingsFile = file || env.SERVER_SETTINGS || '';
  if (settingsFile) {
    let text;
    try {
      text = fs.readFileSync(settingsFile, 'utf8');
    } catch (e) {
      throw new SettingsError(`settings file ${settingsFile}: ${e.message}`);
    }
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch (e) {
      throw new SettingsError(`settings file ${settingsFile}: not JSON (${e.message})`);
    }
    check(isObject(parsed), `settings file ${settingsFile}: must hold an object`);
    // Paths in the file are taken from the file's own folder.
    const base = path.dirname(path.resolve(settingsFile));
    for (const key of ['database', 'tls.cert', 'tls.key', 'countries.file', 'remoteConfig.file', 'bundles.folder',
                       'promotions.file', 'promotions.folder']) {
      const [a, b] = key.split('.');
      const holder = b ? parsed[a] : parsed;
      const k = b ?? a;
      if (isObject(holder) && typeof holder[k] === 'string' && holder[k] && holder[k] !== ':memory:') {
        holder[k] = path.resolve(base, holder[k]);
      }
    }
    settings = merge(settings, parsed);
  }
  settings = merge(settings, fromEnv(env));
  settings = merge(settings, overrides);
  return validate(settings);
}

module.exports = { DEFAULTS, ENV, loadSettings, SettingsError };
