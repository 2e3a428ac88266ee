'use strict';
// Every client message the server answers, by its name on the wire. Each
// module handles one concern and is made with the settings and the server
// (its store and clock); a handler is
//   { reply, session, logEvent?, schema, run(connection, checkedBody) }
// where `reply` is the name of its answer (null: answered only when refused),
// `session` whether a session must be open, and `run` returns
// { fields, accessToken? }, { status, msg } for a refusal, or null.

const modules = [
  require('./session'),
  require('./profile'),
  require('./leaderboard'),
  require('./challenge'),
  require('./daily_quest'),
  require('./log_event'),
  require('./push_token'),
];

function createHandlers(settings, server) {
  const handlers = new Map();
  for (const make of modules) {
    for (const [name, handler] of Object.entries(make(settings, server))) {
      if (handlers.has(name)) throw new Error(`two handlers for ${name}`);
      handlers.set(name, handler);
    }
  }
  return handlers;
}

module.exports = { createHandlers };
