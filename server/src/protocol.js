'use strict';
// The wire: every message either way is one Socket.IO event "msg" whose only
// argument is the JSON text of {"name", "body"}. The game sends that text as a
// string; an already-parsed object is taken too, since some Socket.IO clients
// hand objects over unasked. Replies go out as text, the form the game sends.

const EVENT = 'msg';

// Non-zero statuses of a refused request. The game only tells 0 from the
// rest; the numbers let the studio see in a capture why a request failed.
const Status = Object.freeze({
  OK: 0,
  BAD_FRAME: 1, // not JSON, or not {"name", "body"}
  UNKNOWN_MESSAGE: 2, // a name this server does not answer
  BAD_BODY: 3, // a field of the wrong type, length or range
  NO_SESSION: 4, // a request before "CS_INIT_SESSION"
  WRONG_PLAYER: 5, // a player id that is not the session's
  RATE_LIMITED: 6, // over the connection's frame or log-event budget
  SERVER_ERROR: 7, // the store failed; the request may be sent again
  NOT_FOUND: 8, // nothing known for the request (a country board without a country)
});

// The reply to a refused message that has no reply of its own in the
// catalogue (a profile update, a log event, a frame that cannot be read).
// The game logs it as a message it has no handler for, and goes on.
const ERROR_REPLY = 'SC_ERROR';

// Decodes the event's argument. Returns { name, body } or { error }.
function decodeFrame(arg) {
  let frame = arg;
  if (typeof arg === 'string') {
    try {
      frame = JSON.parse(arg);
    } catch {
      return { error: 'the frame is not JSON' };
    }
  }
  if (typeof frame !== 'object' || frame === null || Array.isArray(frame) || Buffer.isBuffer(frame)) {
    return { error: 'the frame is not a {"name", "body"} object' };
  }
  const { name, body } = frame;
  if (typeof name !== 'string' || name.length === 0 || name.length > 64) {
    return { error: 'the frame has no message name' };
  }
  if (body !== undefined && body !== null && (typeof body !== 'object' || Array.isArray(body))) {
    return { name, error: 'the body is not an object' };
  }
  return { name, body: body ?? {} };
}

function encodeFrame(name, body) {
  return JSON.stringify({ name, body });
}

// Every reply carries the three fields the game's incoming messages share.
function replyBody(status, msg, fields = {}, accessToken = '') {
  return { status, msg, accessToken, ...fields };
}

module.exports = { EVENT, Status, ERROR_REPLY, decodeFrame, encodeFrame, replyBody };
