#include "engine/tween/tween_system.h"

namespace eng {
TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}
TweenSystem::~TweenSystem() = default;
void TweenSystem::Update(float, float) {}
}  // namespace eng
