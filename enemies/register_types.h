// Registers the enemy behaviours for templates and installs the calls by
// which hazards, water and the camera reach an enemy (EnemyCalls).
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterEnemyTypes(eng::TypeRegistry& registry);
