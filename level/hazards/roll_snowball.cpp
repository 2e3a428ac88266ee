// RollSnowball: rolling snowballs (see the header).
#include "level/hazards/roll_snowball.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_animator.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/enemy_calls.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

// The ball lies still until the hero comes near enough, then Update calls Step each frame to apply
// gravity and movement until it drops below the screen and is destroyed. Trigger contacts with
// turn markers or other snowballs can stop its sideways motion. The controller and animator may be
// on other objects; when their references are empty, this object is used.
GAME_DEFINE_BEHAVIOUR(RollSnowball)

void RollSnowball::DescribeFields(eng::FieldList<RollSnowball>& f) {
  f.add("offsetXToRun", &RollSnowball::offsetXToRun)
      .add("controller", &RollSnowball::controller)
      .add("animator", &RollSnowball::animator)
      .add("velocityX", &RollSnowball::velocityX)
      .add("rolling", &RollSnowball::rolling)
      .add("velocity", &RollSnowball::velocity);
}

void RollSnowball::SetAnimation(bool on) {
  eng::GameObject* o = animator ? animator.get() : &gameObject();
  auto* a = o->GetBehaviour<eng::SpriteAnimator>();
  if (!a) return;
  a->SetEnabled(on);
  // A missing roll state is skipped rather than played.
  if (on && a->HasState(kRollState)) a->Play(kRollState);
}

void RollSnowball::OnEnable() { SetAnimation(false); }

void RollSnowball::StartRolling() {
  rolling = true;
  velocity.x = velocityX;
  SetAnimation(true);
}

void RollSnowball::Step(float dt) {
  eng::GameObject* o = controller ? controller.get() : &gameObject();
  auto* c = o->GetBehaviour<eng::CharacterController>();
  velocity.y += hazard::Gravity() * dt;
  // Cancels the gravity just added while the ball stands on ground, so that fall speed does not
  // build up and burst out at the next ledge.
  if (c && c->isGrounded()) velocity.y = 0;
  if (c) c->Move(velocity * dt);
  else o->Translate(velocity * dt);
}

void RollSnowball::Update() {
  if (!hazard::Playing()) return;
  LevelHero* hero = hazard::Hero();
  // With the ball at x 20 and an offset of 5, it starts once the hero is past 15, and also when
  // the hero is already beyond the ball.
  if (!rolling && hero && hero->Position().x > gameObject().position().x - offsetXToRun) StartRolling();
  if (!rolling) return;
  Step(engine().clock().deltaTime());
  if (hazard::BelowScreen(engine(), gameObject().position())) gameObject().scene()->Destroy(&gameObject());
}

void RollSnowball::OnTriggerEnter(eng::Collider& other) {
  if (!hazard::Playing()) return;
  eng::GameObject& o = other.gameObject();
  bool marker = o.CompareTag(Tag::CHANGE_DIRECT);
  if (!marker && !o.CompareTag(Tag::ROLL_SNOWBALL)) return;
  // Ignores contacts with the ball's own object and its child colliders.
  if (&o == &gameObject() || o.GetBehaviourInParent<RollSnowball>() == this) return;
  eng::Vec3 mine = gameObject().position(), theirs = o.position();
  // For a ball at (10, 2), an object at (8, 2) counts, while ones at (12, 2) or (8, 3) do not.
  if (theirs.x > mine.x || theirs.y > mine.y) return;  // only what lies ahead, not above
  // A marker with clearAble set lets the ball pass; one without the field reads as false and stops
  // it.
  if (marker && ReadBoolField(o, "clearAble")) return;
  // rolling stays true, so Step goes on applying gravity and StartRolling does not give the
  // sideways speed back.
  velocity.x = 0;
  SetAnimation(false);
}
