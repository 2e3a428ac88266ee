'use strict';
// One game connection: reads its "msg" frames, keeps them in order, checks
// them and hands each to its message's handler (messages/), then answers.
//
// Frames are handled one after another, each after the previous one's store
// work has finished, so that a profile update sent before a leaderboard
// request is in the board it gets back, whatever store sits behind. The
// cheap checks (the rate budgets, the queue length) come before a frame is
// even parsed, so that a flood costs little. A refused frame is answered
// with a non-zero status and the connection stays open; log lines about
// refused frames are limited to one per kind and second, with a count of
// the rest.

const { Status, ERROR_REPLY, EVENT, decodeFrame, encodeFrame, replyBody } = require('./protocol');
const { TokenBucket } = require('./rate_limit');

const WINDOW_MS = 1000;

// Counts refusals of one kind and logs the first of each second in full, the
// rest as one line when the second is over.
class RefusalLog {
  constructor(logger, label) {
    this.logger = logger;
    this.label = label;
    this.counts = new Map();
    this.timer = null;
  }

  // Returns true for the first refusal of its kind in the current second.
  note(kind, text) {
    const n = this.counts.get(kind) ?? 0;
    this.counts.set(kind, n + 1);
    if (n === 0) this.logger.warn(`${this.label}: ${text}`);
    if (!this.timer) {
      this.timer = setTimeout(() => this.flush(), WINDOW_MS);
      this.timer.unref();
    }
    return n === 0;
  }

  flush() {
    this.timer = null;
    for (const [kind, n] of this.counts) {
      if (n > 1) this.logger.warn(`${this.label}: ${n - 1} more refused in the last second (${kind})`);
    }
    this.counts.clear();
  }

  stop() {
    if (this.timer) clearTimeout(this.timer);
    this.flush();
  }
}

class Connection {
  constructor(socket, server) {
    this.socket = socket;
    this.server = server;
    this.settings = server.settings;
    this.storage = server.storage;
    this.logger = server.logger;
    this.address = socket.handshake.address;
    this.countryCode = server.countries.lookup(this.address);
    // Set by "CS_INIT_SESSION": { id, playerId, countryCode }.
    this.session = null;
    const r = this.settings.rateLimits;
    this.frames = new TokenBucket(r.framesPerSecond, r.frameBurst, server.now());
    this.logEvents = new TokenBucket(r.logEventsPerSecond, r.logEventBurst, server.now());
    this.pending = 0;
    this.queue = Promise.resolve();
    this.closed = false;
    this.refusals = new RefusalLog(this.logger, `connection ${socket.id}`);

    socket.on(EVENT, (arg) => this.receive(arg));
    socket.on('disconnect', (reason) => this.onDisconnect(reason));
  }

  receive(arg) {
    const now = this.server.now();
    if (!this.frames.take(now) || this.pending >= this.settings.rateLimits.maxPending) {
      if (this.refusals.note('over the frame budget', 'frames over the budget are dropped')) {
        this.send(ERROR_REPLY, replyBody(Status.RATE_LIMITED, 'too many frames; slow down', { request: '' }));
      }
      return;
    }
    const frame = decodeFrame(arg);
    const handler = frame.name === undefined ? undefined : this.server.handlers.get(frame.name);
    if (frame.error) {
      this.refuse(frame.name ?? '', handler, Status.BAD_FRAME, frame.error);
      return;
    }
    if (!handler) {
      this.refuse(frame.name, undefined, Status.UNKNOWN_MESSAGE, 'no such message');
      return;
    }
    if (handler.logEvent && !this.logEvents.take(now)) {
      if (this.refusals.note('over the log-event budget', 'log events over the budget are dropped')) {
        this.send(ERROR_REPLY, replyBody(Status.RATE_LIMITED, 'too many log events; slow down', { request: frame.name }));
      }
      return;
    }
    this.pending += 1;
    this.queue = this.queue
      .then(() => this.handle(frame.name, handler, frame.body))
      .finally(() => {
        this.pending -= 1;
      });
  }

  async handle(name, handler, body) {
    if (handler.session && !this.session) {
      this.refuse(name, handler, Status.NO_SESSION, 'no session: send "CS_INIT_SESSION" first');
      return;
    }
    const checked = handler.schema(body);
    if (checked.error) {
      this.refuse(name, handler, Status.BAD_BODY, `field ${checked.error}`);
      return;
    }
    const value = checked.value;
    if (handler.session && 'playerId' in value && value.playerId !== this.session.playerId) {
      this.refuse(name, handler, Status.WRONG_PLAYER, 'the player id is not the session\'s');
      return;
    }
    let result;
    try {
      result = await handler.run(this, value);
    } catch (e) {
      this.logger.error(`connection ${this.socket.id}: ${name} failed: ${e.stack ?? e}`);
      this.reply(name, handler, replyBody(Status.SERVER_ERROR, 'the server could not answer; try again later'));
      return;
    }
    if (!result) return;
    if (result.status) {
      this.refuse(name, handler, result.status, result.msg);
      return;
    }
    this.reply(name, handler, replyBody(Status.OK, 'ok', result.fields, result.accessToken));
  }

  refuse(name, handler, status, reason) {
    const shown = name ? `"${name}"` : 'a frame';
    this.refusals.note(`status ${status}`, `${shown} refused (status ${status}): ${reason}`);
    this.reply(name, handler, replyBody(status, reason));
  }

  // A request's own reply when the catalogue has one, the error reply
  // (which names the request) otherwise.
  reply(name, handler, body) {
    if (handler?.reply) this.send(handler.reply, body);
    else if (body.status !== Status.OK) this.send(ERROR_REPLY, { ...body, request: name });
  }

  send(name, body) {
    if (!this.closed) this.socket.emit(EVENT, encodeFrame(name, body));
  }

  onDisconnect(reason) {
    this.closed = true;
    this.refusals.stop();
    const session = this.session;
    this.logger.debug(`connection ${this.socket.id} closed (${reason})`);
    if (!session) return;
    // After the frames already read, so that their store work is done first.
    this.queue = this.queue.then(() =>
      this.storage.endSession(session.id, this.server.now()).catch((e) => {
        this.logger.error(`connection ${this.socket.id}: ending the session failed: ${e.message}`);
      }),
    );
    this.server.track(this.queue);
  }
}

module.exports = { Connection };
