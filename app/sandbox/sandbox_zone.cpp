#include "app/sandbox/sandbox_zone.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/routines/routine.h"

namespace app {

ENGINE_DEFINE_BEHAVIOUR(SandboxZone)

void SandboxZone::DescribeFields(eng::FieldList<SandboxZone>& f) {
  f.add("watchTag", &SandboxZone::watchTag).add("idleAlpha", &SandboxZone::idleAlpha);
}

void SandboxZone::Start() { SetLit(false); }

void SandboxZone::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag(watchTag)) return;
  if (inside_++ == 0) {
    ++enterCount_;
    SetLit(true);
    StopRoutine(pop_);
    pop_ = StartRoutine(Pop());
  }
}

void SandboxZone::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject().CompareTag(watchTag)) return;
  if (inside_ > 0 && --inside_ == 0) SetLit(false);
}

eng::Routine SandboxZone::Pop() {
  // A quick pop: grow a little over 0.12 s and settle back over 0.25 s.
  constexpr float kGrow = 0.12f, kSettle = 0.25f, kPeak = 1.15f;
  for (float t = 0; t < kGrow + kSettle; t += engine().clock().deltaTime()) {
    float s = t < kGrow ? 1 + (kPeak - 1) * (t / kGrow) : kPeak - (kPeak - 1) * ((t - kGrow) / kSettle);
    gameObject().SetLocalScale({s, s, 1});
    co_await eng::NextFrame();
  }
  gameObject().SetLocalScale({1, 1, 1});
}

void SandboxZone::SetLit(bool lit) {
  if (auto* sprite = gameObject().GetBehaviour<eng::SpriteRenderer>()) {
    eng::Color c = sprite->GetColor();
    c.a = lit ? 1.f : idleAlpha;
    sprite->SetColor(c);
  }
  if (auto* label = gameObject().GetBehaviourInChildren<eng::TextRenderer>())
    label->text = lit ? "Inside! x" + std::to_string(enterCount_) : "Trigger zone";
}

}  // namespace app
