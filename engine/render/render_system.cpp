#include "engine/render/render_system.h"

namespace eng {
RenderSystem::RenderSystem(Engine& engine, const EngineConfig&) : engine_(engine) {}
RenderSystem::~RenderSystem() = default;
void RenderSystem::RenderFrame() {}
bool RenderSystem::SaveScreenshot(const std::string&, std::string* error) {
  if (error) *error = "no renderer";
  return false;
}
}  // namespace eng
