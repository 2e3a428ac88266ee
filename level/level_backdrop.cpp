#include "level/level_backdrop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/level.h"
#include "level/tile_set.h"

GAME_DEFINE_BEHAVIOUR(LevelBackdrop)

namespace {
// How far each layer moves with the camera (1: fixed on screen), far to near.
constexpr float kParallax[] = {0.9f, 0.65f, 0.4f, 0.2f};
}  // namespace

void LevelBackdrop::DescribeFields(eng::FieldList<LevelBackdrop>& f) {
  f.add("world", &LevelBackdrop::world).add("tileset", &LevelBackdrop::tileset);
  f.add("layerWidth", &LevelBackdrop::layerWidth).add("groundY", &LevelBackdrop::groundY);
  f.add("sortingLayer", &LevelBackdrop::sortingLayer).add("followLevel", &LevelBackdrop::followLevel);
}

void LevelBackdrop::LoadSet() {
  try {
    set_ = LoadTileSet(engine().templates().dataDir(), tileset.empty() ? TileSetPathFor(world) : tileset);
  } catch (const std::exception& e) {
    AppUtils::LogError(std::string("LevelBackdrop: ") + e.what());
  }
}

void LevelBackdrop::OnEnable() {
  if (!set_ && !followLevel) LoadSet();
  engine().render().AddDrawable(this);
}

void LevelBackdrop::LateUpdate() {
  if (!followLevel) return;
  if (!level_) {
    // Looking through the scene is not free: a few times a second is plenty.
    if (searchCountdown_-- > 0) return;
    searchCountdown_ = 15;
    Level* found = nullptr;
    gameObject().scene()->ForEach([&](eng::GameObject& o) {
      if (!found && o.activeInHierarchy()) found = o.GetBehaviour<Level>();
    });
    if (!found) return;
    level_.Reset(found);
  }
  Level* level = level_.get();
  if (!set_ || level->world != world) {
    world = level->world;
    LoadSet();
  }
}

bool LevelBackdrop::coversScreen() const { return set_ && set_->backgroundColor.a >= 1; }

void LevelBackdrop::OnDisable() { engine().render().RemoveDrawable(this); }

namespace {
eng::ScreenQuad PixelBox(float x0, float y0, float x1, float y1) {
  eng::ScreenQuad q;
  q.p[0] = {x0, y0};
  q.p[1] = {x1, y0};
  q.p[2] = {x1, y1};
  q.p[3] = {x0, y1};
  return q;
}

// One piece of a layer copy whose top-left corner is at (left, top), screen
// pixels, the copy drawn at its raster's own size: a tile's cells (clear
// ones skipped, those off the screen too), or a texture (a stand-in, scaled).
void DrawPiece(eng::DrawContext& ctx, const eng::SpriteCache::TileDraw& piece, float left, float top, float screenW,
               float screenH, float hiddenFrom) {
  const float x = left + piece.area.x, y = top + piece.area.y;
  if (!piece.cells) {
    if (piece.texture)
      eng::DrawQuad(ctx.renderer, piece.texture, PixelBox(x, y, x + piece.area.w, y + piece.area.h),
                    {piece.uv.u0, piece.uv.v0, piece.uv.u1, piece.uv.v1}, {});
    return;
  }
  const eng::SpriteCache::Cells& cells = *piece.cells;
  const float kx = piece.area.w / static_cast<float>(cells.width), ky = piece.area.h / static_cast<float>(cells.height);
  for (int j = 0; j < cells.rows; ++j) {
    const float y0 = y + static_cast<float>(j * cells.cellHeight) * ky;
    const float y1 = y + static_cast<float>(std::min((j + 1) * cells.cellHeight, cells.height)) * ky;
    if (y1 <= 0 || y0 >= std::min(screenH, hiddenFrom)) continue;
    for (int i = 0; i < cells.columns; ++i) {
      SDL_Texture* tex = cells.textures[static_cast<size_t>(j * cells.columns + i)].get();
      const float x0 = x + static_cast<float>(i * cells.cellWidth) * kx;
      const float x1 = x + static_cast<float>(std::min((i + 1) * cells.cellWidth, cells.width)) * kx;
      if (!tex || x1 <= 0 || x0 >= screenW) continue;
      eng::DrawQuad(ctx.renderer, tex, PixelBox(x0, y0, x1, y1), {}, {});
    }
  }
}

bool PieceOpaque(const eng::SpriteCache::TileDraw& piece) {
  return piece.cells ? piece.cells->opaque : eng::SpriteCache::IsOpaque(piece.texture);
}
}  // namespace

