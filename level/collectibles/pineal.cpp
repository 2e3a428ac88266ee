// Pineal (see the header).
#include "level/collectibles/pineal.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/tween/tween_system.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"

// Pulls the cone toward the hero each frame until it is collected, then bursts at once or after a
// last tweened flight.
GAME_DEFINE_BEHAVIOUR(Pineal)

void Pineal::DescribeFields(eng::FieldList<Pineal>& f) { f.add("renderer", &Pineal::renderer); }

void Pineal::Collect(bool byMagnet) {
  if (isCollected) return;
  // Set before the flight: it stops the pull in Update from competing with the tween and blocks a
  // second collection.
  isCollected = true;
  if (renderer) renderer->SetActive(false);
  LevelHero* hero = LevelSession::current ? LevelSession::current->Hero() : nullptr;
  if (byMagnet && hero) {
    // The target is the hero's position at this moment; points and removal wait for the landing.
    engine().tweens().Move(&gameObject(), hero->Position(), kMagnetFlight).OnComplete([this] { Burst(); });
    return;
  }
  Burst();
}

void Pineal::Burst() {
  PlayCollectEffect();
  if (LevelSession::current) LevelSession::current->UpdateScore(score);
  RemoveLater();
}

void Pineal::Update() {
  if (!moveToPlayer || isCollected) return;
  LevelSession* game = LevelSession::current;
  if (game && game->LevelRunning()) PullTowardHero(engine().clock().deltaTime());
}
