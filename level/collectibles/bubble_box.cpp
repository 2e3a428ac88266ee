// BubbleBox and BubbleBoxPartical (see the header).
#include "level/collectibles/bubble_box.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/level_hero.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(BubbleBox)
GAME_DEFINE_BEHAVIOUR(BubbleBoxPartical)

void BubbleBox::DescribeFields(eng::FieldList<BubbleBox>& f) { f.add("fxBubble", &BubbleBox::fxBubble); }

void BubbleBox::Update() {
  // Frame times add up to the check interval, and the count then restarts from 0. Between checks
  // the emitter keeps its state, so it can lag behind the hero by about 2 s.
  sinceCheck_ += engine().clock().deltaTime();
  if (sinceCheck_ < kCheckEvery) return;
  sinceCheck_ = 0;
  LevelHero* hero = LevelSession::current ? LevelSession::current->Hero() : nullptr;
  const bool near = hero && std::fabs(hero->Position().x - gameObject().position().x) < kReach;
  // Without a hero, near is false and the emitter goes off. SetActive is called only on a change.
  if (fxBubble && fxBubble->activeSelf() != near) fxBubble->SetActive(near);
}

void BubbleBoxPartical::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag(Tag::SEA_COLLIDER)) return;
  auto* bubbles = gameObject().GetBehaviour<eng::ParticleSystem>();
  // A top speed of zero or less would make the division below meaningless.
  if (!bubbles || bubbles->startSpeedMax <= 0) return;
  const float rise = other.bounds().max.y - gameObject().position().y;
  // A surface 6 units above an emitter whose top speed is 3 gives a lifetime of 2 s. The 0.1 s
  // minimum covers an emitter just under the surface; one at or above it keeps its lifetime.
  if (rise > 0) bubbles->lifetime = std::max(0.1f, rise / bubbles->startSpeedMax);
}
