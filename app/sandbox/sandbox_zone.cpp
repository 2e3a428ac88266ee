/*
 * Turns the trigger callbacks for watched colliders into a count of how many are inside, and draws
 * the zone from that count. Only the change from empty to occupied, or back, alters the look. So a
 * second watched collider inside neither adds an entry nor replays the pop.
 */
#include "app/sandbox/sandbox_zone.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/tween_system.h"

namespace app {

ENGINE_DEFINE_BEHAVIOUR(SandboxZone)

void SandboxZone::DescribeFields(eng::FieldList<SandboxZone>& f) {
  f.add("watchTag", &SandboxZone::watchTag).add("idleAlpha", &SandboxZone::idleAlpha);
}

void SandboxZone::Start() { SetLit(false); }

void SandboxZone::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag(watchTag)) return;
  if (inside_++ == 0) {
    // Raised before SetLit, whose label prints this number: the first entry shows "Inside! x1".
    ++enterCount_;
    SetLit(true);
    // A quick pop: grow a little and settle back.
    auto& tweens = engine().tweens();
    // A re-entry within the 0.37 s of the pop would otherwise leave two sequences driving one
    // scale.
    tweens.KillTweensOf(&gameObject());
    gameObject().SetLocalScale({1, 1, 1});
    tweens.CreateSequence()
        .Append(tweens.Scale(&gameObject(), 1.15f, 0.12f).SetEase(eng::Ease::OutQuad))
        .Append(tweens.Scale(&gameObject(), 1.f, 0.25f).SetEase(eng::Ease::OutBack));
  }
}

void SandboxZone::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject().CompareTag(watchTag)) return;
  if (inside_ > 0 && --inside_ == 0) SetLit(false);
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
