// Behaviour types of pipes, platforms and special ground (see the header).
#include "level/platforms/register_types.h"

#include "engine/core/type_registry.h"
#include "level/pipes/pipe.h"
#include "level/platforms/hide_land_when_collision.h"
#include "level/platforms/ladder.h"
#include "level/platforms/ladder_ob.h"
#include "level/platforms/special_ground.h"
#include "level/platforms/stone.h"

// Passes each type to the registry as a template argument, so the includes of the pipe, ladder,
// stone and special ground headers are needed here, while a caller needs only the function's
// declaration.
void RegisterPlatformTypes(eng::TypeRegistry& registry) {
  registry.Register<Ladder>();
  registry.Register<LadderOb>();
  registry.Register<Stone>();
  registry.Register<IcePlatform>();
  registry.Register<ClingWall>();
  registry.Register<Trampoline>();
  registry.Register<HideLandWhenCollision>();
  registry.Register<Pipe>();
}
