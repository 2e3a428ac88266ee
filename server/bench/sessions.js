#!/usr/bin/env node
'use strict';
// Benchmark: many games on loopback, each sending what a game sends when it
// starts: its session start, a profile update and a leaderboard request.
//
//   node bench/sessions.js [--clients 1000] [--window 5000] [--workers N]
//
// BENCH_SERVER_NODE_ARGS passes options to the server's node, for example
// "--cpu-prof --cpu-prof-dir=/tmp/prof" to profile it.
//
// The server runs as its own process with a database file, as it would in
// use; the games are Socket.IO clients spread over worker threads so that
// their own work does not queue behind one event loop (by default one
// thread per two cores, two to eight). All games connect
// first; then each starts at a random moment within the window (0: all at
// once) and measures two round trips: "CS_INIT_SESSION" to its reply, and
// "CS_UPDATE_INFO" plus "CS_GET_LEADER_BOARD" to the board (which holds the
// update, the frames being handled in order). Reported: the median and 99th
// percentile of each, the replies lost (none within 10 s), and the server's
// memory (resident, and its peak) before and after.

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const { Worker, isMainThread, parentPort, workerData } = require('node:worker_threads');

const REPLY_TIMEOUT_MS = 10_000;

function arg(name, def) {
  const i = process.argv.indexOf(`--${name}`);
  return i >= 0 ? Number(process.argv[i + 1]) : def;
}

function playerId(n) {
  return `PID_B${String(n).padStart(9, '0')}`;
}

function profile(n, stars) {
  return {
    playerId: playerId(n),
    name: `Bench ${n}`,
    avatar: null,
    appVersion: 23,
    platform: 1,
    operatingSystem: 'Linux',
    deviceModel: 'bench',
    pack: 'com.example.game',
    power: 1,
    bullet: 5,
    coin: n * 10,
    totalStar: stars,
    lastLevelUnlock: 1 + Math.floor(stars / 3),
  };
}

// ---- a worker: its share of the games ----

async function runWorker() {
  const { io } = require('socket.io-client');
  const { url, games } = workerData;
  const target = new URL(url);
  const sockets = [];
  const connectOne = (g) =>
    new Promise((resolve, reject) => {
      const socket = io(target.origin, { path: target.pathname, transports: ['websocket'], reconnection: false, forceNew: true, timeout: 20_000 });
      socket.once('connect', () => resolve(socket));
      socket.once('connect_error', (e) => reject(new Error(`game ${g.n}: ${e.message}`)));
    });
  // A few at a time, as players arrive, not a wall of handshakes at once.
  for (let i = 0; i < games.length; i += 25) {
    sockets.push(...(await Promise.all(games.slice(i, i + 25).map(connectOne))));
  }
  parentPort.postMessage({ type: 'connected' });
  await new Promise((resolve) => parentPort.once('message', resolve));

  const waitFor = (socket, name) =>
    new Promise((resolve) => {
      const timer = setTimeout(() => {
        socket.off('msg', on);
        resolve(null);
      }, REPLY_TIMEOUT_MS);
      const on = (text) => {
        const frame = JSON.parse(text);
        if (frame.name !== name) return;
        clearTimeout(timer);
        socket.off('msg', on);
        resolve(frame.body);
      };
      socket.on('msg', on);
    });
  const send = (socket, name, body) => socket.emit('msg', JSON.stringify({ name, body }));

  const play = async (g, socket) => {
    await new Promise((r) => setTimeout(r, g.delay));
    const result = { init: null, board: null, ok: true };
    let t = performance.now();
    const initReply = waitFor(socket, 'SC_INIT_SESSION');
    send(socket, 'CS_INIT_SESSION', { playerInfo: profile(g.n, g.stars) });
    const init = await initReply;
    if (!init || init.status !== 0) return { ...result, ok: false };
    result.init = performance.now() - t;

    t = performance.now();
    const boardReply = waitFor(socket, 'SC_GET_LEADER_BOARD');
    send(socket, 'CS_UPDATE_INFO', { playerInfo: profile(g.n, g.stars + 1) });
    send(socket, 'CS_GET_LEADER_BOARD', { playerId: playerId(g.n), area: 0 });
    const board = await boardReply;
    if (!board || board.status !== 0 || board.myItem?.totalStar !== g.stars + 1) return { ...result, ok: false };
    result.board = performance.now() - t;
    return result;
  };
  const results = await Promise.all(games.map((g, i) => play(g, sockets[i])));
  for (const s of sockets) s.close();
  parentPort.postMessage({ type: 'results', results });
}

