// Behaviour types of the skill items, the HUD item buttons, the magnet, the
// swim bubbles and the first-time tutorial.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterSkillTypes(eng::TypeRegistry& registry);
