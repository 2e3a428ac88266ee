// PlayerAction: scripted-action zones (see the header).
#include "game/controls/player_action.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "progress/game_manager.h"

GAME_DEFINE_BEHAVIOUR(PlayerAction)

void PlayerAction::DescribeFields(eng::FieldList<PlayerAction>& f) {
  f.add("type", &PlayerAction::actionType).add("forceJump", &PlayerAction::forceJump);
}

// The collider may sit on a child of the hero, so the Player is looked up through the parents; a
// tagged object without one changes nothing.
void PlayerAction::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag(Tag::PLAYER)) return;
  Player* p = other.gameObject().GetBehaviourInParent<Player>();
  if (!p) return;
  player_.Reset(p);
  p->PlayerAction(actionType, forceJump);
}

void PlayerAction::Update() {
  Player* p = player_.get();
  GameScene* game = GameManager::game;
  // When the game is not playing, the frame is skipped but the hero stays remembered, so the zone
  // carries on without a new enter.
  if (!p || !game || !game->IsPlaying()) return;
  p->PlayerUpdateAction(actionType);
}

void PlayerAction::OnTriggerExit(eng::Collider& other) {
  Player* p = player_.get();
  // An exit counts only for the remembered hero, and a repeated one finds the handle empty.
  if (!p || other.gameObject().GetBehaviourInParent<Player>() != p) return;
  p->PlayerFinishAction(actionType);
  player_.Reset();
}
