// Marker behaviours level or scene data may put on a bullet's objects; they
// carry no behaviour of their own.
#pragma once

#include "foundation/base_behaviour.h"

class ElasticBullet : public BaseBehaviour {
  GAME_BEHAVIOUR(ElasticBullet, BaseBehaviour)
};

class DestroyBullet : public BaseBehaviour {
  GAME_BEHAVIOUR(DestroyBullet, BaseBehaviour)
};
