// SgkCamera: sets the main camera of a menu scene to a fixed height of world
// and records the view's size and corners for layout code.
#pragma once

#include "engine/core/math.h"
#include "foundation/base_behaviour.h"

class SgkCamera : public BaseBehaviour {
  GAME_BEHAVIOUR(SgkCamera, BaseBehaviour)
 public:
  static constexpr float kDefaultHeight = 6.4f;  ///< units
  static inline float HEIGHT = kDefaultHeight;
  static inline float WIDTH = kDefaultHeight * 16 / 9;
  static inline eng::Vec2 bottomLeft{-kDefaultHeight * 16 / 9 / 2, -kDefaultHeight / 2};
  static inline eng::Vec2 topRight{kDefaultHeight * 16 / 9 / 2, kDefaultHeight / 2};

  void Start() override;
};
