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

// One copy of a layer with its top-left corner at (left, top), screen pixels;
// cells off the screen are skipped.
void DrawCells(eng::DrawContext& ctx, const eng::SpriteCache::Cells& cells, float left, float top, float screenW,
               float screenH) {
  for (int j = 0; j < cells.rows; ++j) {
    const float y0 = top + static_cast<float>(j * cells.cellHeight);
    const float y1 = std::min(y0 + static_cast<float>(cells.cellHeight), top + static_cast<float>(cells.height));
    if (y1 <= 0 || y0 >= screenH) continue;
    for (int i = 0; i < cells.columns; ++i) {
      SDL_Texture* tex = cells.textures[static_cast<size_t>(j * cells.columns + i)];
      const float x0 = left + static_cast<float>(i * cells.cellWidth);
      const float x1 = std::min(x0 + static_cast<float>(cells.cellWidth), left + static_cast<float>(cells.width));
      if (!tex || x1 <= 0 || x0 >= screenW) continue;
      eng::DrawQuad(ctx.renderer, tex, PixelBox(x0, y0, x1, y1), {}, {});
    }
  }
}
}  // namespace

void LevelBackdrop::Draw(eng::DrawContext& ctx) {
  const eng::CameraView& v = ctx.view;
  const eng::Rect view = v.viewRect();
  const float ppu = v.pixelsPerUnit();
  const float screenW = v.screenWidth, screenH = v.screenHeight;
  // Every copy of a layer is drawn from one raster of the copy's exact pixel
  // size, so the blit does not scale. Copies start on whole pixels and are
  // rounded up in width: neighbours overlap by at most a pixel, never gap.
  // All layers stand on the same bottom row.
  const float bottom = std::round(v.WorldToScreen({0, groundY}).y);
  float skyTop = screenH, skyBottom = 0;  // rows an opaque layer hides from the sky
  struct Layer {
    const eng::SpriteCache::Cells* cells;  // the raster cut up; null while a size settles
    SDL_Texture* texture;                  // the whole raster (or its stand-in) otherwise
    float width, top, factor;
  };
  Layer layers[8];
  size_t count = 0;
  for (size_t k = 0; k < set_->background.size() && count < std::size(layers); ++k) {
    const std::string& picture = set_->background[k];
    const eng::Vec2 natural = ctx.sprites->NaturalSize(picture);
    if (natural.x <= 0 || natural.y <= 0) continue;
    const float width = std::ceil(layerWidth * ppu);
    const float height = std::round(layerWidth * natural.y / natural.x * ppu);
    if (width <= 0 || height <= 0 || bottom <= 0 || bottom - height >= screenH) continue;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // Cut into cells, a layer's clear parts cost nothing and its solid parts
    // are copied without blending.
    const eng::SpriteCache::Cells* cells = ctx.sprites->GetSizedCells(picture, w, h);
    SDL_Texture* tex = cells ? nullptr : ctx.sprites->GetSized(picture, w, h);
    if (!cells && !tex) continue;
    layers[count++] = {cells, tex, width, bottom - height, kParallax[std::min(k, std::size(kParallax) - 1)]};
    if (cells ? cells->opaque : eng::SpriteCache::IsOpaque(tex)) {
      skyTop = std::min(skyTop, std::max(0.f, bottom - height));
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
  for (size_t k = 0; k < count; ++k) {
    const Layer& layer = layers[k];
    const float shift = v.center.x * layer.factor;
    const float first = std::floor((view.x - shift) / layerWidth) * layerWidth + shift;
    for (float x = first; x < view.x + view.w; x += layerWidth) {
      const float left = std::floor(v.WorldToScreen({x, groundY}).x);
      if (!layer.cells) {
        eng::DrawQuad(ctx.renderer, layer.texture, PixelBox(left, layer.top, left + layer.width, bottom), {}, {});
        continue;
      }
      DrawCells(ctx, *layer.cells, left, layer.top, screenW, screenH);
    }
  }
}
