/*
 * Plays named lists of pictures on the object's SpriteRenderer, as a state machine driven by time
 * and parameters. Update advances the clock, picks the frame and then tests the transitions, so a
 * transition can react to an animation that finished in the same update. The default state, Play
 * and transitions all change state through Enter, which restarts the clock and shows the first
 * frame. Bools and triggers set by other code are only stored, and take effect when the
 * transitions are next tested.
 */
#include "engine/render/sprite_animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

void to_json(nlohmann::json& j, const AnimationState& s) {
  j = {{"name", s.name}, {"frames", s.frames}, {"fps", s.fps}, {"loop", s.loop}};
}
void from_json(const nlohmann::json& j, AnimationState& s) {
  if (!j.is_object()) throw std::runtime_error("expected an animation state {name, frames, fps, loop}");
  // The name is required, and at() throws without it; the other fields fall back to defaults.
  s.name = j.at("name").get<std::string>();
  s.frames = j.value("frames", std::vector<std::string>{});
  s.fps = j.value("fps", 10.f);
  s.loop = j.value("loop", true);
}
void to_json(nlohmann::json& j, const AnimationTransition& t) {
  j = {{"from", t.from}, {"to", t.to}, {"parameter", t.parameter}, {"value", t.value}, {"afterFinish", t.afterFinish}};
}
void from_json(const nlohmann::json& j, AnimationTransition& t) {
  if (!j.is_object()) throw std::runtime_error("expected a transition {from, to, parameter}");
  // A transition without a source applies from any state, and one without a parameter has no
  // condition but `afterFinish`.
  t.from = j.value("from", std::string("Any"));
  t.to = j.at("to").get<std::string>();
  t.parameter = j.value("parameter", std::string());
  t.value = j.value("value", true);
  t.afterFinish = j.value("afterFinish", false);
}

ENGINE_DEFINE_BEHAVIOUR(SpriteAnimator)

const std::string SpriteAnimator::kNone;

void SpriteAnimator::DescribeFields(FieldList<SpriteAnimator>& f) {
  f.add("states", &SpriteAnimator::states).add("transitions", &SpriteAnimator::transitions);
  f.add("defaultState", &SpriteAnimator::defaultState).add("speed", &SpriteAnimator::speed);
  f.add("unscaledTime", &SpriteAnimator::unscaledTime);
}

// The index is checked on each call because `states` can be changed after a state was entered;
// null means that nothing is running.
const AnimationState* SpriteAnimator::Current() const {
  return current_ >= 0 && current_ < static_cast<int>(states.size()) ? &states[static_cast<size_t>(current_)] : nullptr;
}

const std::string& SpriteAnimator::currentState() const {
  const AnimationState* s = Current();
  return s ? s->name : kNone;
}

