'use strict';
// Content the game fetches over plain HTTP(S): the remote configuration
// (GET /config, the key/value pairs of a settings file a studio edits, read
// again whenever the file changes) and the published content bundles
// (GET /bundles/NAME and /bundles/NAME.manifest, from a folder the publishing
// tool writes). Names are checked before they touch a path; the query the
// game adds to defeat caches ("?t=...") is ignored.

const fs = require('node:fs');
const path = require('node:path');

const BUNDLE_NAME = /^(?!\.)(?!.*\.\.)[A-Za-z0-9_.-]{1,64}$/;

function send(res, status, type, body) {
  res.writeHead(status, { 'content-type': type, 'content-length': Buffer.byteLength(body), 'cache-control': 'no-store' });
  res.end(body);
}

// The configuration file, parsed again when its modification time changes;
// a file that does not parse keeps the last good values (logged once per change).
function configSource(settings, logger) {
  let stamp = null;
  let good = null;
  return () => {
    const file = settings.remoteConfig.file;
    let stat;
    try {
      stat = fs.statSync(file);
    } catch (e) {
      if (stamp !== 'missing') logger.warn(`remote configuration ${file}: ${e.code ?? e.message}`);
      stamp = 'missing';
      return good;
    }
    const now = `${stat.mtimeMs}:${stat.size}`;
    if (now === stamp) return good;
    stamp = now;
    try {
      const parsed = JSON.parse(fs.readFileSync(file, 'utf8'));
      if (typeof parsed !== 'object' || parsed === null || typeof parsed.values !== 'object' || parsed.values === null || Array.isArray(parsed.values)) {
        throw new Error('must hold an object "values"');
      }
      const expiry = Number.isSafeInteger(parsed.cacheExpirySeconds) && parsed.cacheExpirySeconds >= 0
        ? parsed.cacheExpirySeconds : settings.remoteConfig.cacheExpirySeconds;
      good = JSON.stringify({ values: parsed.values, cacheExpirySeconds: expiry });
      logger.info(`remote configuration ${file}: ${Object.keys(parsed.values).length} keys`);
    } catch (e) {
      logger.error(`remote configuration ${file}: ${e.message}; the last good values stay`);
    }
    return good;
  };
}

function createContentRoutes(settings, logger) {
  const config = configSource(settings, logger);
  return {
    config(req, res) {
      const body = config();
      if (body === null) send(res, 503, 'application/json', '{"status":"no configuration"}');
      else send(res, 200, 'application/json', body);
    },
    // Returns true when the path was a bundle path (answered either way).
    bundle(req, res, urlPath) {
      if (!urlPath.startsWith('/bundles/')) return false;
      let name;
      try {
        name = decodeURIComponent(urlPath.slice('/bundles/'.length));
      } catch {
        name = '';
      }
      if (!BUNDLE_NAME.test(name)) {
        send(res, 400, 'application/json', '{"status":"not a bundle name"}');
        return true;
      }
      const file = path.join(settings.bundles.folder, name);
      fs.stat(file, (err, stat) => {
        if (err || !stat.isFile()) {
          send(res, 404, 'application/json', '{"status":"not found"}');
          return;
        }
        logger.debug(`bundle ${name}: ${stat.size} bytes`);
        const type = name.endsWith('.manifest') ? 'text/plain; charset=utf-8' : 'application/octet-stream';
        res.writeHead(200, { 'content-type': type, 'content-length': stat.size, 'cache-control': 'no-store' });
        fs.createReadStream(file).on('error', () => res.destroy()).pipe(res);
      });
      return true;
    },
  };
}

module.exports = { createContentRoutes, BUNDLE_NAME };
