#include "engine/ui/ui_system.h"

namespace eng {
UiSystem::UiSystem(Engine& engine) : engine_(engine) {}
UiSystem::~UiSystem() = default;
void UiSystem::Update() {}
}  // namespace eng
