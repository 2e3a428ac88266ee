// Behaviour types of the level library, for templates.
#include "engine/core/type_registry.h"
#include "level/hazards/castle_fire.h"
#include "level/hazards/register_types.h"
#include "level/enemy_change_direct.h"
#include "level/level.h"
#include "level/level_backdrop.h"
#include "level/level_terrain.h"
#include "level/milestone.h"
#include "level/object_pool.h"
#include "level/pooling_manager.h"
#include "level/stubs/placed_objects.h"
#include "level/water/water.h"
#include "level/stubs/pooled_objects.h"

void RegisterLevelTypes(eng::TypeRegistry& registry) {
  RegisterHazardTypes(registry);
  registry.Register<Level>();
  registry.Register<PoolingManager>();
  registry.Register<LevelTerrain>();
  registry.Register<LevelBackdrop>();
  registry.Register<MileStone>();
  registry.Register<TutMileStone>();
  registry.Register<PoolBase>();
  registry.Register<ObjectPoolCoin>();
  registry.Register<ObjectPoolCoinUp>();
  registry.Register<ObjectPoolScoreUp>();
  registry.Register<ObjectPoolBullet>();
  registry.Register<ObjectPoolBrickCoin>();
  registry.Register<ObjectPoolBrickBreak>();
  registry.Register<ObjectPoolBreakPath>();
  registry.Register<ObjectPool>();
  registry.Register<PoolResetOnSceneEnd>();
  registry.Register<Coin>();
  registry.Register<CoinUp>();
  registry.Register<ScoreUp>();
  registry.Register<Bullet>();
  registry.Register<BrickCoin>();
  registry.Register<BrickBreak>();
  registry.Register<BreakPath>();
  registry.Register<EnemyChangeDirect>();
  registry.Register<EnemyFly>();
  registry.Register<EnemyNhen>();
  registry.Register<Dragon>();
  registry.Register<CastleFire>();
  registry.Register<EnemyFlyCa>();
  registry.Register<WaterColumn>();
  registry.Register<SeaCollider>();
  registry.Register<Water>();
  registry.Register<Ladder>();
}
