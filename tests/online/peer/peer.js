'use strict';
// A scriptable Socket.IO 4 server for the online tests. It answers the game's
// requests the way a game server would, reports every frame it receives as
// one JSON line on standard output, and takes commands as JSON lines on
// standard input, so that a test can change a reply, push frames at the game
// or drop its connections. It stops when its standard input closes, so a
// test that dies takes its peer with it. It has no npm packages of its own:
// it loads the socket.io that tools/setup/server-deps.sh installs for the
// game server, so that both speak the same version.
//
//   node peer.js [--port N] [--cert FILE --key FILE] [--token TEXT]
//
// Output lines: {"event":"listening","port":N} first, then "connection",
// "msg" (with the frame's "name", "body" and "argType"), "disconnect" and
// "done" (a command was carried out, with its "id").
// Commands: {"cmd":"reply","name":"CS_GET_RANK","frame":{...}|null,"asObject":bool}
//           {"cmd":"emit","arg":<text or object>,"count":N}
//           {"cmd":"emit","longText":N}  (one argument of N letters)
//           {"cmd":"disconnect"}
// Each command may carry an "id" that its "done" line repeats.

const fs = require('node:fs');
const http = require('node:http');
const https = require('node:https');
const { createRequire } = require('node:module');
const path = require('node:path');
const readline = require('node:readline');

const serverRequire = createRequire(path.join(__dirname, '..', '..', '..', 'server', 'package.json'));
const { Server } = serverRequire('socket.io');

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const token = option('token', 'peer-token');
const port = Number(option('port', '0'));
const cert = option('cert', '');
const key = option('key', '');

function say(line) {
  process.stdout.write(`${JSON.stringify(line)}\n`);
}

const base = (fields, accessToken = '') => ({ status: 0, msg: 'ok', accessToken, ...fields });
const item = (rank, name, stars) => ({ rank, playerId: `PID_${rank}`, name, avatar: '', totalStar: stars, countryCode: 'VN' });

// Request name -> the reply frame (null: no reply), built per request.
const replies = {
  CS_INIT_SESSION: () => ({
    name: 'SC_INIT_SESSION',
    body: base({ appConfig: { greeting: 'hello' }, countryCode: 'VN' }, token),
  }),
  CS_GET_RANK: () => ({ name: 'SC_GET_RANK', body: base({ rank: 42, rankPoint: 12.5 }) }),
  CS_GET_CHALLENGE_INFO_2: () => ({
    name: 'SC_GET_CHALLENGE_INFO_2',
    body: base({
      challengeInfo: { level: 7, assetbundle: 'challenge7', openDate: 0, paths: [1, 2, 3], stars: [4, 5], levelType: 1, assetbundlePath: 'challengepath' },
      nextChallengeInfo: { level: 8, openDate: 1893456000000, paths: [2], stars: [], levelType: 2 },
    }),
  }),
  CS_GET_LEADER_BOARD: (body) => ({
    name: 'SC_GET_LEADER_BOARD',
    body: base({
      playerId: body.playerId,
      area: body.area,
      top100: [item(1, 'Ana', 180), item(2, 'Bao', 170)],
      topNearby: [item(41, 'Chi', 90)],
      myItem: item(42, 'Me', 88),
    }, token),
  }),
  CS_GET_LIST_DAILY_QUEST: (body) => ({
    name: 'SC_GET_LIST_DAILY_QUEST',
    body: base({ page: body.page, dailyQuestInfos: [{ level: 3, day: 'Mon' }], endNext: true, endPrev: true }),
  }),
};
const sendAsObject = new Set();

function send(socket, frame, asObject) {
  socket.emit('msg', asObject ? frame : JSON.stringify(frame));
}

const server = cert ? https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(key) }) : http.createServer();
const io = new Server(server, { transports: ['websocket'], serveClient: false, maxHttpBufferSize: 1e6 });

io.on('connection', (socket) => {
  say({ event: 'connection', id: socket.id });
  socket.on('msg', (arg) => {
    let frame;
    try {
      frame = typeof arg === 'string' ? JSON.parse(arg) : arg;
    } catch {
      say({ event: 'msg', name: null, body: null, argType: typeof arg });
      return;
    }
    say({ event: 'msg', name: frame.name, body: frame.body, argType: typeof arg });
    const make = replies[frame.name];
    if (make) {
      const reply = make(frame.body ?? {});
      if (reply) send(socket, reply, sendAsObject.has(frame.name));
    }
  });
  socket.on('disconnect', (reason) => say({ event: 'disconnect', reason }));
});

function run(command) {
  switch (command.cmd) {
    case 'reply': {
      const frame = command.frame ?? null;
      replies[command.name] = () => frame;
      if (command.asObject) sendAsObject.add(command.name);
      else sendAsObject.delete(command.name);
      break;
    }
    case 'emit': {
      const count = command.count ?? 1;
      const arg = command.longText ? 'x'.repeat(command.longText) : command.arg;
      for (const socket of io.of('/').sockets.values()) {
        for (let i = 0; i < count; i++) socket.emit('msg', arg);
      }
      break;
    }
    case 'disconnect':
      io.disconnectSockets(true);
      break;
    default:
      throw new Error(`unknown command ${command.cmd}`);
  }
}

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  if (!line.trim()) return;
  let command;
  try {
    command = JSON.parse(line);
    run(command);
    say({ event: 'done', id: command.id ?? null });
  } catch (error) {
    say({ event: 'error', id: command?.id ?? null, message: String(error.message ?? error) });
  }
}).on('close', () => process.exit(0));

server.listen(port, '127.0.0.1', () => say({ event: 'listening', port: server.address().port }));
