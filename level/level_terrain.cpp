/*
 * Turns a level's layer grids into two drawable tile lists and a set of merged box colliders.
 * Build does this once: it loads the tile set, fills the front layer from the platform grid and
 * the back layer from the three background grids, then makes one child object per collider box.
 * Tiles keep pointers into the tile set, so set_ must live as long as they do. OnEnable and
 * OnDisable hand both layers to the render system and take them back. ListPictureUses announces
 * the pixel sizes Draw later asks the sprite cache for, so the rounding in both must stay in step.
 */
#include "level/level_terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/level.h"
#include "level/level_codes.h"

GAME_DEFINE_BEHAVIOUR(LevelTerrain)

void LevelTerrain::DescribeFields(eng::FieldList<LevelTerrain>& f) {
  f.add("tileset", &LevelTerrain::tileset).add("backgroundTint", &LevelTerrain::backgroundTint);
  f.add("sortingLayer", &LevelTerrain::sortingLayer);
}

size_t LevelTerrain::tileCount() const { return front_.tiles.size() + back_.tiles.size(); }

// Scans row by row from the bottom, so a box need only grow right and up. Cells (0..2, 0) and
// (0..1, 1) give two boxes: {0,0}-{3,1}, since cell (2,1) is missing from the row above, then
// {0,1}-{2,2}. Boxes are appended; out is not cleared.
void LevelTerrain::MergeCells(const std::vector<uint8_t>& mask, int columns, int rows, std::vector<Box>& out) {
  std::vector<uint8_t> used(mask.size(), 0);
  auto free = [&](int i, int j) { return mask[i * rows + j] && !used[i * rows + j]; };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      if (!free(i, j)) continue;
      int w = 1;
      while (i + w < columns && free(i + w, j)) ++w;
      int h = 1;
      for (; j + h < rows; ++h) {
        bool whole = true;
        for (int k = 0; k < w && whole; ++k) whole = free(i + k, j + h);
        if (!whole) break;
      }
      // Marking the box's cells keeps later scan steps from starting or widening another box over
      // them, so boxes never overlap.
      for (int a = 0; a < w; ++a)
        for (int b = 0; b < h; ++b) used[(i + a) * rows + j + b] = 1;
      out.push_back({{static_cast<float>(i), static_cast<float>(j)},
                     {static_cast<float>(i + w), static_cast<float>(j + h)},
                     TileCollider::Solid});
    }
}

void LevelTerrain::Build() {
  if (built_) return;
  // Set before the steps that can fail, so a failed build is not tried again; its layers stay
  // empty and drawVisible hides them.
  built_ = true;
  Level* level = gameObject().GetBehaviour<Level>();
  if (!level) {
    AppUtils::LogError(gameObject().name() + ": LevelTerrain needs a Level on the same object");
    return;
  }
  const std::string path = tileset.empty() ? TileSetPathFor(level->world) : tileset;
  try {
    set_ = LoadTileSet(engine().templates().dataDir(), path);
  } catch (const std::exception& e) {
    AppUtils::LogError("Level " + std::to_string(level->level) + ": no terrain: " + e.what());
    return;
  }
  const LevelLayers& layers = level->Layers();
  std::vector<int> unknown;
  AddTiles(layers.platform, front_, unknown);
  for (const LayerGrid* bg : {&layers.backCol1, &layers.backCol2, &layers.backCol3}) AddTiles(*bg, back_, unknown);
  front_.layer = sortingLayer;
  back_.layer = sortingLayer - 1;
  back_.tint = backgroundTint;
  if (!unknown.empty()) {
    std::sort(unknown.begin(), unknown.end());
    // unique drops only neighbouring equals, hence the sort before it: codes 7, 3, 7 are reported
    // as "3, 7".
    unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
    std::string list;
    for (int code : unknown) list += (list.empty() ? "" : ", ") + std::to_string(code);
    AppUtils::LogError("Level " + std::to_string(level->level) + ": tile codes " + list + " are not in " + path +
                       " (drawn and collide as nothing)");
  }
  BuildColliders(layers.platform);
  // An OnEnable that came before the build returned at its built_ check, so the layers are
  // registered here; registered_ prevents a second entry.
  if (isActiveAndEnabled()) OnEnable();
}

void LevelTerrain::AddTiles(const LayerGrid& grid, TileLayer& layer, std::vector<int>& unknown) {
  for (int i = 0; i < grid.columns(); ++i)
    for (int j = 0, rows = grid.rows(i); j < rows; ++j) {
      const int code = grid.At(i, j);
      if (code == 0 || levelcodes::TERRAIN_OBJECT.Has(code)) continue;
      const TileDef* def = set_->Find(code);
      if (!def) {
        if (!levelcodes::RAIL.Has(code) && !levelcodes::RAIL_END.Has(code)) unknown.push_back(code);
        continue;
      }
      if (!def->picture.empty()) layer.tiles.push_back({i, j, &def->picture});
    }
}

