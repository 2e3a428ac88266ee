#!/usr/bin/env node
'use strict';
// Starts the game server: `server.js [--settings FILE]`. The first line on
// standard output is "listening on URL", with the port actually taken (a
// port of 0 picks a free one), for scripts and tests that start it.

const { loadSettings, startServer, SettingsError } = require('../src');

function parseArgs(argv) {
  const args = { settings: '' };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--settings' && i + 1 < argv.length) args.settings = argv[++i];
    else if (argv[i] === '--help' || argv[i] === '-h') args.help = true;
    else throw new SettingsError(`unknown argument: ${argv[i]}`);
  }
  return args;
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  if (args.help) {
    process.stdout.write('usage: server.js [--settings FILE]\nSettings and environment variables: see README.md\n');
    return;
  }
  const settings = loadSettings({ file: args.settings });
  const server = await startServer(settings);
  process.stdout.write(`listening on ${server.url}\n`);
  let stopping = false;
  const stop = async () => {
    if (stopping) return;
    stopping = true;
    await server.stop();
    process.exit(0);
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main().catch((e) => {
  process.stderr.write(`server: ${e instanceof SettingsError ? e.message : e.stack}\n`);
  process.exit(1);
});
