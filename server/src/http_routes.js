'use strict';
// Plain HTTP beside the Socket.IO endpoint, one route per concern: a health
// check for whoever watches the process, the remote configuration and the
// published content bundles (content_routes.js), the batched analytics
// (analytics_routes.js) and the house promotions (promotion_routes.js); a route that
// needs the caller's session looks up the bearer access token through
// storage.findSession(hashToken(token)).

const { createAnalyticsRoutes } = require('./analytics_routes');
const { createContentRoutes } = require('./content_routes');
const { createPromotionRoutes } = require('./promotion_routes');

function json(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'content-type': 'application/json', 'content-length': Buffer.byteLength(text) });
  res.end(text);
}

function createRoutes(server) {
  const content = createContentRoutes(server.settings, server.logger);
  const analytics = createAnalyticsRoutes(server);
  const promotions = createPromotionRoutes(server.settings, server.logger);
  const routes = new Map([
    ['GET /health', (req, res) => json(res, 200, { status: 'ok', connections: server.io.engine.clientsCount })],
    ['GET /config', (req, res) => content.config(req, res)],
  ]);
  return (req, res) => {
    const [path, search = ''] = (req.url ?? '/').split('?');
    const route = routes.get(`${req.method} ${path}`);
    if (route) route(req, res);
    else if (analytics.handle(req, res, path, new URLSearchParams(search))) return;
    else if (promotions.handle(req, res, path)) return;
    else if (req.method === 'GET' && content.bundle(req, res, path)) return;
    else json(res, 404, { status: 'not found' });
  };
}

module.exports = { createRoutes };
