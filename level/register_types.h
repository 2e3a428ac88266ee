// Registers the level library's behaviour types with the type registry.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterLevelTypes(eng::TypeRegistry& registry);
