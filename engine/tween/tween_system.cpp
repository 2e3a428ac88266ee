// The tween runner: steps every top-level tween once per frame, kills the
// ones whose target is gone, and handles kill, complete, pause and play by
// object. Nodes killed during a frame are dropped at its end.
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_node.h"

namespace eng {
namespace {

// Marks the nested tweens tied to `obj` as dead, at any depth.
void KillNestedOf(TweenNode& seq, const GameObject* obj) {
  for (SequenceEntry& e : seq.entries) {
    if (!e.tween) continue;
    if (e.tween->owner.get() == obj) e.tween->dead = true;
    if (e.tween->isSequence) KillNestedOf(*e.tween, obj);
  }
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

TweenSystem::~TweenSystem() = default;

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
  // Tweens made during this loop (in callbacks) are appended and wait a frame.
  const size_t count = nodes_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenNode> node = nodes_[i];
    if (node->dead || node->parent) continue;
    if (node->TargetGone()) {  // paused ones too, so they are freed
      node->dead = true;
      continue;
    }
    if (node->paused) continue;
    const double step = std::max(0.f, node->unscaled ? unscaledDeltaTime : deltaTime);
    if (step == 0 && node->started) continue;  // time stands still (time scale 0)
    AdvanceNode(*node, node->elapsed + step);
    if (node->completeRequested && !node->dead) CompleteNow(*node);
  }
  Compact();
}

void TweenSystem::Compact() {
  std::erase_if(nodes_, [](const std::shared_ptr<TweenNode>& n) { return n->dead || n->parent; });
}

Tween TweenSystem::Make(std::unique_ptr<TweenTrack> track, float duration, GameObject* owner) {
  auto node = std::make_shared<TweenNode>();
  node->system = this;
  node->duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.0;
  node->track = std::move(track);
  if (owner) node->TieTo(owner);
  nodes_.push_back(node);
  return Tween(node);
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> callback) {
  Tween t = Make(nullptr, seconds, nullptr);
  t.OnComplete(std::move(callback));
  return t;
}

Sequence TweenSystem::CreateSequence() {
  Tween t = Make(nullptr, 0, nullptr);
  auto node = t.Lock();
  node->isSequence = true;
  node->ease = Ease::Linear;
  return Sequence(node);
}

void TweenSystem::Kill(TweenNode& node, bool complete) {
  if (node.dead) return;
  if (node.parent) {  // a nested tween just leaves its sequence
    node.dead = true;
    return;
  }
  if (complete && !node.TargetGone()) {
    if (node.stepping) {
      node.completeRequested = true;  // finished by Update once the step returns
      return;
    }
    CompleteNow(node);
  }
  node.dead = true;
}

void TweenSystem::CompleteNow(TweenNode& node) {
  if (node.loops < 0) {  // forever: stop at the end of the loop being played
    const double body = std::max(0.0, node.elapsed - node.delay);
    const double loop = node.duration > 0 ? std::floor(body / node.duration) : 0;
    node.loops = static_cast<int>(std::min(loop + 1, 1e9));
  }
  AdvanceNode(node, std::max(node.elapsed, node.EndTime()));
  node.dead = true;
}

int TweenSystem::KillTweensOf(GameObject* obj, bool complete) {
  if (!obj) return 0;
  const auto snapshot = nodes_;  // completion callbacks may add tweens
  int killed = 0;
  for (const auto& node : snapshot) {
    if (node->dead || node->parent) continue;
    if (node->isSequence) KillNestedOf(*node, obj);
    if (node->owner.get() != obj) continue;
    Kill(*node, complete);
    ++killed;
  }
  return killed;
}

void TweenSystem::PauseTweensOf(GameObject* obj) {
  if (!obj) return;
  for (const auto& node : nodes_)
    if (!node->parent && node->owner.get() == obj) node->paused = true;
}

void TweenSystem::PlayTweensOf(GameObject* obj) {
  if (!obj) return;
  for (const auto& node : nodes_)
    if (!node->parent && node->owner.get() == obj) node->paused = false;
}

void TweenSystem::KillAll(bool complete) {
  const auto snapshot = nodes_;
  for (const auto& node : snapshot)
    if (!node->parent) Kill(*node, complete);
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(
      std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) { return !n->dead && !n->parent; }));
}

}  // namespace eng
