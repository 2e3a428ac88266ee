// EnemyCalls and data-field reads (see the header).
#include "level/hazards/enemy_calls.h"

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/object_ref.h"

// Passes start and kill requests to the installed functions and reaches behaviour data fields by
// name through their type information. WakeUp needs both runAble and run to be installed.
bool EnemyCalls::WakeUp(eng::GameObject& enemy) {
  if (!runAble || !run || !runAble(enemy)) return false;
  run(enemy);
  return true;
}

void EnemyCalls::Kill(eng::GameObject& enemy, int kind) {
  if (enemyDie) enemyDie(enemy, kind);
}

bool ReadBoolField(const eng::GameObject& obj, const char* field, bool fallback) {
  for (const auto& b : obj.behaviours()) {
    const eng::FieldInfo* f = b->type().FindField(field);
    if (!f) continue;
    nlohmann::json v = f->get(*b);
    // A field of this name that is not a bool is passed over, and the search goes on with the next
    // behaviour.
    if (v.is_boolean()) return v.get<bool>();
  }
  return fallback;
}

bool WriteIntField(eng::GameObject& obj, const char* field, int value) {
  for (const auto& b : obj.behaviours()) {
    const eng::FieldInfo* f = b->type().FindField(field);
    if (!f) continue;
    eng::ObjectRefResolver refs;  // an int refers to nothing
    f->set(*b, nlohmann::json(value), refs);
    return true;
  }
  return false;
}
