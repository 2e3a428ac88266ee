#include "engine/input/input.h"

namespace eng {
Input::Input(Engine& engine, const EngineConfig&) : engine_(engine) {}
Input::~Input() = default;
void Input::BeginFrame() {}
}  // namespace eng
