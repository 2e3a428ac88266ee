// Behaviour types of the level library, for templates.
#include "engine/core/type_registry.h"
#include "level/hazards/castle_fire.h"
#include "level/hazards/register_types.h"
#include "level/platforms/register_types.h"
#include "level/enemy_change_direct.h"
#include "level/level.h"
#include "level/level_backdrop.h"
#include "level/level_terrain.h"
#include "level/milestone.h"
#include "level/object_pool.h"
#include "level/pooling_manager.h"
#include "level/base_sprite.h"
#include "level/bullets/bomb_bullet.h"
#include "level/bullets/boomerang_bullet.h"
#include "level/bullets/bullet_markers.h"
#include "level/bullets/dart_bullet.h"
#include "level/bullets/rainbow_bullet.h"
#include "level/bricks/base_brick.h"
#include "level/bricks/brick_enemy_collider.h"
#include "level/bricks/brick_skill.h"
#include "level/collectibles/angel.h"
#include "level/collectibles/bubble_box.h"
#include "level/collectibles/character_card.h"
#include "level/collectibles/chest_coin.h"
#include "level/collectibles/leaf.h"
#include "level/collectibles/magnet.h"
#include "level/collectibles/pineal.h"
#include "level/collectibles/star.h"
#include "level/collectibles/star_pos.h"
#include "level/collectibles/video_reward_item.h"
#include "level/collectibles/view_num_card_collected.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"
#include "level/water/water.h"

// Collects the level library's behaviour types in one call: the hazard and platform groups
// register through their own functions, and the remaining types are listed here one by one. No
// line uses a result of an earlier one, and the function keeps no state of its own. Several types,
// among them Coin, CoinUp, ScoreUp and Bullet, have no header of their own name in the include
// list and arrive through other headers, so an include that looks unneeded may still be what makes
// a line below compile.
void RegisterLevelTypes(eng::TypeRegistry& registry) {
  RegisterHazardTypes(registry);
  // Covers Ladder, LadderOb, Stone, the special ground types, HideLandWhenCollision and Pipe,
  // which is why they do not appear in the list below.
  RegisterPlatformTypes(registry);
  registry.Register<Level>();
  registry.Register<PoolingManager>();
  registry.Register<LevelTerrain>();
  registry.Register<LevelBackdrop>();
  registry.Register<MileStone>();
  registry.Register<TutMileStone>();
  // The pool types from here to PoolResetOnSceneEnd are separate from PoolingManager above, whose
  // free lists end with its scene.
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
  registry.Register<Bullet>();
  // The hero's bullets.
  registry.Register<BombBullet>();
  registry.Register<DartBullet>();
  registry.Register<BoomerangBullet>();
  registry.Register<RainbowBullet>();
  registry.Register<ElasticBullet>();
  registry.Register<DestroyBullet>();
  // Bricks.
  registry.Register<BaseSprite>();
  registry.Register<BaseBrick>();
  registry.Register<BrickBreak>();
  registry.Register<BrickCoin>();
  registry.Register<BrickSkill>();
  registry.Register<BrickEnemyCollider>();
  registry.Register<BreakPath>();
  // Collectibles.
  registry.Register<Pickup>();
  registry.Register<Coin>();
  registry.Register<CoinUp>();
  registry.Register<ScoreUp>();
  registry.Register<Leaf>();
  registry.Register<Pineal>();
  registry.Register<Magnet>();
  registry.Register<Star>();
  registry.Register<StarPos>();
  registry.Register<ChestCoin>();
  registry.Register<Angel>();
  registry.Register<BubbleBox>();
  registry.Register<BubbleBoxPartical>();
  registry.Register<CharacterCard>();
  registry.Register<ViewNumCardCollected>();
  registry.Register<VideoRewardItem>();
  // From here on the types are no longer collectibles. CastleFire is registered here directly
  // although its header lies with the hazards.
  registry.Register<EnemyChangeDirect>();
  registry.Register<CastleFire>();
  registry.Register<WaterColumn>();
  registry.Register<SeaCollider>();
  registry.Register<Water>();
}
