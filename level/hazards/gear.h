// Gear: a saw gear of a level template. A hidden gear (hideGear) pops out
// the first time the hero comes near it: it grows from nothing to 1.2 in
// 0.2 s, settles at 1, and its harmful part (`trap`) appears with it.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class Gear : public BaseBehaviour {
  GAME_BEHAVIOUR(Gear, BaseBehaviour)
 public:
  static constexpr float kPopScale = 1.2f;
  static constexpr float kPopSeconds = 0.2f;

  /// The harmful part, hidden with the gear.
  eng::ObjectRef trap;
  bool hideGear = false;  ///< starts hidden, shown when the hero comes near
  bool showGear = false;  ///< has been shown
  /// Turning speed of the picture, degrees per second counter-clockwise (0: still).
  float spinSpeed = 0;

  static void DescribeFields(eng::FieldList<Gear>& f);

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void Update() override;

 protected:
  void ShowParts(bool show);
};
