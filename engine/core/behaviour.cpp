/*
 * Switches behaviours on and off, passes their routines to the engine's scheduler, and searches
 * type records. SetEnabled keeps the flag, the runner and the hooks in step, with enabledCalled_
 * pairing OnEnable with OnDisable. The type searches climb the base pointers from the most derived
 * record.
 */
#include "engine/core/behaviour.h"

#include "engine/core/behaviour_runner.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/routines/routine.h"

namespace eng {

const TypeInfo& Behaviour::StaticType() {
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = "Behaviour";
    return t;
  }();
  return info;
}

void Behaviour::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (destroyed_ || !object_) return;
  // Before Awake, or under an inactive object, only the flag changes and OnEnable does not run
  // here.
  if (e && !enabledCalled_ && object_->activeInHierarchy() && awoken_) {
    // Set before the hook, so a SetEnabled(false) made inside OnEnable still reaches OnDisable.
    enabledCalled_ = true;
    engine().runner().Enabled(this);
    OnEnable();
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    engine().runner().Disabled(this);
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

RoutineId Behaviour::StartRoutine(Routine routine) { return engine().routines().Start(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineId id) { engine().routines().Stop(id); }
void Behaviour::StopAllRoutines() { engine().routines().StopAllOf(*this); }

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  // The derived type is searched first, so its field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Compares addresses, not names, so each type must have a single TypeInfo, as the static in
  // StaticType ensures.
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

}  // namespace eng
