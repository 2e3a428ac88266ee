// A trigger zone of the sandbox: lights up and pops (a tween sequence) while the hero is inside,
// and counts how often it was entered. It shows trigger pairs and tweens.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "foundation/tags_and_layers.h"

namespace app {

class SandboxZone : public eng::Behaviour {
  ENGINE_BEHAVIOUR(SandboxZone, eng::Behaviour)
 public:
  std::string watchTag = Tag::PLAYER;  ///< the tag that lights the zone
  float idleAlpha = 0.55f;          ///< sprite alpha while empty
  static void DescribeFields(eng::FieldList<SandboxZone>& f);

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void Start() override;
  int enterCount() const { return enterCount_; }
  bool occupied() const { return inside_ > 0; }

 private:
  void SetLit(bool lit);
  int enterCount_ = 0;
  int inside_ = 0;
};

}  // namespace app
