// DebugOverlay: the developer's look inside a frame, drawn over it. Every
// collider in view is outlined in the colour of its layer (triggers dashed),
// and a panel at the top-left shows what the last frame cost in its phases
// (update, physics, render), the layers in view, and any lines the game
// supplies (the hero's state, say) through named line providers.
//
// Off unless switched on (EngineConfig::debugOverlay, the Debug key). While
// off the engine reads no clock for it and nothing is drawn, so a normal
// frame is exactly what it would be without it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Engine;
class Canvas;
struct CameraView;

/// Wall time of one frame's phases, milliseconds.
struct FrameCost {
  double updateMs = 0;   ///< input, behaviour ticks, routines, tweens, UI
  double physicsMs = 0;  ///< the fixed steps: FixedUpdate, physics, trigger contacts
  double renderMs = 0;   ///< drawing and presenting the frame (not the wait for the display)
};

class DebugOverlay {
 public:
  /// A line of text for the panel, asked for only while the overlay draws.
  using LineProvider = std::function<std::string()>;

  explicit DebugOverlay(Engine& engine) : engine_(engine) {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  void Toggle() { enabled_ = !enabled_; }

  /// Adds the provider under `name`, replacing one of that name; an empty
  /// function removes it. Lines appear in the order of their names.
  void SetLine(const std::string& name, LineProvider provider);
  /// A name shown beside the layer's number in the legend ("PLATFORM").
  void SetLayerName(int layer, std::string name);

  /// Set by the engine each frame while the overlay is on.
  void RecordFrameCost(const FrameCost& cost) { cost_ = cost; }
  const FrameCost& lastFrameCost() const { return cost_; }

  /// The colour of a layer's outlines: bright hues that stand out on the
  /// game's art, repeating every eight layers.
  static Color LayerColor(int layer);
  /// Pixels of a trigger's dashes and of the gaps between them, before the
  /// screen's pixel density.
  static constexpr float kDashPx = 6, kGapPx = 4;
  /// Outline width in pixels, before the pixel density.
  static constexpr float kLinePx = 2;

  /// The panel's text: the frame cost, then every provider's line.
  std::vector<std::string> TextLines() const;
  /// Draws the outlines through `view` (none without a camera) and the panel.
  void Draw(Canvas& canvas, const CameraView* view, float pixelDensity);

 private:
  uint32_t DrawOutlines(Canvas& canvas, const CameraView& view, float density);
  void DrawPanel(Canvas& canvas, uint32_t layersShown, float density);

  Engine& engine_;
  bool enabled_ = false;
  FrameCost cost_;
  std::map<std::string, LineProvider> lines_;
  std::map<int, std::string> layerNames_;
};

}  // namespace eng
