'use strict';
// What the tests share: a server on a free loopback port with an in-memory
// store, and a game-like peer that speaks the "msg" frames.

const crypto = require('node:crypto');
const { io } = require('socket.io-client');
const { GameServer, loadSettings, DEFAULTS } = require('../src');
const { playerInfo: playerInfoSchema } = require('../src/messages/fields');

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789';

function randomPlayerId() {
  const bytes = crypto.randomBytes(10);
  return `PID_${[...bytes].map((b) => ALPHABET[b % ALPHABET.length]).join('')}`;
}

function playerInfo(overrides = {}) {
  return {
    playerId: randomPlayerId(),
    name: 'P_ABCDE',
    avatar: null,
    appVersion: 23,
    platform: 1,
    operatingSystem: 'Linux 6.1',
    deviceModel: 'Desktop',
    pack: 'com.example.game',
    power: 0,
    bullet: 5,
    coin: 0,
    totalStar: 0,
    lastLevelUnlock: 1,
    ...overrides,
  };
}

// A profile as the store is handed it: checked, "none" read as empty.
function storedProfile(overrides = {}) {
  const checked = playerInfoSchema(DEFAULTS.limits)(playerInfo(overrides));
  if (checked.error) throw new Error(checked.error);
  return checked.value;
}

// Starts a server; its log lines are kept in `lines` instead of printed.
async function startTestServer(overrides = {}, options = {}) {
  const lines = [];
  const settings = loadSettings({
    env: {},
    overrides: { port: 0, database: ':memory:', logLevel: 'debug', ...overrides },
  });
  const logger = {};
  for (const level of ['error', 'warn', 'info', 'debug']) logger[level] = (text) => lines.push(`${level}: ${text}`);
  const server = await new GameServer(settings, { logger, ...options }).start();
  server.lines = lines;
  return server;
}

// A peer like the game: frames out as JSON text, every frame in kept in
// order, and a way to wait for the next one of a name.
class Peer {
  constructor(socket) {
    this.socket = socket;
    this.received = [];
    this.waiters = [];
    socket.on('msg', (arg) => {
      const frame = typeof arg === 'string' ? JSON.parse(arg) : arg;
      this.received.push(frame);
      this.waiters = this.waiters.filter((w) => !w.try(frame));
    });
  }

  send(name, body) {
    this.socket.emit('msg', JSON.stringify({ name, body }));
  }

  raw(arg) {
    this.socket.emit('msg', arg);
  }

  // The next frame named `name` not yet taken (earlier ones included).
  next(name, timeoutMs = 3000) {
    const taken = (this.taken ??= new Set());
    const pick = (frame) => frame.name === name && !taken.has(frame);
    const already = this.received.find(pick);
    if (already) {
      taken.add(already);
      return Promise.resolve(already);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${name} within ${timeoutMs} ms`)), timeoutMs);
      this.waiters.push({
        try: (frame) => {
          if (!pick(frame)) return false;
          taken.add(frame);
          clearTimeout(timer);
          resolve(frame);
          return true;
        },
      });
    });
  }

  // Sends a request and waits for its reply.
  async request(name, body, replyName) {
    this.send(name, body);
    return (await this.next(replyName)).body;
  }

  async initSession(info = playerInfo()) {
    this.info = info;
    return this.request('CS_INIT_SESSION', { playerInfo: info }, 'SC_INIT_SESSION');
  }

  close() {
    this.socket.close();
  }
}

function connect(url, options = {}) {
  const target = new URL(url);
  const socket = io(target.origin, {
    path: target.pathname,
    transports: ['websocket'],
    reconnection: false,
    forceNew: true,
    timeout: 5000,
    ...options,
  });
  return new Promise((resolve, reject) => {
    socket.once('connect', () => resolve(new Peer(socket)));
    socket.once('connect_error', (e) => {
      socket.close();
      reject(e);
    });
  });
}

async function connectWithSession(server, info, options) {
  const peer = await connect(server.url, options);
  const reply = await peer.initSession(info);
  if (reply.status !== 0) throw new Error(`session refused: ${reply.msg}`);
  return peer;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

module.exports = { playerInfo, storedProfile, randomPlayerId, startTestServer, connect, connectWithSession, Peer, sleep };
