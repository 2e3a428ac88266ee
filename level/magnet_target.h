// MagnetTarget: a collectible the hero's magnet pulls (coins, leaves, pine
// cones, stars). While a magnet lasts, the collector around the hero calls
// FlyByMagnet on every such object that enters its field; the object then
// flies to the hero and lets itself be collected. The collectibles implement
// this, so the magnet (in the game) never depends on their types.
#pragma once

namespace eng {
class GameObject;
}

class MagnetTarget {
 public:
  virtual ~MagnetTarget() = default;
  /// Makes the object collectable and starts its flight to the hero; a
  /// second call while it flies changes nothing.
  virtual void FlyByMagnet() = 0;

  /// The pulled behaviour on `object`, or nullptr.
  static MagnetTarget* Of(eng::GameObject& object);
};
