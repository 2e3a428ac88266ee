// Registers the dialog behaviours so templates can name them.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterUiTypes(eng::TypeRegistry& registry);
