'use strict';
// One line per event, to standard error, with a level; the first line on
// standard output stays free for the address the server listens on, which
// the game's tests read.
//
// Nothing that is a secret is handed to the logger: access tokens and push
// tokens are never part of a line, and a refused frame is described by its
// message name and the reason, never by its text.

const LEVELS = { silent: 0, error: 1, warn: 2, info: 3, debug: 4 };

function createLogger(level = 'info', write = (line) => process.stderr.write(`${line}\n`)) {
  const threshold = LEVELS[level] ?? LEVELS.info;
  const at = (name) => (text) => {
    if (LEVELS[name] <= threshold) write(`${new Date().toISOString()} ${name}: ${text}`);
  };
  return { error: at('error'), warn: at('warn'), info: at('info'), debug: at('debug') };
}

module.exports = { createLogger };
