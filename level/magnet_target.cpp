/*
 * Finds a MagnetTarget among an object's behaviours by cross-casting each; the first match wins.
 */
#include "level/magnet_target.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

MagnetTarget* MagnetTarget::Of(eng::GameObject& object) {
  for (const auto& b : object.behaviours())
    if (auto* target = dynamic_cast<MagnetTarget*>(b.get())) return target;
  return nullptr;
}
