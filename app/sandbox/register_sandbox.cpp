#include "app/sandbox/sandbox_camera.h"
#include "app/sandbox/sandbox_hero.h"
#include "app/sandbox/sandbox_zone.h"
#include "engine/core/type_registry.h"

namespace app {

// Behaviour types of the sandbox scene.
void RegisterSandboxTypes(eng::TypeRegistry& registry) {
  registry.Register<SandboxHero>();
  registry.Register<SandboxZone>();
  registry.Register<SandboxCamera>();
}

}  // namespace app
