// Registers the behaviour types of the game camera and its view pieces.
#pragma once

namespace eng {
class TypeRegistry;
}

void RegisterCameraTypes(eng::TypeRegistry& registry);
