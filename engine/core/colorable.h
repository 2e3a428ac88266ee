// Colorable: anything with a tint colour that fades can change (sprites,
// texts, UI images). Lets tweens fade a target without knowing its kind.
#pragma once

#include "engine/core/math.h"

namespace eng {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace eng