// ---- the main thread: the server, the workers, the figures ----

function memoryOf(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const kb = (key) => Number(status.match(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm'))?.[1] ?? NaN);
  return { rssMiB: kb('VmRSS') / 1024, peakMiB: kb('VmHWM') / 1024 };
}

function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

async function startServer(dir) {
  const nodeArgs = (process.env.BENCH_SERVER_NODE_ARGS ?? '').split(' ').filter(Boolean);
  const child = spawn(process.execPath, [...nodeArgs, path.join(__dirname, '..', 'bin', 'server.js')], {
    env: {
      ...process.env,
      SERVER_PORT: '0',
      SERVER_DATABASE: path.join(dir, 'bench.db'),
      SERVER_LOG_LEVEL: 'warn',
    },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const line = await new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).once('line', resolve);
    child.once('exit', (code) => reject(new Error(`the server exited with ${code}`)));
  });
  return { child, url: line.replace(/^listening on /, '') };
}

async function main() {
  const clients = arg('clients', 1000);
  const windowMs = arg('window', 5000);
  const defaultWorkers = Math.max(2, Math.min(8, Math.floor(os.availableParallelism() / 2)));
  const workers = Math.max(1, Math.min(arg('workers', defaultWorkers), clients));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-bench-'));
  const server = await startServer(dir);
  try {
    const games = Array.from({ length: clients }, (_, n) => ({ n, stars: (n * 7919) % 180, delay: Math.random() * windowMs }));
    const memoryBefore = memoryOf(server.child.pid);
    const threads = Array.from({ length: workers }, (_, w) =>
      new Worker(__filename, { workerData: { url: server.url, games: games.filter((g) => g.n % workers === w) } }),
    );
    const connectStart = performance.now();
    await Promise.all(threads.map((t) => new Promise((resolve, reject) => {
      t.once('message', resolve);
      t.once('error', reject);
    })));
    const connectMs = performance.now() - connectStart;
    const memoryConnected = memoryOf(server.child.pid);

    const runStart = performance.now();
    const done = threads.map((t) => new Promise((resolve, reject) => {
      t.on('message', (m) => m.type === 'results' && resolve(m.results));
      t.once('error', reject);
    }));
    threads.forEach((t) => t.postMessage('go'));
    const results = (await Promise.all(done)).flat();
    const runMs = performance.now() - runStart;
    const memoryAfter = memoryOf(server.child.pid);

    const sorted = (key) => results.map((r) => r[key]).filter((x) => x !== null).sort((a, b) => a - b);
    const init = sorted('init');
    const board = sorted('board');
    const all = [...init, ...board].sort((a, b) => a - b);
    const round = (x) => Math.round(x * 100) / 100;
    const figures = {
      clients,
      windowMs,
      workers,
      connectAllMs: Math.round(connectMs),
      runMs: Math.round(runMs),
      lost: results.filter((r) => !r.ok).length,
      roundTripMs: {
        all: { median: round(percentile(all, 50)), p99: round(percentile(all, 99)), max: round(all.at(-1)) },
        initSession: { median: round(percentile(init, 50)), p99: round(percentile(init, 99)) },
        updateAndBoard: { median: round(percentile(board, 50)), p99: round(percentile(board, 99)) },
      },
      serverMemoryMiB: {
        idle: round(memoryBefore.rssMiB),
        connected: round(memoryConnected.rssMiB),
        after: round(memoryAfter.rssMiB),
        peak: round(memoryAfter.peakMiB),
      },
    };
    process.stdout.write(`${JSON.stringify(figures, null, 2)}\n`);
    process.exitCode = figures.lost === 0 ? 0 : 1;
  } finally {
    server.child.kill('SIGTERM');
    await new Promise((r) => server.child.once('exit', r));
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

if (isMainThread) {
  main().catch((e) => {
    process.stderr.write(`bench: ${e.stack}\n`);
    process.exit(1);
  });
} else {
  runWorker().catch((e) => {
    process.stderr.write(`bench worker: ${e.stack}\n`);
    process.exit(1);
  });
}
