// MagnetCollect: the field around the hero while a magnet lasts. The hero
// shows it when he eats a magnet and hides it when the magnet ends; while it
// shows it sits on the hero, and every coin, leaf, pine cone or star that
// enters it flies to him. It lives beside the hero (under his parent), not
// as his child, so his flips and growth do not change its size.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "foundation/base_behaviour.h"

class Player;

class MagnetCollect : public BaseBehaviour {
  GAME_BEHAVIOUR(MagnetCollect, BaseBehaviour)
 public:
  /// The hero it belongs to: the one it was made under.
  eng::Handle<Player> player;

  static void DescribeFields(eng::FieldList<MagnetCollect>&) {}

  /// Whether an object with this tag is pulled.
  static bool Pulls(const std::string& tag);

  void OnEnable() override;
  void LateUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  /// Moves beside the hero, onto him.
  void Follow();
};
