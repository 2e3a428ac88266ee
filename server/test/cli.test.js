'use strict';
// The server as the game's tests run it: a child process on a free port that
// says where it listens, keeps its data across a restart, and stops on
// SIGTERM.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const { connect, playerInfo } = require('./helpers');

const BIN = path.join(__dirname, '..', 'bin', 'server.js');

function startChild(env) {
  const child = spawn(process.execPath, [BIN], { env: { ...process.env, SERVER_LOG_LEVEL: 'warn', ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => (stderr += d));
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal, stderr })));
  const listening = new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).once('line', (line) => resolve(line));
    exited.then((r) => reject(new Error(`exited ${r.code}: ${r.stderr}`)));
  });
  listening.catch(() => {}); // a test that expects the exit awaits `exited`
  return { child, listening, exited };
}

test('a child process on a free port keeps its data across a restart', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'server-cli-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const env = { SERVER_PORT: '0', SERVER_DATABASE: path.join(dir, 'game.db') };
  const me = playerInfo({ totalStar: 33 });

  const first = startChild(env);
  const line = await first.listening;
  const url = line.match(/^listening on (http:\/\/127\.0\.0\.1:\d+\/socket\.io\/)$/)?.[1];
  assert.ok(url, line);
  const peer = await connect(url);
  assert.equal((await peer.initSession(me)).status, 0);
  const gone = new Promise((resolve) => peer.socket.once('disconnect', resolve));
  first.child.kill('SIGTERM');
  assert.deepEqual((await first.exited).code, 0);
  await gone;

  const second = startChild(env);
  const again = await connect((await second.listening).slice('listening on '.length));
  await again.initSession(me);
  const rank = await again.request('CS_GET_RANK', { playerId: me.playerId }, 'SC_GET_RANK');
  assert.deepEqual([rank.status, rank.rank], [0, 1]);
  const board = await again.request('CS_GET_LEADER_BOARD', { playerId: me.playerId, area: 0 }, 'SC_GET_LEADER_BOARD');
  assert.equal(board.top100.length, 1, 'the same player, not a second row');
  again.close();
  second.child.kill('SIGTERM');
  assert.equal((await second.exited).code, 0);
});

test('a wrong setting ends the process with the reason', async () => {
  const { exited } = startChild({ SERVER_PORT: 'eighty' });
  const r = await exited;
  assert.equal(r.code, 1);
  assert.match(r.stderr, /SERVER_PORT: "eighty" is not a whole number/);
});
