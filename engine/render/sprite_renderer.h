// SpriteRenderer: draws one picture at its object's world position, rotation
// and scale (a negative x scale mirrors), tinted by `color`. The picture is a
// path under the data folder, SVG or PNG. A SpriteAnimator on the same object
// changes `sprite` frame by frame. A picture whose raster would be larger
// than the screen (an iris over the whole view) is drawn in tiles, only
// those on the screen made.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/colorable.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace eng {

struct ScreenQuad;
struct CameraView;

class SpriteRenderer : public Behaviour, public Colorable, public WorldDrawable {
  ENGINE_BEHAVIOUR(SpriteRenderer, Behaviour)
 public:
  std::string sprite;     ///< picture path under the data folder, "" draws nothing
  Vec2 size{0, 0};        ///< world units before scale; [0, 0]: height 1, width from the picture
  Vec2 pivot{0.5f, 0.5f}; ///< point of the picture on the object's position, 0..1 from lower-left
  Color color{};          ///< tint, alpha included
  bool flipX = false, flipY = false;  ///< mirror the picture (not the object)
  int sortingLayer = 0;   ///< drawn after lower layers
  int sortingOrder = 0;   ///< within a layer, drawn after lower orders
  bool visible = true;
  /// Raster detail, 0..1: big soft backgrounds look the same rasterised at a
  /// quarter of their screen size and start far faster (SVG rasterising cost
  /// grows with pixel area).
  float rasterDetail = 1;
  static void DescribeFields(FieldList<SpriteRenderer>& f);

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  /// The drawn size in world units before the object's scale.
  Vec2 worldSize() const;
  /// The world-space axis-aligned box covered by the picture.
  Rect bounds() const;
  /// Starts rasterising `pictures` (the next frames of an animation) at the
  /// size this renderer would draw them through the main camera now, off
  /// the render thread. Only with a set `size`: otherwise each picture's
  /// own aspect decides its size.
  void Prefetch(const std::vector<std::string>& pictures);

  /// The rasters drawing each of `pictures` here through `view` would use.
  void ListPictureUses(const CameraView& view, PictureUses& out, const std::vector<std::string>& pictures) const;
  void ListPictureUses(const CameraView& view, PictureUses& out) override;

  void OnEnable() override;
  void OnDisable() override;

  int drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return sortingOrder; }
  float drawZ() const override;
  bool drawVisible() const override { return visible && !sprite.empty() && color.a > 0; }
  void Draw(DrawContext& ctx) override;

 private:
  Vec2 WorldSizeOf(const std::string& picture) const;
  bool DrawTiled(DrawContext& ctx, const ScreenQuad& quad, Vec2 pixels);
};

}  // namespace eng
