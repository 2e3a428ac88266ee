#include "level/level_backdrop.h"

#include <cmath>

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

void LevelBackdrop::Draw(eng::DrawContext& ctx) {
  const eng::CameraView& v = ctx.view;
  const eng::Rect view = v.viewRect();
  eng::ScreenQuad sky;
  sky.p[0] = {0, 0};
  sky.p[1] = {v.screenWidth, 0};
  sky.p[2] = {v.screenWidth, v.screenHeight};
  sky.p[3] = {0, v.screenHeight};
  eng::DrawQuad(ctx.renderer, nullptr, sky, {}, set_->backgroundColor);
  const size_t count = set_->background.size();
  for (size_t k = 0; k < count; ++k) {
    const std::string& picture = set_->background[k];
    const eng::Vec2 natural = ctx.sprites->NaturalSize(picture);
    if (natural.x <= 0 || natural.y <= 0) continue;
    const float height = layerWidth * natural.y / natural.x;
    const float factor = kParallax[std::min(k, size_t{3})];
    const float shift = v.center.x * factor;
    const float first = std::floor((view.x - shift) / layerWidth) * layerWidth + shift;
    for (float x = first; x < view.x + view.w; x += layerWidth) {
      const eng::Vec2 a = v.WorldToScreen({x, groundY + height}), b = v.WorldToScreen({x + layerWidth, groundY});
      eng::ScreenQuad quad;
      const float x0 = std::floor(a.x), x1 = std::ceil(b.x);
      quad.p[0] = {x0, a.y};
      quad.p[1] = {x1, a.y};
      quad.p[2] = {x1, b.y};
      quad.p[3] = {x0, b.y};
      if (SDL_Texture* tex = ctx.sprites->Get(picture, {x1 - x0, b.y - a.y})) eng::DrawQuad(ctx.renderer, tex, quad, {}, {});
    }
  }
}
