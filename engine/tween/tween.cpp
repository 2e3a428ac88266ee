// Tween and Sequence handles: every call locks the node and does nothing when
// the tween is gone.
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_system.h"

namespace eng {
namespace {

// Negative, infinite and NaN times all become 0, so one bad argument cannot make a delay or a
// sequence's length endless or undefined.
double Seconds(float s) { return std::isfinite(s) ? std::max(0.f, s) : 0.0; }

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (auto n = Lock()) n->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto n = Lock()) n->delay = Seconds(seconds);
  return *this;
}

// Zero counts as one loop, and any negative count is stored as -1. A tween already in a sequence
// gets 1 instead, because the sequence needs a finite length.
Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto n = Lock()) {
    n->loops = count < 0 ? (n->parent ? 1 : -1) : std::max(count, 1);
    n->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto n = Lock()) n->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto n = Lock()) n->relative = relative;
  return *this;
}

// A null object removes the tie, after which a sequence can again take over the target of a tween
// added to it.
Tween& Tween::SetTarget(GameObject* obj) {
  if (auto n = Lock()) n->TieTo(obj);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto n = Lock()) n->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto n = Lock()) n->onUpdate = std::move(callback);
  return *this;
}

// Only the root's flag counts for a nested tween, so setting one here would have no use.
void Tween::Pause() {
  if (auto n = Lock(); n && !n->parent) n->paused = true;
}

void Tween::Play() {
  if (auto n = Lock(); n && !n->parent) n->paused = false;
}

// The locked pointer keeps the node alive for the whole call, even if the system lets go of it
// meanwhile.
void Tween::Kill(bool complete) {
  if (auto n = Lock()) n->system->Kill(*n, complete);
}

// Stopped also looks at the enclosing sequences, so a nested tween ends with them. The completed
// flag is tested separately because a nested tween that finishes is not marked dead: a looping
// sequence may rewind it and make it active again.
bool Tween::IsActive() const {
  auto n = Lock();
  return n && !n->Stopped() && !n->completed;
}

bool Tween::IsPlaying() const {
  auto n = Lock();
  return n && !n->Stopped() && !n->completed && !n->Root().paused;
}

float Tween::Elapsed() const {
  auto n = Lock();
  return n ? static_cast<float>(n->elapsed) : 0.f;
}

float Tween::Duration() const {
  auto n = Lock();
  return n ? static_cast<float>(n->duration) : 0.f;
}

// --- sequences ----------------------------------------------------------------------

namespace {

// A sequence is fixed once it has been stepped.
std::shared_ptr<TweenNode> Editable(const std::shared_ptr<TweenNode>& seq) {
  if (!seq || seq->dead) return nullptr;
  // Both tests are needed: while a sequence is still in its delay, its elapsed time grows but
  // started stays false.
  if (seq->started || seq->elapsed > 0) {
    LogError("tween: a sequence cannot change once it has started playing");
    return nullptr;
  }
  return seq;
}

// Starts at the node itself, so adding a sequence to itself is caught as well as adding an outer
// sequence to an inner one. Either would close the parent chain into a ring, and walks such as
// Root would not end.
bool Contains(const TweenNode& inner, const TweenNode* maybeAncestor) {
  for (const TweenNode* p = &inner; p; p = p->parent)
    if (p == maybeAncestor) return true;
  return false;
}

void InsertSorted(TweenNode& seq, SequenceEntry entry) {
  // The upper bound places an entry after those with an equal start, so ties play in the order
  // they were added: a new 1 among 0, 1, 1, 2 goes just before the 2. Stepping stops at the first
  // entry that starts too late, so it relies on this order.
  auto at = std::upper_bound(seq.entries.begin(), seq.entries.end(), entry.start,
                             [](double start, const SequenceEntry& e) { return start < e.start; });
  seq.entries.insert(at, std::move(entry));
}

}  // namespace

void Sequence::Add(double start, const Tween& tween) {
  auto seq = Editable(Lock());
  auto child = tween.Lock();
  if (!seq || !child) return;
  if (child->parent || child->dead || child->started || Contains(*seq, child.get())) {
    LogError("tween: only a tween that has not started, and is in no sequence, can join one");
    return;
  }
  child->parent = seq.get();
  // Time counted on its own during a delay is dropped, and a pause is lifted because Play would no
  // longer affect a nested tween.
  child->elapsed = 0;
  child->paused = false;
  // Must precede the EndTime call below, so that the sequence's length counts a single play.
  if (child->loops < 0) child->loops = 1;
  InsertSorted(*seq, SequenceEntry{start, child, nullptr, false});
  // With undelayed tweens of 1 s and 0.5 s appended, lastStart is 1 and the duration 1.5; joining
  // one of 2 s starts it at 1 and extends the duration to 3.
  seq->lastStart = start;
  seq->duration = std::max(seq->duration, start + child->EndTime());
  if (!seq->hasLife && child->hasLife) {
    seq->owner = child->owner;
    seq->life = child->life;
    seq->hasLife = true;
  }
}

Sequence& Sequence::Append(Tween tween) {
  if (auto seq = Lock()) Add(seq->duration, tween);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (auto seq = Lock()) Add(seq->lastStart, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  Add(Seconds(atSeconds), tween);
  return *this;
}

// Only the length grows, with no entry added. A following Append starts later, while Join still
// lines up with the last tween.
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto seq = Editable(Lock())) seq->duration += Seconds(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto seq = Lock()) AddCallback(seq->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  AddCallback(Seconds(atSeconds), std::move(callback));
  return *this;
}

// Leaves lastStart alone, so a Join after a callback still refers to the last tween. A callback
// set beyond the current end lengthens the sequence to reach it.
void Sequence::AddCallback(double at, std::function<void()> callback) {
  auto seq = Editable(Lock());
  if (!seq) return;
  InsertSorted(*seq, SequenceEntry{at, nullptr, std::move(callback), false});
  seq->duration = std::max(seq->duration, at);
}

}  // namespace eng
