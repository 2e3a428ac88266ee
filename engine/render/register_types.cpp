/*
 * Registers six behaviour types with the registry passed in, one call for each; a call names its
 * type only as a template argument, so the registry gets nothing else about it from here.
 */
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/step_interpolation.h"
#include "engine/render/text_renderer.h"

namespace eng {

// Behaviour types of the render module, for templates.
void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
  registry.Register<SpriteAnimator>();
  registry.Register<ParticleSystem>();
  registry.Register<TextRenderer>();
  registry.Register<StepInterpolation>();
}

}  // namespace eng
