// MagnetCollect: the hero's magnet field (see the header).
#include "game/skills/magnet_collect.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "game/player/player.h"
#include "level/magnet_target.h"

GAME_DEFINE_BEHAVIOUR(MagnetCollect)

bool MagnetCollect::Pulls(const std::string& tag) {
  return tag == Tag::COIN || tag == Tag::LEAF || tag == Tag::PINEAL || tag == Tag::STAR;
}

// The hero is looked up once, here, while the field is still under him. Follow then moves it out
// to his parent, where a search up the tree would no longer meet him.
void MagnetCollect::OnCreate() { player = gameObject().GetBehaviourInParent<Player>(); }

void MagnetCollect::OnEnable() { Follow(); }

// Following in the late pass places the field after the frame's Update calls have moved the hero,
// so it does not trail a frame behind.
void MagnetCollect::LateUpdate() { Follow(); }

void MagnetCollect::Follow() {
  Player* hero = player.get();
  if (!hero) {
    // Its hero is gone (a restart removes him with the level): so is the field.
    gameObject().scene()->Destroy(&gameObject());
    return;
  }
  eng::GameObject* beside = hero->gameObject().parent();
  // Reparents only when the hero has changed parent, not on each frame.
  if (gameObject().parent() != beside) gameObject().SetParent(beside, true);
  gameObject().SetPosition(hero->gameObject().position());
}

void MagnetCollect::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (!Pulls(o.tag())) return;
  // A matching tag is not enough: an object without a magnet target is left alone.
  if (MagnetTarget* target = MagnetTarget::Of(o)) target->FlyByMagnet();
}
