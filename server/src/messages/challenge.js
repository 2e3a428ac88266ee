'use strict';
// "CS_GET_CHALLENGE_INFO_2": the challenge open now and the one that opens
// next, from the server's settings (a list of challenges with opening times).
// "CS_GET_CHALLENGE_INFO" is the older request of the same; it is answered
// under the older reply name, which the game still reads.

const v = require('../validate');

function challengeInfo(c) {
  return {
    level: c.level,
    assetbundle: c.assetbundle ?? '',
    openDate: c.openDate,
    paths: c.paths ?? [],
    stars: c.stars ?? [],
    levelType: c.levelType ?? 0,
    assetbundlePath: c.assetbundlePath ?? 'challengepath',
  };
}

// The current challenge is the one opened last; of two opened at the same
// time, the later in the list. The next is the first still to open.
function currentAndNext(challenges, now) {
  let current = null;
  let next = null;
  for (const c of challenges) {
    if (c.openDate <= now) {
      if (!current || c.openDate >= current.openDate) current = c;
    } else if (!next || c.openDate < next.openDate) {
      next = c;
    }
  }
  return { current, next };
}

module.exports = (settings) => {
  const handler = (reply) => ({
    reply,
    session: true,
    schema: v.object({}),
    async run(conn) {
      const { current, next } = currentAndNext(settings.challenges, conn.server.now());
      const fields = {};
      if (current) fields.challengeInfo = challengeInfo(current);
      if (next) fields.nextChallengeInfo = challengeInfo(next);
      return { fields };
    },
  });
  return {
    CS_GET_CHALLENGE_INFO_2: handler('SC_GET_CHALLENGE_INFO_2'),
    CS_GET_CHALLENGE_INFO: handler('SC_GET_CHALLENGE_INFO'),
  };
};

module.exports.currentAndNext = currentAndNext;
