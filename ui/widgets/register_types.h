// Registers the shared widget behaviours so templates can name them.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterUiWidgetTypes(eng::TypeRegistry& registry);
