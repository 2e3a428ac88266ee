'use strict';
// The studio's house promotions, which the game shows as its ads:
//   GET /promotions                 the list file as the studio wrote it
//   GET /promotions/pictures/NAME   a picture of the promotions folder
// The list is served as it is, so that a broken edit reaches the game, which
// then shows no promotion; the server logs it once per edit.

const fs = require('node:fs');
const path = require('node:path');
const { BUNDLE_NAME } = require('./content_routes');

const TYPES = { '.svg': 'image/svg+xml', '.png': 'image/png' };

function send(res, status, type, body) {
  res.writeHead(status, { 'content-type': type, 'content-length': Buffer.byteLength(body), 'cache-control': 'no-store' });
  res.end(body);
}

function createPromotionRoutes(settings, logger) {
  let checkedStamp = null;
  return {
    handle(req, res, urlPath) {
      if (req.method !== 'GET') return false;
      if (urlPath === '/promotions') {
        fs.readFile(settings.promotions.file, 'utf8', (err, text) => {
          if (err) return send(res, 404, 'application/json', '{"status":"no promotions"}');
          const stamp = `${text.length}:${text.slice(0, 64)}`;
          if (stamp !== checkedStamp) {
            checkedStamp = stamp;
            try {
              JSON.parse(text);
            } catch (e) {
              logger.warn(`promotions ${settings.promotions.file}: not JSON (${e.message})`);
            }
          }
          return send(res, 200, 'application/json', text);
        });
        return true;
      }
      if (!urlPath.startsWith('/promotions/pictures/')) return false;
      let name;
      try {
        name = decodeURIComponent(urlPath.slice('/promotions/pictures/'.length));
      } catch {
        name = '';
      }
      const type = TYPES[path.extname(name)];
      if (!BUNDLE_NAME.test(name) || !type) {
        send(res, 400, 'application/json', '{"status":"not a picture name"}');
        return true;
      }
      fs.readFile(path.join(settings.promotions.folder, name), (err, bytes) => {
        if (err) return send(res, 404, 'application/json', '{"status":"not found"}');
        res.writeHead(200, { 'content-type': type, 'content-length': bytes.length, 'cache-control': 'max-age=3600' });
        return res.end(bytes);
      });
      return true;
    },
  };
}

module.exports = { createPromotionRoutes };
