// Behaviour types of the hazards and the flag, by name for templates.
#include "level/hazards/register_types.h"

#include "engine/core/type_registry.h"
#include "level/hazards/castle_fire.h"
#include "level/hazards/fall_stone.h"
#include "level/hazards/flag.h"
#include "level/hazards/gear.h"
#include "level/hazards/gear_move.h"
#include "level/hazards/roll_snowball.h"
#include "level/hazards/snowflake.h"
#include "level/hazards/thorny.h"
#include "level/hazards/trap.h"

// Makes the hazard, snow and flag behaviours known to the given registry. Derived types need their
// own entry, as GearMove has beside Gear, and a new behaviour must be added here before a template
// can create it by name.
void RegisterHazardTypes(eng::TypeRegistry& registry) {
  registry.Register<Thorny>();
  registry.Register<Trap>();
  registry.Register<Gear>();
  registry.Register<GearMove>();
  registry.Register<CastleFire>();
  registry.Register<FallStone>();
  registry.Register<RollSnowball>();
  registry.Register<Snowflake>();
  registry.Register<SnowflakeBox>();
  registry.Register<Flag>();
  registry.Register<Bird>();
}
