// LevelTerrain: the level's static terrain, built from its layer grids
// through the world's tile set when the level copy is made. The terrain grid
// (`platform`) is drawn in front and collides: runs of solid cells are merged
// into few large boxes on the PLATFORM layer, one-way cells into thin boxes
// along their tops on the ONEWAY_PLATFORM layer. The background grids are
// drawn behind, tinted, without colliders (the generator's one-way pieces
// give their tops). Codes the generator turns into objects (bricks, thorn
// blocks, the flag mark) are left to those objects. All tiles of a layer are
// drawn by one drawable, so a 300-column level costs one object, not
// thousands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "foundation/base_behaviour.h"
#include "level/tile_set.h"

class LayerGrid;
class Level;

class LevelTerrain : public BaseBehaviour {
  GAME_BEHAVIOUR(LevelTerrain, BaseBehaviour)
 public:
  /// Tile set file under the data folder; "" picks the level's world's set.
  std::string tileset;
  /// Colour multiplied into background tiles so they read as farther away.
  eng::Color backgroundTint{0.72f, 0.78f, 0.88f, 1};
  int sortingLayer = 0;       ///< terrain tiles; background tiles draw one layer below
  static void DescribeFields(eng::FieldList<LevelTerrain>& f);

  /// Thickness of a one-way cell's collider below the cell's top, units.
  static constexpr float kOneWayThickness = 0.5f;

  /// A merged collider box in world units.
  struct Box {
    eng::Vec2 min, max;
    TileCollider kind = TileCollider::Solid;
  };
  /// Merges the marked cells of a column-major grid (cell (i, j) at
  /// mask[i * rows + j]) into rectangles, greedily: widest run first, then as
  /// many rows up as the run allows. Boxes are in cell units (x = i, y = j).
  static void MergeCells(const std::vector<uint8_t>& mask, int columns, int rows, std::vector<Box>& out);

  /// Builds tiles and colliders from the Level record on this object (once).
  void Build();
  size_t tileCount() const;
  const std::vector<Box>& boxes() const { return boxes_; }
  const TileSet* tiles() const { return set_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnCreate() override { Build(); }

 private:
  struct DrawTile {
    int i, j;
    const std::string* picture;
  };
  class TileLayer : public eng::WorldDrawable {
   public:
    std::vector<DrawTile> tiles;
    int layer = 0;
    eng::Color tint{1, 1, 1, 1};
    int drawLayer() const override { return layer; }
    int drawOrder() const override { return 0; }
    float drawZ() const override { return 0; }
    bool drawVisible() const override { return !tiles.empty(); }
    void Draw(eng::DrawContext& ctx) override;
    void ListPictureUses(const eng::CameraView& view, eng::PictureUses& out) override;
  };
  void AddTiles(const LayerGrid& grid, TileLayer& layer, std::vector<int>& unknown);
  void BuildColliders(const LayerGrid& grid);

  std::shared_ptr<const TileSet> set_;
  TileLayer front_, back_;
  std::vector<Box> boxes_;
  bool built_ = false;
  bool registered_ = false;
};