void LevelTerrain::BuildColliders(const LayerGrid& grid) {
  int rows = 0;
  // Columns may differ in height: the masks use the tallest one, and cells above a shorter column
  // stay 0.
  for (int i = 0; i < grid.columns(); ++i) rows = std::max(rows, grid.rows(i));
  const int columns = grid.columns();
  std::vector<uint8_t> solid(static_cast<size_t>(columns) * rows, 0), oneway(solid.size(), 0);
  for (int i = 0; i < columns; ++i)
    for (int j = 0, n = grid.rows(i); j < n; ++j) {
      const int code = grid.At(i, j);
      if (code == 0 || levelcodes::TERRAIN_OBJECT.Has(code)) continue;
      const TileDef* def = set_->Find(code);
      if (!def) continue;
      if (def->collider == TileCollider::Solid) solid[i * rows + j] = 1;
      if (def->collider == TileCollider::OneWay) oneway[i * rows + j] = 1;
    }
  MergeCells(solid, columns, rows, boxes_);
  // One-way tops merge along rows only: each row's top is its own surface.
  const size_t firstOneWay = boxes_.size();
  for (int j = 0; j < rows; ++j) {
    std::vector<uint8_t> row(static_cast<size_t>(columns), 0);
    for (int i = 0; i < columns; ++i) row[i] = oneway[i * rows + j];
    std::vector<Box> runs;
    MergeCells(row, columns, 1, runs);
    for (Box b : runs) {
      // The one-row merge yields y 0 to 1; the real row replaces it, and the loop below reads just
      // min.y for these.
      b.min.y = b.max.y = static_cast<float>(j);
      boxes_.push_back(b);
    }
  }
  const float tile = set_->tileSize;
  for (size_t k = 0; k < boxes_.size(); ++k) {
    Box& b = boxes_[k];
    const bool isOneWay = k >= firstOneWay;
    // Cell units to world: x = i, y = j - 7 at a cell's bottom edge.
    const float x0 = b.min.x * tile, x1 = b.max.x * tile;
    // A solid cell in row 9 spans y 2 to 3; a one-way cell there spans 2.5 to 3.
    float y0 = b.min.y - 7.f, y1 = b.max.y - 7.f;
    if (isOneWay) {
      y1 = b.min.y - 6.f;  // the row's top edge
      y0 = y1 - kOneWayThickness;
    }
    b = {{x0, y0}, {x1, y1}, isOneWay ? TileCollider::OneWay : TileCollider::Solid};
    eng::GameObject* holder = gameObject().scene()->CreateObject(isOneWay ? "TerrainOneWay" : "TerrainSolid", &gameObject());
    holder->SetLayer(isOneWay ? Constant::Layer::ONEWAY_PLATFORM : Constant::Layer::PLATFORM);
    holder->SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0});
    holder->AddBehaviour<eng::BoxCollider>()->SetSize({x1 - x0, y1 - y0});
  }
}

void LevelTerrain::OnEnable() {
  if (registered_ || !built_) return;
  registered_ = true;
  engine().render().AddDrawable(&back_);
  engine().render().AddDrawable(&front_);
}

void LevelTerrain::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  engine().render().RemoveDrawable(&front_);
  engine().render().RemoveDrawable(&back_);
}

void LevelTerrain::TileLayer::ListPictureUses(const eng::CameraView& v, eng::PictureUses& out) {
  // A tile's edges fall on whole pixels, so where the pixels per unit are
  // not whole it is drawn a pixel wider or taller at some places than at
  // others: both sizes each way.
  const float ppu = v.pixelsPerUnit();
  const float lo = std::floor(ppu), hi = std::ceil(ppu);
  std::vector<const std::string*> seen;
  for (const DrawTile& t : tiles) {
    // Compares addresses, not text: tiles with the same definition share one string, so each
    // definition's sizes are listed once.
    if (std::find(seen.begin(), seen.end(), t.picture) != seen.end()) continue;
    seen.push_back(t.picture);
    for (float w : {lo, hi})
      for (float h : {lo, hi})
        if (w > 0 && h > 0) out.push_back({*t.picture, {w, h}, eng::PictureUse::Fit::Exact, false, {}});
  }
}

void LevelTerrain::TileLayer::Draw(eng::DrawContext& ctx) {
  const eng::CameraView& v = ctx.view;
  const eng::Rect view = v.viewRect();
  // Whole pixels on every edge, so neighbouring tiles meet without seams, and
  // counted from the grid's corner, so every tile is the pixels per unit
  // rounded down or up wide and high: the sizes prepared for it.
  const float ppu = v.pixelsPerUnit();
  const eng::Vec2 corner = v.WorldToScreen({0, -6.f});  // cell (0, 0)'s top-left
  const float cornerX = std::round(corner.x), cornerY = std::round(corner.y);
  for (const DrawTile& t : tiles) {
    const float x = static_cast<float>(t.i), top = t.j - 6.f;
    // Skips tiles wholly outside the view; top is the cell's upper edge, one unit above its lower
    // one.
    if (x + 1 < view.x || x > view.x + view.w || top < view.y || top - 1 > view.y + view.h) continue;
    // Both edges are rounded from the same corner, so a tile's right edge is its neighbour's left.
    // At 42.5 pixels per unit column 0 covers 0 to 43 and column 1 covers 43 to 85: widths 43 and
    // 42.
    const float x0 = cornerX + std::round(x * ppu), x1 = cornerX + std::round((x + 1) * ppu);
    // Screen y grows downward, so higher rows subtract more; row 0 has its top exactly at cornerY.
    const float y0 = cornerY - std::round(static_cast<float>(t.j) * ppu);
    const float y1 = cornerY - std::round(static_cast<float>(t.j - 1) * ppu);
    if (x1 <= x0 || y1 <= y0) continue;
    SDL_Texture* tex = ctx.sprites->GetSized(*t.picture, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
    if (!tex) continue;
    eng::ScreenQuad quad;
    quad.p[0] = {x0, y0};
    quad.p[1] = {x1, y0};
    quad.p[2] = {x1, y1};
    quad.p[3] = {x0, y1};
    eng::DrawQuad(ctx.renderer, tex, quad, {}, tint);
  }
}
