'use strict';
// The game server: an HTTP or HTTPS listener with Socket.IO on it, the store,
// the country table and the message handlers, and the way to stop it all.

const fs = require('node:fs');
const http = require('node:http');
const https = require('node:https');
const { Server } = require('socket.io');
const { Connection } = require('./connection');
const { countryTableFromSettings } = require('./country');
const { createHandlers } = require('./messages');
const { createLogger } = require('./log');
const { createRoutes } = require('./http_routes');
const { openStorage } = require('./storage');

class GameServer {
  // `storage` and `now` may be handed in (tests, another store); by default
  // the store of the settings and the wall clock are used.
  constructor(settings, { logger, storage, now } = {}) {
    this.settings = settings;
    this.logger = logger ?? createLogger(settings.logLevel);
    this.storage = storage ?? openStorage(settings);
    this.now = now ?? Date.now;
    this.countries = countryTableFromSettings(settings.countries);
    this.handlers = createHandlers(settings, this);
    this.connections = new Set();
    this.inFlight = new Set();
    this.http = null;
    this.io = null;
  }

  // Store work still running when a connection has gone; stop() waits for it.
  track(promise) {
    this.inFlight.add(promise);
    promise.finally(() => this.inFlight.delete(promise));
  }

  async start() {
    const { tls } = this.settings;
    const routes = createRoutes(this);
    this.http = tls.cert
      ? https.createServer({ cert: fs.readFileSync(tls.cert), key: fs.readFileSync(tls.key) }, routes)
      : http.createServer(routes);
    this.io = new Server(this.http, {
      path: this.settings.path,
      serveClient: false,
      // The game speaks WebSocket only; no long-polling fallback to guard.
      transports: ['websocket'],
      maxHttpBufferSize: this.settings.maxFrameBytes,
    });
    this.io.on('connection', (socket) => {
      const c = new Connection(socket, this);
      this.connections.add(c);
      socket.on('disconnect', () => this.connections.delete(c));
    });
    await new Promise((resolve, reject) => {
      this.http.once('error', reject);
      this.http.listen(this.settings.port, this.settings.host, () => {
        this.http.off('error', reject);
        resolve();
      });
    });
    const { port } = this.http.address();
    this.port = port;
    const host = this.settings.host.includes(':') ? `[${this.settings.host}]` : this.settings.host;
    this.url = `${tls.cert ? 'https' : 'http'}://${host}:${port}${this.settings.path}`;
    this.logger.info(`listening on ${this.url}`);
    return this;
  }

  async stop() {
    if (this.io) {
      this.io.disconnectSockets(true);
      await new Promise((resolve) => this.io.close(() => resolve()));
      this.io = null;
    }
    for (const c of this.connections) await c.queue;
    await Promise.allSettled([...this.inFlight]);
    await this.storage.close();
  }
}

async function startServer(settings, options) {
  return new GameServer(settings, options).start();
}

module.exports = { GameServer, startServer };