// With duplicate names the first wins. The pointer goes into `states`, which lets callers subtract
// data() to get the index, and is valid only until the vector changes.
const AnimationState* SpriteAnimator::Find(const std::string& name) const {
  for (const AnimationState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void SpriteAnimator::Awake() { EnterDefault(); }

void SpriteAnimator::EnterDefault() {
  // A state already running is kept, so a Play made before Awake is not overridden.
  if (Current() || states.empty()) return;
  const AnimationState* s = defaultState.empty() ? &states.front() : Find(defaultState);
  if (!s) {
    LogError("SpriteAnimator: default state \"" + defaultState + "\" not found on " + gameObject().name());
    s = &states.front();
  }
  Enter(static_cast<int>(s - states.data()));
}

bool SpriteAnimator::Play(const std::string& state, bool restart) {
  const AnimationState* s = Find(state);
  if (!s) {
    // insert reports true only the first time, so a bad name asked for every frame is logged once;
    // transitions share this set.
    if (reportedUnknown_.insert(state).second)
      LogError("SpriteAnimator: unknown state \"" + state + "\" on " + gameObject().name());
    return false;
  }
  int index = static_cast<int>(s - states.data());
  // Asking for the running state resumes it where it stands, with its time and finished flag kept,
  // so calling Play every frame does not hold it on its first frame.
  if (index == current_ && !restart) {
    playing_ = true;
    return true;
  }
  Enter(index);
  return true;
}

void SpriteAnimator::Enter(int index) {
  current_ = index;
  time_ = 0;
  frame_ = 0;
  finished_ = false;
  playing_ = true;
  ShowFrame();
}

void SpriteAnimator::ShowFrame() {
  const AnimationState* s = Current();
  // A state without frames leaves the previous picture showing.
  if (!s || s->frames.empty()) return;
  // Looked up on first need and tried again while none is found, so a renderer added later is
  // picked up.
  if (!renderer_) renderer_ = gameObject().GetBehaviour<SpriteRenderer>();
  if (!renderer_) return;
  renderer_->sprite = s->frames[static_cast<size_t>(frame_) % s->frames.size()];
  // The state's other frames rasterise off the render thread meanwhile, so
  // showing them does not stall a frame.
  if (prefetched_ != current_) {
    prefetched_ = current_;
    renderer_->Prefetch(s->frames);
  }
}

void SpriteAnimator::Update() {
  if (!Current()) {
    EnterDefault();  // states filled in by code after creation
    if (!Current()) return;
  }
  if (playing_) {
    const AnimationState& s = *Current();
    float dt = unscaledTime ? engine().clock().unscaledDeltaTime() : engine().clock().deltaTime();
    // A negative speed plays backwards and stops at time 0.
    time_ = std::max(0.f, time_ + dt * speed);
    int n = static_cast<int>(s.frames.size());
    int frame = 0;
    if (n > 0 && s.fps > 0) {
      // With 4 frames at 10 fps, time 0.45 gives 4: a loop wraps to frame 0, while a single run
      // holds frame 3 and is finished.
      frame = static_cast<int>(std::floor(time_ * s.fps));
      if (s.loop) {
        frame %= n;
      } else if (frame >= n) {
        frame = n - 1;
        finished_ = true;
      }
    } else if (!s.loop) {
      // With no frames or no positive fps there is nothing to wait for, so a state that does not
      // loop finishes at once and its `afterFinish` transitions can still fire.
      finished_ = true;
    }
    if (frame != frame_) {
      frame_ = frame;
      ShowFrame();
    }
  }
  // Runs even when playback is stopped, so parameters can still change the state.
  ApplyTransitions();
}

void SpriteAnimator::ApplyTransitions() {
  const std::string& now = currentState();
  // List order is priority: the first transition whose conditions hold is taken.
  for (const AnimationTransition& t : transitions) {
    if (t.from != now && t.from != "Any") continue;
    if (t.afterFinish && !finished_) continue;
    bool trigger = false;
    if (!t.parameter.empty()) {
      // A set trigger satisfies the condition whatever `value` says, and goes before a bool of the
      // same name.
      if (triggers_.count(t.parameter)) {
        trigger = true;
      } else {
        auto b = bools_.find(t.parameter);
        // A bool that was never set matches neither value, so a transition waiting for false needs
        // an explicit SetBool(name, false).
        if (b == bools_.end() || b->second != t.value) continue;
      }
    }
    // "Any" into the running state restarts it only on a trigger; a bool
    // that stays true would otherwise restart it every frame.
    if (t.to == now && t.from == "Any" && !trigger) continue;
    const AnimationState* target = Find(t.to);
    if (!target) {
      if (reportedUnknown_.insert(t.to).second)
        LogError("SpriteAnimator: transition to unknown state \"" + t.to + "\" on " + gameObject().name());
      continue;
    }
    // The trigger is used up only when its transition is taken; until then it stays set across
    // updates.
    if (trigger) triggers_.erase(t.parameter);
    Enter(static_cast<int>(target - states.data()));
    return;  // one transition per frame
  }
}

void SpriteAnimator::SetBool(const std::string& name, bool v) { bools_[name] = v; }

bool SpriteAnimator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// Triggers are a set, so setting one twice before it is used fires it once.
void SpriteAnimator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void SpriteAnimator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

float SpriteAnimator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.f;
}

}  // namespace eng
