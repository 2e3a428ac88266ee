// EnemyRuaGai: the spiked turtle (see the header).
#include "enemies/enemy_rua_gai.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(EnemyRuaGai)

void EnemyRuaGai::Walk() {
  PlayAnim("RuaGaiRun");
  Enemy::Walk();
}
