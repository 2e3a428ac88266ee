// Registers the behaviour types of the session and the hero, so scenes and
// templates can name them.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterGameSessionTypes(eng::TypeRegistry& registry);
