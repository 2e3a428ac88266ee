// Registers the behaviour types of the controls (buttons, pad, panel, zones).
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterControlsTypes(eng::TypeRegistry& registry);
