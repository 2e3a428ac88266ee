/*
 * Switches a beam on and off by a single timer that Update advances and clears at each change of
 * stage. The start delay comes first, then off and on stages alternate. Show is the one place that
 * changes the picture, so the beam object and the animation stay in step.
 */
#include "enemies/enemy_laser.h"

#include <cmath>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_animator.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(EnemyLaser)

void EnemyLaser::DescribeFields(eng::FieldList<EnemyLaser>& f) {
  f.add("tiaLaser", &EnemyLaser::tiaLaser).add("animator", &EnemyLaser::animator).add("period", &EnemyLaser::period);
  f.add("timeAttack", &EnemyLaser::timeAttack).add("delay", &EnemyLaser::delay).add("isDelay", &EnemyLaser::isDelay);
  f.add("isAttack", &EnemyLaser::isAttack).add("time", &EnemyLaser::time);
}

void EnemyLaser::Start() { Show(false); }

void EnemyLaser::Show(bool beam) {
  if (eng::GameObject* b = tiaLaser.get()) b->SetActive(beam);
  // An empty reference means the emitter animates itself. One that is set but finds no object
  // leaves the animation alone, while the beam still switches.
  eng::GameObject* a = animator ? animator.get() : &gameObject();
  if (auto* anim = a ? a->GetBehaviour<eng::SpriteAnimator>() : nullptr) anim->Play(beam ? "LaserFire" : "LaserIdle");
}

void EnemyLaser::Update() {
  LevelSession* game = LevelSession::current;
  LevelHero* hero = game ? game->Hero() : nullptr;
  // The timer stands still while the level is stopped or has no hero, so a pause does not shorten
  // a stage.
  if (!game || !game->LevelRunning() || !hero) return;
  time += engine().clock().deltaTime();
  // Runs once, as nothing here sets isDelay again. A full off period still follows: with delay 1
  // and period 3 the first beam comes after about 4 s.
  if (isDelay) {
    if (time >= delay) {
      isDelay = false;
      time = 0;
    }
  } else if (isAttack) {
    if (time >= timeAttack) {
      isAttack = false;
      time = 0;
      Show(false);
    }
  } else if (time >= period) {
    // Distance decides only the sound; the beam fires however far away the hero is.
    if (std::fabs(hero->Position().x - gameObject().position().x) < kHearingRange)
      SoundManager::PlaySound(ESound::LASER_FIRE);
    isAttack = true;
    time = 0;
    Show(true);
  }
}
