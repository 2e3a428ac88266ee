// Angel: the reward angel on a milestone. When the session lets it appear it
// picks a gift from the remote configuration and, while the hero is near,
// shows a bubble offering it for a rewarded video. A watched video grants
// the gift (coins, power items, bullets, hearts or leaves) and shows the
// reward notice; the bubble then stays away.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"
#include "level/ground_mover.h"

class Angel : public BaseBehaviour {
  GAME_BEHAVIOUR(Angel, BaseBehaviour)
 public:
  /// The offer bubble, its video button (tapped where its collider is), the
  /// "you got it" text, the amount text and the gift's icon.
  eng::ObjectRef viewMsg, btnWatchVideo, textGet, textNum, icon;
  /// Icons by gift type (coin, power, bullet, heart, leaf).
  std::vector<std::string> iconSprites;
  /// The angel's own picture (it faces the hero).
  eng::ObjectRef sprite;
  bool isClaim = false;
  /// The gift offered: a GiftAngleType and an amount; type -1 before one is picked.
  int itemType = -1, itemNum = 0;

  /// The bubble shows while the hero is this near, units.
  static constexpr float kOfferReach = 2;
  /// An angel in the air sinks at this speed, units/s.
  static constexpr float kSinkSpeed = 1;
  static constexpr const char* kPlacement = "GiftAngle";

  static void DescribeFields(eng::FieldList<Angel>& f);

  /// The video button was tapped.
  void OnWatchVideo();
  /// The video was watched: the gift is granted.
  void GrantGift();
  /// The analytics description of the offer ("Level_12,Pos_87" style, with the level number).
  std::string VideoDescription() const;

  void OnEnable() override;
  void Update() override;

 protected:
  void OnCreate() override;

 private:
  bool ButtonTapped() const;
  GroundMover mover_;
};
