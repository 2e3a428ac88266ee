// Registers the behaviour types of the hazards, the snow and the end flag.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterHazardTypes(eng::TypeRegistry& registry);
