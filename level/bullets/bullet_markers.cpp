/*
 * Defines the two marker behaviours, which add neither fields nor callbacks.
 */
#include "level/bullets/bullet_markers.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(ElasticBullet)
GAME_DEFINE_BEHAVIOUR(DestroyBullet)
