/*
 * Throws a hammer or a dart with one class, where isDart picks the flight. Fire must come first,
 * as it records the start point that OutOfPlay measures from.
 */
#include "enemies/hammer_bullet.h"

#include <cmath>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(HammerBullet)

void HammerBullet::DescribeFields(eng::FieldList<HammerBullet>& f) {
  f.add("ratioGravity", &HammerBullet::ratioGravity).add("isDart", &HammerBullet::isDart);
  f.add("startPos", &HammerBullet::startPos).add("spinDegreesPerSecond", &HammerBullet::spinDegreesPerSecond);
}

void HammerBullet::Fire(int direct, bool dart) {
  isDart = dart;
  startPos = gameObject().position();
  SoundManager::PlaySound(ESound::SNOWMAN);
  RandomizeLeftThrow(direct);
  firing = true;
  destroy = false;
  FaceThrow(direct);
  PlayState("HammerAttack");
}

void HammerBullet::Fly(LevelSession& game, float dt) {
  gravityRatio = ratioGravity;
  // A dart skips the base flight and so ignores ratioGravity; once destroy is set it takes the
  // base flight like a hammer.
  if (isDart && !destroy) {
    velocity.y = 0;
    gameObject().SetPosition(gameObject().position() + velocity * dt);
    return;
  }
  EnemyProjectile::Fly(game, dt);
  // At 720 degrees a second, a dt of 0.05 turns the picture by 36 degrees.
  if (!isDart) gameObject().SetLocalRotation(gameObject().localRotation() - spinDegreesPerSecond * dt);
}

void HammerBullet::OnOtherContact(eng::Collider& other) {
  if (isDart && other.gameObject().layer() == Constant::Layer::PLATFORM) Remove();
}

bool HammerBullet::OutOfPlay() const {
  // Only x counts, in both directions: a throw from x = 10 ends past 60 or below -40.
  return BelowScreen() || std::fabs(gameObject().position().x - startPos.x) > kMaxRange;
}
