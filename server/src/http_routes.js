'use strict';
// Plain HTTP beside the Socket.IO endpoint, one route per concern. Today only
// a health check for whoever watches the process. The remote configuration,
// the published content bundles and the batched analytics upload are to
// come here as routes of their own, each in its own module; a route that
// needs the caller's session looks up the bearer access token through
// storage.findSession(hashToken(token)).

function json(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'content-type': 'application/json', 'content-length': Buffer.byteLength(text) });
  res.end(text);
}

function createRoutes(server) {
  const routes = new Map([
    ['GET /health', (req, res) => json(res, 200, { status: 'ok', connections: server.io.engine.clientsCount })],
  ]);
  return (req, res) => {
    const path = (req.url ?? '/').split('?')[0];
    const route = routes.get(`${req.method} ${path}`);
    if (route) route(req, res);
    else json(res, 404, { status: 'not found' });
  };
}

module.exports = { createRoutes };
