// LoadingGame: the little hero running on a loading screen. Its animation
// controllers are templates holding a SpriteAnimator; when it starts, the
// first one's states go onto `animator` and the state "MiniRun" plays.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class LoadingGame : public BaseBehaviour {
  GAME_BEHAVIOUR(LoadingGame, BaseBehaviour)
 public:
  static constexpr const char* kRunState = "MiniRun";

  /// The object whose SpriteAnimator plays; unset: this object.
  eng::ObjectRef animator;
  /// Template paths of animation controllers (each a SpriteAnimator).
  std::vector<std::string> animControllers;

  static void DescribeFields(eng::FieldList<LoadingGame>& f);

  void Start() override;
};
