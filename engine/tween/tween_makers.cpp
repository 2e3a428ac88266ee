// The tween makers: each builds a value track that reads and writes one
// property of its target. Targets are reached through raw pointers because
// the runner kills a tween before stepping it once its target is gone.
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/colorable.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_system.h"

namespace eng {
namespace {

// Exact at the ends, so a finished tween sits on its end value.
float Mix(float a, float b, float k) { return k == 1 ? b : (k == 0 ? a : a + (b - a) * k); }
// Mixing each component separately keeps every axis exact at k = 0 and k = 1. Nothing clamps k, so
// an overshooting ease goes past the end: from 0 to 10 with k = 1.088 gives 10.88. Colour channels
// can leave their range on the way for the same reason.
Vec3 Mix(Vec3 a, Vec3 b, float k) { return {Mix(a.x, b.x, k), Mix(a.y, b.y, k), Mix(a.z, b.z, k)}; }
eng::Color Mix(eng::Color a, eng::Color b, float k) {
  return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)};
}

// ValueTrack picks its Mix and Offset by overload, so a new value type needs one of each.
float Offset(float a, float b) { return a + b; }
Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
eng::Color Offset(eng::Color a, eng::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Capture has to run before Apply, since from_ and end_ hold only default values until then.
// AdvanceNode does so once, on the first step past the delay, so the start value is the one the
// target has at that moment rather than when the tween was made.
template <class V>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<V()> get, std::function<void(V)> set, V to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void Capture(bool relative) override {
    from_ = get_();
    // to_ is kept as given and the resolved end goes to end_. Starting from 2 with to_ = 3, a
    // relative tween ends at 5 and an absolute one at 3.
    end_ = relative ? Offset(from_, to_) : to_;
  }
  // Computes from the fixed start instead of adding to the current value, so seeking backwards
  // works and rounding errors do not build up.
  void Apply(float k) override { set_(Mix(from_, end_, k)); }

 private:
  std::function<V()> get_;
  std::function<void(V)> set_;
  V to_, from_{}, end_{};
};

// Callers name V explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class V>
std::unique_ptr<TweenTrack> Track(std::function<V()> get, std::function<void(V)> set, V to) {
  return std::make_unique<ValueTrack<V>>(std::move(get), std::move(set), to);
}

std::function<Vec3()> PositionGetter(GameObject* obj, Space space) {
  if (space == Space::Local) return [obj] { return obj->localPosition(); };
  return [obj] { return obj->position(); };
}

std::function<void(Vec3)> PositionSetter(GameObject* obj, Space space) {
  if (space == Space::Local) return [obj](Vec3 p) { obj->SetLocalPosition(p); };
  return [obj](Vec3 p) { obj->SetPosition(p); };
}

// One axis of a position: reads and keeps the other two as they are now.
std::unique_ptr<TweenTrack> AxisTrack(GameObject* obj, Space space, float to, float Vec3::*axis) {
  auto get = PositionGetter(obj, space);
  auto set = PositionSetter(obj, space);
  return Track<float>([get, axis] { return get().*axis; },
                      [get, set, axis](float v) {
                        // Reading the position on each step lets MoveX and MoveY run on one object
                        // together; a position saved at the start would make each undo the other's
                        // work. Getter and setter must use the same space.
                        Vec3 p = get();
                        p.*axis = v;
                        set(p);
                      },
                      to);
}

}  // namespace

// A null object yields an empty handle, so chained settings do nothing instead of failing. The
// other makers treat a missing target alike.
Tween TweenSystem::Move(GameObject* obj, Vec3 to, float duration, Space space) {
  if (!obj) return {};
  return Make(Track<Vec3>(PositionGetter(obj, space), PositionSetter(obj, space), to), duration, obj);
}

Tween TweenSystem::MoveX(GameObject* obj, float x, float duration, Space space) {
  if (!obj) return {};
  return Make(AxisTrack(obj, space, x, &Vec3::x), duration, obj);
}

Tween TweenSystem::MoveY(GameObject* obj, float y, float duration, Space space) {
  if (!obj) return {};
  return Make(AxisTrack(obj, space, y, &Vec3::y), duration, obj);
}

Tween TweenSystem::Scale(GameObject* obj, Vec3 to, float duration) {
  if (!obj) return {};
  return Make(Track<Vec3>([obj] { return obj->localScale(); }, [obj](Vec3 s) { obj->SetLocalScale(s); }, to),
              duration, obj);
}

Tween TweenSystem::Scale(GameObject* obj, float to, float duration) { return Scale(obj, Vec3{to, to, to}, duration); }

// Angles are mixed as plain numbers, with no search for the shorter way round: going from 350 to
// 10 turns back through 340 degrees.
Tween TweenSystem::Rotate(GameObject* obj, float degrees, float duration) {
  if (!obj) return {};
  return Make(Track<float>([obj] { return obj->localRotation(); }, [obj](float d) { obj->SetLocalRotation(d); },
                           degrees),
              duration, obj);
}

namespace {

// A colourable that is a behaviour ties its tweens to that behaviour.
void TieToColorable(TweenNode& node, Colorable* target) {
  // The owner is the game object, but the life watched is the behaviour's, so the tween also ends
  // when only that behaviour is destroyed. A colourable that is not a behaviour leaves the node
  // untouched, and must then outlive the tween.
  if (auto* b = dynamic_cast<Behaviour*>(target)) {
    node.owner.Reset(&b->gameObject());
    node.life = b->lifeToken().Watch();
    node.hasLife = true;
  }
}

}  // namespace

Tween TweenSystem::Fade(Colorable* target, float alpha, float duration) {
  if (!target) return {};
  Tween t = Make(Track<float>([target] { return target->GetColor().a; },
                              [target](float a) {
                                // Rereads the colour so that red, green and blue changes made by
                                // others during the fade survive.
                                eng::Color c = target->GetColor();
                                c.a = a;
                                target->SetColor(c);
                              },
                              alpha),
                 duration, nullptr);
  // The tie is set after Make, which got no object here. The temporary from Lock holds the node
  // until the call returns.
  TieToColorable(*t.Lock(), target);
  return t;
}

// Fades only the first colourable in the behaviour list, and gives an empty handle if there is
// none.
Tween TweenSystem::Fade(GameObject* obj, float alpha, float duration) {
  if (!obj) return {};
  for (const auto& b : obj->behaviours())
    if (auto* c = dynamic_cast<Colorable*>(b.get())) return Fade(c, alpha, duration);
  return {};
}

// Alpha is driven too, so a Fade running on the same target competes for it and the one stepped
// last wins. The type is written eng::Color because plain Color names this method here.
Tween TweenSystem::Color(Colorable* target, eng::Color to, float duration) {
  if (!target) return {};
  Tween t = Make(Track<eng::Color>([target] { return target->GetColor(); },
                                   [target](eng::Color c) { target->SetColor(c); }, to),
                 duration, nullptr);
  TieToColorable(*t.Lock(), target);
  return t;
}

Tween TweenSystem::Float(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                         GameObject* owner) {
  // Refused now, since calling an empty std::function would throw later, in the middle of a step.
  // Whatever the two functions capture must stay valid as long as the tween can run.
  if (!get || !set) return {};
  return Make(Track<float>(std::move(get), std::move(set), to), duration, owner);
}

}  // namespace eng
