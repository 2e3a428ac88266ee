/*
 * Counts time in Tick while the level runs and the volcano is awake and alive, and at the end of
 * each period plays the smoke and fires a copy of the rock template.
 */
#include "enemies/enemy_nui_lua.h"

#include "enemies/nui_lua_bullet.h"
#include "enemies/spawn_copy.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyNuiLua)

void EnemyNuiLua::DescribeFields(eng::FieldList<EnemyNuiLua>& f) {
  f.add("bullet", &EnemyNuiLua::bullet).add("periodToFire", &EnemyNuiLua::periodToFire);
  f.add("bulletPos", &EnemyNuiLua::bulletPos).add("smokeEffect", &EnemyNuiLua::smokeEffect).add("time", &EnemyNuiLua::time);
}

void EnemyNuiLua::Tick(LevelSession& game, float dt) {
  if (!game.LevelRunning() || !running || died) return;
  time += dt;
  if (time < periodToFire) return;
  // Cleared rather than reduced by the period, so a long frame yields one rock, not several.
  time = 0;
  if (eng::GameObject* smoke = smokeEffect.get())
    if (auto* ps = smoke->GetBehaviour<eng::ParticleSystem>()) ps->Play();
  if (eng::GameObject* rock = SpawnCopy(gameObject(), bullet, PointOr(bulletPos, gameObject()), loggedTemplate_))
    if (auto* r = rock->GetBehaviour<NuiLuaBullet>()) r->Fire();
}
