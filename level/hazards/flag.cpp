// Flag: the end flag and its cloth; Bird (see the header).
#include "level/hazards/flag.h"

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"
#include "level/level_session.h"

// The flag reports itself to the session when created, and a touch by the hero in play starts both
// the cloth and the session's finish. From then on Update feeds the hero's height to MoveCloth
// until moveWaving is cleared. Bird is independent of this and only integrates its own vertical
// speed.
GAME_DEFINE_BEHAVIOUR(Flag)
GAME_DEFINE_BEHAVIOUR(Bird)

static_assert(Flag::kPullSound == static_cast<int>(ESound::KEO_CO));

void Flag::DescribeFields(eng::FieldList<Flag>& f) {
  f.add("waving", &Flag::waving)
      .add("top", &Flag::top)
      .add("bottom", &Flag::bottom)
      .add("score", &Flag::score)
      .add("moveWaving", &Flag::moveWaving)
      .add("freeWaving", &Flag::freeWaving)
      .add("scores", &Flag::scores);
}

void Flag::OnCreate() {
  if (LevelSession* game = hazard::Session()) game->SetFlag(&gameObject());
}

void Flag::OnTriggerEnter(eng::Collider& other) {
  LevelSession* game = hazard::Session();
  LevelHero* hero = hazard::HeroOf(other);
  if (!game || !hero || !game->InPlayState()) return;
  const float heroY = hero->Position().y;
  if (eng::GameObject* cloth = waving.get()) offsetY = cloth->position().y - heroY;
  startPlayerY = heroY;
  moveWaving = true;
  freeWaving = false;
  SoundManager::PlaySound(ESound::KEO_CO);
  game->PlayerInFlag(score);
}

// Changes how the cloth moves but does not set moveWaving, so a cloth that has already stopped at
// the top stays there.
void Flag::FreeWaving(float vy) {
  freeWaving = true;
  velocityY = vy;
}

void Flag::MoveCloth(float dt, float playerY) {
  eng::GameObject* cloth = waving.get();
  if (!cloth || !top || !bottom) return;
  eng::Vec3 p = cloth->position();
  const float topY = top->position().y;
  float y;
  if (!freeWaving) {
    // Mirrors the hero's slide: touched at y 5 with the bottom mark at 1, a hero now at 3 puts the
    // cloth at 5 - 3 + 1 = 3.
    y = startPlayerY - playerY + bottom->position().y;  // rises as the hero slides down
  } else {
    // A falling hero has a negative speed, so subtracting it lifts the cloth: -4 units/s over 0.5
    // s raises it by 2.
    y = p.y - velocityY * dt;
    if (playerY > y) moveWaving = false;  // the hero is above it
  }
  if (y >= topY) {
    y = topY;
    moveWaving = false;
  }
  cloth->SetPosition({p.x, y, p.z});
}

void Flag::Update() {
  if (!moveWaving) return;
  LevelHero* hero = hazard::Hero();
  if (!hero) return;
  MoveCloth(engine().clock().deltaTime(), hero->Position().y);
}

void Bird::DescribeFields(eng::FieldList<Bird>& f) {
  f.add("gravityY", &Bird::gravityY).add("jumpVelocityY", &Bird::jumpVelocityY).add("velocity", &Bird::velocity);
}

void Bird::Update() {
  float dt = engine().clock().deltaTime();
  // Speed changes before position, so a tap's new speed already has one frame of gravity taken off
  // when it moves the bird.
  velocity.y += gravityY * dt;
  gameObject().Translate({0, velocity.y * dt, 0});
}