LevelBackdrop::LayerSize LevelBackdrop::SizeOf(const std::string& picture, const eng::CameraView& v) const {
  eng::SpriteCache& sprites = engine().render().sprites();
  const eng::Vec2 natural = sprites.NaturalSize(picture);
  if (natural.x <= 0 || natural.y <= 0) return {};
  const float ppu = v.pixelsPerUnit();
  return {static_cast<int>(std::ceil(layerWidth * ppu)),
          static_cast<int>(std::round(layerWidth * natural.y / natural.x * ppu))};
}

void LevelBackdrop::ListPictureUses(const eng::CameraView& v, eng::PictureUses& out) {
  searchCountdown_ = 0;  // listed as the level starts: look for it now
  LateUpdate();
  if (!set_) return;
  // The tiles each copy shows now and a tile's width to either side; the
  // rest are made ahead of the view as it scrolls.
  const eng::Rect view = v.viewRect();
  const float bottom = std::round(v.WorldToScreen({0, groundY}).y);
  const float margin = static_cast<float>(eng::SpriteCache::kTileSide);
  for (size_t k = 0; k < set_->background.size(); ++k) {
    const std::string& picture = set_->background[k];
    const LayerSize size = SizeOf(picture, v);
    if (size.width <= 0 || size.height <= 0) continue;
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    const float top = bottom - height;
    const float rowsFrom = std::max(0.f, -top), rowsTo = std::min(height, v.screenHeight - top);
    if (rowsTo <= rowsFrom) continue;
    const float factor = kParallax[std::min(k, std::size(kParallax) - 1)];
    const float shift = v.center.x * factor;
    const float first = std::floor((view.x - shift) / layerWidth) * layerWidth + shift;
    for (float x = first; x < view.x + view.w; x += layerWidth) {
      const float left = std::floor(v.WorldToScreen({x, groundY}).x);
      const float from = std::max(0.f, -left - margin), to = std::min(width, v.screenWidth - left + margin);
      if (to <= from) continue;
      out.push_back({picture, {width, height}, eng::PictureUse::Fit::Tiles, true, {from, rowsFrom, to - from, rowsTo - rowsFrom}});
    }
  }
}

