'use strict';
// What the server keeps, behind one small interface, so that a shared
// database (several server processes behind one address) can take SQLite's
// place without touching the message handlers. Every method returns a
// promise, the shape a networked store needs; the SQLite store answers at
// once.
//
// A store implements:
//
//   savePlayer(profile, { countryCode, now })
//       Insert or replace the player's profile (the fields of the game's
//       PlayerInfo, already checked). The time a total star count was first
//       reached is kept; it breaks ties on the leaderboard, earlier first.
//   startSession({ tokenHash, playerId, countryCode, now }) -> sessionId
//   endSession(sessionId, now)
//   findSession(tokenHash) -> { id, playerId, countryCode, startedAt } | null
//       An open session by the hash of its access token.
//   topPlayers({ countryCode, limit }) -> [row]
//   around({ playerId, countryCode, nearby }) -> { nearby: [row], mine: row | null }
//       Rows are { rank, playerId, name, avatar, totalStar, countryCode },
//       ordered by stars (most first), then by who reached them first, then
//       by player id. countryCode null is the world board, otherwise the
//       board of the players last seen in that country. `nearby` rows are
//       the ones right above and below the player, the player included;
//       `mine` is null when the player is not on that board.
//   rank(playerId) -> { rank, total } | null
//       The player's place on the world board and the number of players.
//   addLogEvent(sessionId, playerId, event, now)
//   setPushToken(playerId, token, now)
//       An empty token forgets the player's token.
//   addAnalyticsEvents(installId, events, now) -> { stored, duplicates }
//       events: [{ id, source, name, params, time, playerId | null }]; an
//       event whose id is already kept is skipped (a batch sent again).
//   analyticsSummary({ since }) -> [{ source, name, count, installs, players }]
//       Events received since `since` (ms), per source and name, most first.
//   analyticsOfInstall(installId, limit) -> [event], in the order received.
//   close()

const { SqliteStore } = require('./sqlite');

function openStorage(settings) {
  return new SqliteStore(settings.database);
}

module.exports = { openStorage };
