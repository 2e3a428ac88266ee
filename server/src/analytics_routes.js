'use strict';
// The game's batched analytics over plain HTTP(S).
//
//   POST /analytics/events  {"installId", "events": [{"id", "source", "name",
//                            "params": {name: integer}, "time", "playerId"?}]}
//       Keeps every event whose id is new and answers {"stored", "duplicates",
//       "refused"}; a game that lost the answer sends the batch again and
//       nothing is kept twice. An event out of shape is left out (counted and
//       logged, the others kept); a body that does not parse, or has no
//       install id or event list, is refused whole (400).
//   GET /analytics/summary[?since=MS]   per source and name: events, installs, players
//   GET /analytics/install/ID           one install's events in the order received
//       The two studio routes answer only to "authorization: Bearer TOKEN"
//       with the `analytics.summaryToken` setting; without one they stay closed.

const crypto = require('node:crypto');

const ID = /^[A-Za-z0-9_.:-]{1,96}$/;
const NAME = /^[A-Za-z0-9_.:-]{1,64}$/;
const SOURCES = new Set(['analytics', 'attribution']);
const MAX_PARAMS = 16;

function json(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'content-type': 'application/json', 'content-length': Buffer.byteLength(text), 'cache-control': 'no-store' });
  res.end(text);
}

// One event as the store takes it, or a reason it is refused.
function checkEvent(e, i) {
  const where = `events[${i}]`;
  if (typeof e !== 'object' || e === null || Array.isArray(e)) return { error: `${where} is not an object` };
  if (typeof e.id !== 'string' || !ID.test(e.id)) return { error: `${where}.id is not an event id` };
  if (!SOURCES.has(e.source)) return { error: `${where}.source is not analytics or attribution` };
  if (typeof e.name !== 'string' || !NAME.test(e.name)) return { error: `${where}.name is not an event name` };
  if (!Number.isSafeInteger(e.time) || e.time < 0) return { error: `${where}.time is not milliseconds since 1970` };
  const params = e.params ?? {};
  if (typeof params !== 'object' || params === null || Array.isArray(params)) return { error: `${where}.params is not an object` };
  const entries = Object.entries(params);
  if (entries.length > MAX_PARAMS) return { error: `${where}.params has more than ${MAX_PARAMS} entries` };
  for (const [k, v] of entries) {
    if (!NAME.test(k) || !Number.isSafeInteger(v)) return { error: `${where}.params.${NAME.test(k) ? k : '?'} is not a whole number` };
  }
  if (e.playerId !== undefined && e.playerId !== null && (typeof e.playerId !== 'string' || !ID.test(e.playerId))) {
    return { error: `${where}.playerId is not a player id` };
  }
  return { value: { id: e.id, source: e.source, name: e.name, params: Object.fromEntries(entries), time: e.time, playerId: e.playerId ?? null } };
}

function readBody(req, limit) {
  return new Promise((resolve) => {
    const chunks = [];
    let size = 0;
    req.on('data', (c) => {
      size += c.length;
      if (size > limit) {
        resolve({ tooLarge: true });
        req.destroy();
      } else chunks.push(c);
    });
    req.on('end', () => resolve({ text: Buffer.concat(chunks).toString('utf8') }));
    req.on('error', () => resolve({ tooLarge: false, failed: true }));
  });
}

function createAnalyticsRoutes(server) {
  const { settings, logger } = server;
  const { maxBatch, maxBodyBytes } = settings.analytics;

  const studioAllowed = (req) => {
    const token = settings.analytics.summaryToken;
    if (!token) return false;
    const given = Buffer.from(String(req.headers.authorization ?? ''));
    const wanted = Buffer.from(`Bearer ${token}`);
    return given.length === wanted.length && crypto.timingSafeEqual(given, wanted);
  };

  async function collect(req, res) {
    const body = await readBody(req, maxBodyBytes);
    if (body.tooLarge) return json(res, 413, { status: 'too large' });
    if (body.failed) return undefined;
    let parsed;
    try {
      parsed = JSON.parse(body.text);
    } catch {
      logger.warn('analytics: a batch that is not JSON was refused');
      return json(res, 400, { status: 'not JSON' });
    }
    if (typeof parsed !== 'object' || parsed === null || typeof parsed.installId !== 'string' || !ID.test(parsed.installId)) {
      logger.warn('analytics: a batch without an install id was refused');
      return json(res, 400, { status: 'no install id' });
    }
    if (!Array.isArray(parsed.events) || parsed.events.length > maxBatch) {
      return json(res, 400, { status: `events must be a list of at most ${maxBatch}` });
    }
    const events = [];
    const problems = [];
    for (const [i, e] of parsed.events.entries()) {
      const checked = checkEvent(e, i);
      if (checked.error) problems.push(checked.error);
      else events.push(checked.value);
    }
    if (problems.length > 0) {
      logger.warn(`analytics: ${problems.length} of ${parsed.events.length} events left out, the first: ${problems[0]}`);
    }
    const work = server.storage.addAnalyticsEvents(parsed.installId, events, server.now());
    server.track(work);
    try {
      const result = await work;
      logger.debug(`analytics: ${result.stored} kept, ${result.duplicates} already kept`);
      return json(res, 200, { ...result, refused: problems.length });
    } catch (e) {
      logger.error(`analytics: the store failed: ${e.message}`);
      return json(res, 503, { status: 'store failed' });
    }
  }

  async function summary(req, res, query) {
    if (!studioAllowed(req)) return json(res, 403, { status: 'forbidden' });
    const since = Number(query.get('since') ?? 0);
    if (!Number.isSafeInteger(since) || since < 0) return json(res, 400, { status: 'since must be milliseconds' });
    const rows = await server.storage.analyticsSummary({ since });
    return json(res, 200, { since, total: rows.reduce((n, r) => n + r.count, 0), events: rows });
  }

  async function install(req, res, id) {
    if (!studioAllowed(req)) return json(res, 403, { status: 'forbidden' });
    if (!ID.test(id)) return json(res, 400, { status: 'not an install id' });
    return json(res, 200, { events: await server.storage.analyticsOfInstall(id) });
  }

  return {
    // Returns true when the path was an analytics path (answered either way).
    handle(req, res, urlPath, query) {
      if (urlPath === '/analytics/events' && req.method === 'POST') collect(req, res);
      else if (urlPath === '/analytics/summary' && req.method === 'GET') summary(req, res, query);
      else if (urlPath.startsWith('/analytics/install/') && req.method === 'GET') {
        install(req, res, decodeURIComponent(urlPath.slice('/analytics/install/'.length)));
      } else return false;
      return true;
    },
  };
}

module.exports = { createAnalyticsRoutes, checkEvent };