void LevelBackdrop::Draw(eng::DrawContext& ctx) {
  const eng::CameraView& v = ctx.view;
  const eng::Rect view = v.viewRect();
  const float screenW = v.screenWidth, screenH = v.screenHeight;
  // Every copy of a layer is drawn from tiles of one raster of the copy's
  // exact pixel size, so the blits do not scale; only the tiles on the
  // screen are made. Copies start on whole pixels and are rounded up in
  // width: neighbours overlap by at most a pixel, never gap. All layers
  // stand on the same bottom row.
  const float bottom = std::round(v.WorldToScreen({0, groundY}).y);
  float skyTop = screenH, skyBottom = 0;  // rows an opaque layer hides from the sky
  size_t count = 0;
  for (size_t k = 0; k < set_->background.size() && count < std::size(layers_); ++k) {
    const std::string& picture = set_->background[k];
    const LayerSize size = SizeOf(picture, v);
    if (size.width <= 0 || size.height <= 0) continue;
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    if (bottom <= 0 || bottom - height >= screenH) continue;
    Layer& layer = layers_[count++];
    layer.width = width;
    layer.top = bottom - height;
    layer.factor = kParallax[std::min(k, std::size(kParallax) - 1)];
    layer.copies.clear();
    bool opaque = true;  // every tile in view drawn, and opaque
    const float shift = v.center.x * layer.factor;
    const float first = std::floor((view.x - shift) / layerWidth) * layerWidth + shift;
    const float rowsFrom = std::max(0.f, -layer.top), rowsTo = std::min(height, screenH - layer.top);
    for (float x = first; x < view.x + view.w; x += layerWidth) {
      Copy& copy = layer.copies.emplace_back();
      copy.left = std::floor(v.WorldToScreen({x, groundY}).x);
      const float from = std::max(0.f, -copy.left), to = std::min(width, screenW - copy.left);
      if (to <= from || rowsTo <= rowsFrom) continue;
      ctx.sprites->GetTiles(picture, size.width, size.height, {from, rowsFrom, to - from, rowsTo - rowsFrom}, true,
                            true, copy.pieces);
      const float side = static_cast<float>(eng::SpriteCache::kTileSide);
      const size_t tiles = static_cast<size_t>((std::ceil(to / side) - std::floor(from / side)) *
                                               (std::ceil(rowsTo / side) - std::floor(rowsFrom / side)));
      opaque = opaque && copy.pieces.size() == tiles;
      for (const auto& piece : copy.pieces) opaque = opaque && PieceOpaque(piece);
    }
    // An opaque layer that is wholly drawn hides the sky behind it.
    if (opaque && !layer.copies.empty()) {
      skyTop = std::min(skyTop, std::max(0.f, layer.top));
      skyBottom = std::max(skyBottom, std::min(screenH, bottom));
    }
  }
  // The sky shows only where no opaque layer covers it.
  if (skyTop >= skyBottom) {
    eng::DrawQuad(ctx.renderer, nullptr, PixelBox(0, 0, screenW, screenH), {}, set_->backgroundColor);
  } else {
    if (skyTop > 0) eng::DrawQuad(ctx.renderer, nullptr, PixelBox(0, 0, screenW, skyTop), {}, set_->backgroundColor);
    if (skyBottom < screenH)
      eng::DrawQuad(ctx.renderer, nullptr, PixelBox(0, skyBottom, screenW, screenH), {}, set_->backgroundColor);
  }
  // Cells wholly under a nearer layer's covered rows are not drawn: on the
  // software renderer a hidden blend costs as much as a shown one.
  for (size_t k = 0; k < count; ++k) layers_[k].coveredFrom = CoveredFrom(layers_[k], std::min(screenH, bottom), screenW);
  for (size_t k = 0; k < count; ++k) {
    float hiddenFrom = screenH;
    for (size_t m = k + 1; m < count; ++m) hiddenFrom = std::min(hiddenFrom, layers_[m].coveredFrom);
    for (const Copy& copy : layers_[k].copies)
      for (const auto& piece : copy.pieces) DrawPiece(ctx, piece, copy.left, layers_[k].top, screenW, screenH, hiddenFrom);
  }
}

float LevelBackdrop::CoveredFrom(const Layer& layer, float bottom, float screenW) {
  // The opaque cells on the screen, in screen pixels, lowest first; then per
  // screen column the top of the unbroken opaque run that reaches `bottom`.
  opaqueCells_.clear();
  for (const Copy& copy : layer.copies)
    for (const auto& piece : copy.pieces) {
      if (!piece.cells) continue;
      const eng::SpriteCache::Cells& cells = *piece.cells;
      const float x = copy.left + piece.area.x, y = layer.top + piece.area.y;
      const float kx = piece.area.w / static_cast<float>(cells.width), ky = piece.area.h / static_cast<float>(cells.height);
      for (int j = 0; j < cells.rows; ++j)
        for (int i = 0; i < cells.columns; ++i) {
          SDL_Texture* tex = cells.textures[static_cast<size_t>(j * cells.columns + i)].get();
          if (!tex || !eng::SpriteCache::IsOpaque(tex)) continue;
          opaqueCells_.push_back({x + static_cast<float>(i * cells.cellWidth) * kx, y + static_cast<float>(j * cells.cellHeight) * ky,
                                  x + static_cast<float>(std::min((i + 1) * cells.cellWidth, cells.width)) * kx,
                                  y + static_cast<float>(std::min((j + 1) * cells.cellHeight, cells.height)) * ky});
        }
    }
  if (opaqueCells_.empty()) return bottom;
  std::sort(opaqueCells_.begin(), opaqueCells_.end(), [](const auto& a, const auto& b) { return a[3] > b[3]; });
  const int width = std::max(0, static_cast<int>(std::ceil(screenW)));
  columnTop_.assign(static_cast<size_t>(width), bottom);
  for (const auto& c : opaqueCells_) {
    // Whole columns inside the cell only: a partly covered column is not covered.
    const int from = std::max(0, static_cast<int>(std::ceil(c[0]))), to = std::min(width, static_cast<int>(std::floor(c[2])));
    for (int x = from; x < to; ++x) {
      float& top = columnTop_[static_cast<size_t>(x)];
      if (top <= c[3] + 0.5f && c[1] < top) top = c[1];
    }
  }
  return *std::max_element(columnTop_.begin(), columnTop_.end());
}
