'use strict';
// A token bucket: `perSecond` tokens flow in, at most `burst` are kept. A
// connection spends one per frame (and one more per log event from a second
// bucket), so a client may send a burst at session start and a steady trickle
// afterwards, while a flood is cut off at the door before it is parsed.

class TokenBucket {
  constructor(perSecond, burst, now = Date.now()) {
    this.perSecond = perSecond;
    this.burst = burst;
    this.tokens = burst;
    this.last = now;
  }

  take(now = Date.now()) {
    const elapsed = Math.max(0, now - this.last) / 1000;
    this.last = now;
    this.tokens = Math.min(this.burst, this.tokens + elapsed * this.perSecond);
    if (this.tokens < 1) return false;
    this.tokens -= 1;
    return true;
  }
}

module.exports = { TokenBucket };
