// Registers the HUD behaviours so templates can name them.
#pragma once

namespace eng {
class TypeRegistry;
}

/// Also routes the shared star view's sounds to the game audio.
void RegisterHudTypes(eng::TypeRegistry& registry);
