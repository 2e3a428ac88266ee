// Timeline stepping. A node's own time is its delay followed by its loops;
// within a loop the body is either a value track (eased progress applied to
// a target) or a sequence of entries. Forward steps fire callbacks on the way;
// seeks (backward passes of a yoyo sequence, rewinds for a new loop) only set
// values and reset what will fire again.
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Frame times are floats summed in a double: 30 frames of 1/60 s reach 0.5 s
// only to within about 1e-7 s. A node this close to its end has ended.
constexpr double kEndSlack = 1e-6;
// A frame that passes more loops than this of a sequence only plays the last
// ones (loops far shorter than a frame).
constexpr long long kMaxSequenceLoopsPerStep = 4;

struct LoopPosition {
  long long loop = 0;
  double within = 0;  // seconds into that loop
};

LoopPosition PositionAt(const TweenNode& n, double body) {
  const long long lastLoop = n.loops > 0 ? n.loops - 1 : 0;
  if (n.duration <= 0) return {lastLoop, 0};
  if (n.loops >= 0 && body >= n.LoopedLength()) return {lastLoop, n.duration};
  const long long loop = static_cast<long long>(std::floor(body / n.duration));
  return {loop, body - static_cast<double>(loop) * n.duration};
}

bool IsForwardPass(const TweenNode& n, long long loop) { return !(n.loopType == LoopType::Yoyo && (loop & 1)); }

// A nested node still worth stepping; one whose target died is killed here.
bool Usable(TweenNode& c) {
  if (c.dead) return false;
  if (c.TargetGone()) {
    c.dead = true;
    return false;
  }
  return true;
}

// Sets every entry to sequence time `s` without firing anything: entries that
// start later go back to their start (latest first), then the others are laid
// in order so that a later entry wins where two touch the same value.
void SeekBody(TweenNode& seq, double s) {
  for (auto it = seq.entries.rbegin(); it != seq.entries.rend(); ++it) {
    if (it->start <= s) continue;
    if (it->tween) {
      if (Usable(*it->tween) && it->tween->started) SeekNode(*it->tween, 0);
    } else {
      it->fired = false;
    }
  }
  for (SequenceEntry& e : seq.entries) {
    if (e.start > s) break;
    if (e.tween) {
      if (Usable(*e.tween)) SeekNode(*e.tween, s - e.start);
    } else {
      e.fired = e.start < s;  // one exactly at s fires again when played forward
    }
  }
}

// Plays the entries forward up to sequence time `s`, in start order.
void PlayBodyForward(TweenNode& seq, double s) {
  for (size_t i = 0; i < seq.entries.size(); ++i) {
    SequenceEntry& e = seq.entries[i];
    if (e.start > s + kEndSlack) break;
    if (e.tween) {
      std::shared_ptr<TweenNode> child = e.tween;  // held while its callbacks run
      if (Usable(*child)) AdvanceNode(*child, std::max(0.0, s - e.start));
    } else if (!e.fired) {
      e.fired = true;
      if (e.callback) {
        auto callback = e.callback;
        callback();
      }
    }
    if (seq.Stopped()) return;
  }
}

// Applies loop `loop` of the body at `within` seconds into it.
void DriveBody(TweenNode& n, long long loop, double within, bool seeking) {
  const bool forward = IsForwardPass(n, loop);
  if (n.track) {
    double p = n.duration > 0 ? within / n.duration : 1;
    if (!forward) p = 1 - p;
    n.track->Apply(EaseValue(n.ease, static_cast<float>(p)));
  } else if (n.isSequence) {
    const double s = forward ? within : n.duration - within;
    if (forward && !seeking) PlayBodyForward(n, s);
    else SeekBody(n, s);
  }
}

// Between two loops of a sequence: a pass that plays forward starts from the
// sequence's start state, with every callback armed again.
void CrossLoopBoundary(TweenNode& n, long long finishedLoop) {
  if (n.isSequence && IsForwardPass(n, finishedLoop + 1)) SeekBody(n, 0);
}

}  // namespace

bool TweenNode::Stopped() const {
  for (const TweenNode* p = this; p; p = p->parent)
    if (p->dead || p->TargetGone()) return true;
  return false;
}

TweenNode& TweenNode::Root() {
  TweenNode* n = this;
  while (n->parent) n = n->parent;
  return *n;
}

void TweenNode::TieTo(GameObject* obj) {
  owner.Reset(obj);
  life = obj ? obj->lifeToken().Watch() : std::weak_ptr<char>{};
  hasLife = obj != nullptr;
}

void AdvanceNode(TweenNode& n, double t) {
  if (n.dead || n.completed) return;
  if (n.started && t < n.elapsed) return;  // forward only
  const double previous = n.elapsed;
  n.elapsed = t;
  if (t < n.delay) return;
  struct SteppingFlag {
    TweenNode& n;
    explicit SteppingFlag(TweenNode& node) : n(node) { n.stepping = true; }
    ~SteppingFlag() { n.stepping = false; }
  } steppingFlag(n);

  double previousBody = std::max(0.0, previous - n.delay);
  if (!n.started) {
    n.started = true;
    if (n.loops < 0 && n.duration <= 0) n.loops = 1;  // an instant loop cannot repeat forever
    if (n.track) n.track->Capture(n.relative);
    previousBody = 0;
  }

  const double length = n.LoopedLength();
  double body = t - n.delay;
  const bool ended = body >= length - kEndSlack;
  if (ended) body = length;

  const LoopPosition from = PositionAt(n, previousBody);
  const LoopPosition to = PositionAt(n, body);
  if (n.isSequence) {
    long long loop = from.loop;
    if (to.loop - loop > kMaxSequenceLoopsPerStep) {
      loop = to.loop - kMaxSequenceLoopsPerStep;
      SeekBody(n, 0);
    }
    for (; loop < to.loop; ++loop) {
      DriveBody(n, loop, n.duration, false);  // finish the loop being played
      if (n.Stopped()) return;
      CrossLoopBoundary(n, loop);
    }
  }
  DriveBody(n, to.loop, to.within, false);
  if (n.Stopped()) return;

  if (n.onUpdate) {
    auto onUpdate = n.onUpdate;  // the callback may replace itself
    onUpdate();
    if (n.Stopped()) return;
  }
  if (!ended) return;
  n.completed = true;
  if (!n.parent) n.dead = true;
  if (n.onComplete) {
    auto onComplete = n.onComplete;
    onComplete();
  }
}

void SeekNode(TweenNode& n, double t) {
  n.elapsed = t;
  if (!n.started) return;  // never played: nothing to put back
  const double length = n.LoopedLength();
  double body = std::max(0.0, t - n.delay);
  const bool atEnd = body >= length - kEndSlack;
  if (atEnd) body = length;
  n.completed = atEnd && t > 0;
  const LoopPosition at = PositionAt(n, body);
  DriveBody(n, at.loop, at.within, true);
}

}  // namespace eng
