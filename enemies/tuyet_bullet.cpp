/*
 * Starts one throw: plays its sound, has inherited helpers randomize the launch and set the facing
 * from `direct`, and marks the projectile as firing.
 */
#include "enemies/tuyet_bullet.h"

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/fields.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(TuyetBullet)

void TuyetBullet::DescribeFields(eng::FieldList<TuyetBullet>&) {}

void TuyetBullet::Fire(int direct) {
  SoundManager::PlaySound(ESound::SNOWMAN);
  RandomizeLeftThrow(direct);
  firing = true;
  destroy = false;
  FaceThrow(direct);
}
