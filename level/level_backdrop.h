// LevelBackdrop: the world's sky colour and background pictures (far to
// near, from the tile set) drawn behind the level, each repeated sideways
// across the view and shifted with the camera by its own parallax factor.
// Each layer is rasterised at the exact pixel size it is drawn at, in tiles:
// only those on the screen are made, and each is cut into cells so its clear
// parts cost nothing. Where an opaque layer (the far one, usually) covers the
// screen the sky is not drawn. Used by
// the level renderer and by any scene that shows a level without the game
// camera's own parallax layers.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite_cache.h"
#include "foundation/base_behaviour.h"
#include "foundation/constant.h"

struct TileSet;
class Level;

class LevelBackdrop : public BaseBehaviour, public eng::WorldDrawable {
  GAME_BEHAVIOUR(LevelBackdrop, BaseBehaviour)
 public:
  Constant::World world = Constant::World::GRASS;
  std::string tileset;        ///< "" picks the world's set
  float layerWidth = 32;      ///< world units one copy of a picture spans
  float groundY = -7;         ///< world y the pictures stand on (the grid's bottom)
  int sortingLayer = -20;
  /// Take the world from the level placed in the scene (the game scene places
  /// its level after the scene loads), and follow it when a new one comes.
  bool followLevel = false;
  static void DescribeFields(eng::FieldList<LevelBackdrop>& f);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  int drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return 0; }
  float drawZ() const override { return 0; }
  bool drawVisible() const override { return set_ != nullptr; }
  /// The sky fills what the pictures leave.
  bool coversScreen() const override;
  void Draw(eng::DrawContext& ctx) override;
  void ListPictureUses(const eng::CameraView& view, eng::PictureUses& out) override;

 private:
  struct LayerSize {
    int width = 0, height = 0;  // pixels of one copy of a layer
  };
  struct Copy {
    float left = 0;  // screen x of its left edge
    std::vector<eng::SpriteCache::TileDraw> pieces;
  };
  struct Layer {
    float width = 0, top = 0, factor = 0;
    std::vector<Copy> copies;
    /// Screen rows from here down to the layer's bottom are covered, edge
    /// to edge, by its opaque cells: what lies behind them is not drawn.
    float coveredFrom = 0;
  };
  /// Where `layer`'s opaque cells cover the screen's whole width down to
  /// the layer's bottom row `bottom` (`bottom` itself when nowhere).
  float CoveredFrom(const Layer& layer, float bottom, float screenW);
  std::vector<float> columnTop_;                    // scratch of CoveredFrom
  std::vector<std::array<float, 4>> opaqueCells_;  // likewise
  LayerSize SizeOf(const std::string& picture, const eng::CameraView& view) const;
  void LoadSet();
  Layer layers_[8];  // this frame's, reused
  std::shared_ptr<const TileSet> set_;
  eng::Handle<Level> level_;
  int searchCountdown_ = 0;
};
