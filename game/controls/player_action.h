// PlayerAction: a trigger zone of a level that takes the controls away while
// the hero is inside and drives it instead (run, jump, glide right or left).
#pragma once

#include "engine/core/handle.h"
#include "foundation/base_behaviour.h"
#include "game/player/player_action_type.h"

class Player;

class PlayerAction : public BaseBehaviour {
  GAME_BEHAVIOUR(PlayerAction, BaseBehaviour)
 public:
  /// What the zone makes the hero do (data field "type").
  PlayerActionType actionType = PlayerActionType::RUN;
  /// Multiplies the hero's jump speed for JUMP zones.
  float forceJump = 1;

  static void DescribeFields(eng::FieldList<PlayerAction>& f);

  /// The hero inside the zone now, or nullptr.
  Player* player() const { return player_.get(); }

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Handle<Player> player_;
};
