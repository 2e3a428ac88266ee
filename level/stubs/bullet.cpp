/*
 * Defines the Bullet behaviour, whose only method, Reset, does nothing.
 */
#include "level/stubs/bullet.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(Bullet)
