// The enemy behaviours, and the calls hazards, water and the camera make.
#include "enemies/register_types.h"

#include "enemies/chasing_enemy.h"
#include "enemies/dragon.h"
#include "enemies/dragon_fire.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bom.h"
#include "enemies/enemy_cua.h"
#include "enemies/enemy_ech.h"
#include "enemies/enemy_ma.h"
#include "enemies/enemy_nam.h"
#include "enemies/enemy_nhim.h"
#include "enemies/enemy_reindeed.h"
#include "enemies/enemy_rua.h"
#include "enemies/enemy_rua_gai.h"
#include "enemies/enemy_sau.h"
#include "enemies/enemy_sau_dat.h"
#include "enemies/enemy_wolf.h"
#include "enemies/enemy_zombie.h"
#include "enemies/enemy_ca.h"
#include "enemies/enemy_ca_chim.h"
#include "enemies/enemy_cloud.h"
#include "enemies/enemy_fly.h"
#include "enemies/enemy_fly_ca.h"
#include "enemies/enemy_nhen.h"
#include "enemies/enemy_octopus.h"
#include "enemies/path_patrol_enemy.h"
#include "enemies/cannon_bullet.h"
#include "enemies/enemy_cannon.h"
#include "enemies/enemy_dan_bay.h"
#include "enemies/enemy_flower.h"
#include "enemies/enemy_hammer.h"
#include "enemies/enemy_laser.h"
#include "enemies/enemy_nguoi_dat.h"
#include "enemies/enemy_nguoi_tuyet.h"
#include "enemies/enemy_nui_lua.h"
#include "enemies/enemy_projectile.h"
#include "enemies/hammer_bullet.h"
#include "enemies/nui_lua_bullet.h"
#include "enemies/tuyet_bullet.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "level/hazards/enemy_calls.h"

// Each call registers the one type it names, so a subclass is not covered by the line of its base:
// PathPatrolEnemy derives from Enemy and still has its own. A new enemy kind that templates should
// use needs a line here. The hooks set afterwards belong to EnemyCalls and not to the registry, so
// running this for a second registry assigns them again with the same behaviour.
void RegisterEnemyTypes(eng::TypeRegistry& registry) {
  registry.Register<Enemy>();
  registry.Register<ChasingEnemy>();
  registry.Register<EnemyNam>();
  registry.Register<EnemyNhim>();
  registry.Register<EnemyRuaGai>();
  registry.Register<EnemySau>();
  registry.Register<EnemySauDat>();
  registry.Register<EnemyCua>();
  registry.Register<EnemyEch>();
  registry.Register<EnemyWolf>();
  registry.Register<EnemyZombie>();
  registry.Register<EnemyReindeed>();
  registry.Register<EnemyBom>();
  registry.Register<EnemyMa>();
  registry.Register<EnemyRua>();
  registry.Register<Dragon>();
  registry.Register<DragonFire>();
  registry.Register<PathPatrolEnemy>();
  registry.Register<EnemyFly>();
  registry.Register<EnemyNhen>();
  registry.Register<EnemyCloud>();
  registry.Register<EnemyCa>();
  registry.Register<EnemyFlyCa>();
  registry.Register<EnemyCaChim>();
  registry.Register<EnemyOctopus>();
  // Shooters, timed hazards and what they throw.
  registry.Register<EnemyCannon>();
  registry.Register<EnemyNuiLua>();
  registry.Register<EnemyNguoiTuyet>();
  registry.Register<EnemyNguoiDat>();
  registry.Register<EnemyHammer>();
  registry.Register<EnemyFlower>();
  registry.Register<EnemyLaser>();
  registry.Register<EnemyDanBay>();
  registry.Register<EnemyProjectile>();
  registry.Register<HammerBullet>();
  registry.Register<TuyetBullet>();
  registry.Register<CannonBullet>();
  registry.Register<NuiLuaBullet>();

  // The hooks take a plain GameObject and look up the Enemy here, so their callers need no enemy
  // header. The lambdas capture nothing, so they hold no reference to `registry` and stay usable
  // after this function returns.
  EnemyCalls::runAble = [](eng::GameObject& o) {
    const Enemy* e = o.GetBehaviour<Enemy>();
    // The null test comes first: an object without an Enemy answers false, and RunAble is not
    // called.
    return e && e->RunAble();
  };
  // RunAble is not asked here, so a caller that cares must go through runAble first. Run is
  // virtual: a PathPatrolEnemy gets its own override.
  EnemyCalls::run = [](eng::GameObject& o) {
    if (Enemy* e = o.GetBehaviour<Enemy>()) e->Run();
  };
  // EnemyDie returns a bool, which is dropped here, so the caller does not learn the outcome.
  EnemyCalls::enemyDie = [](eng::GameObject& o, int directDie) {
    if (Enemy* e = o.GetBehaviour<Enemy>()) e->EnemyDie(directDie);
  };
}
