// Behaviour types of pipes, platforms and special ground, by name for templates.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterPlatformTypes(eng::TypeRegistry& registry);
