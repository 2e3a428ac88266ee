// WorldDrawable: what the render system draws through the main camera each
// frame (sprites, texts, particles). Implementations register while enabled;
// the frame draws them in order of sortingLayer, then sortingOrder, then z
// from far (large z) to near, then registration order.
#pragma once

#include <cstdint>

#include "engine/render/picture_use.h"

namespace eng {

struct DrawContext;
struct CameraView;

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual int drawLayer() const = 0;
  virtual int drawOrder() const = 0;
  virtual float drawZ() const = 0;
  virtual bool drawVisible() const = 0;
  virtual void Draw(DrawContext& ctx) = 0;
  /// True when Draw paints every pixel of the screen opaquely: drawn first,
  /// the screen need not be cleared before it.
  virtual bool coversScreen() const { return false; }
  /// The rasters drawing through `view` would ask for (SpriteCache::Prepare);
  /// it may look up what it draws first, as a first frame would.
  virtual void ListPictureUses(const CameraView& view, PictureUses& out) { (void)view, (void)out; }

 private:
  friend class RenderSystem;
  uint64_t drawSeq_ = 0;  // registration stamp, 0 while unregistered
};

}  // namespace eng
