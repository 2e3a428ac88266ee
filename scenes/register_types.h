// Registers the scene behaviours so scene files can name them, and points
// the session's way to the level-select map at the scene manager.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterSceneTypes(eng::TypeRegistry& registry);
