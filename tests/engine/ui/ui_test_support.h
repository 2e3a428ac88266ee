// Helpers for the UI tests: making widgets in a headless engine of a given
// screen size, and a canvas that records what is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/canvas.h"
#include "engine/ui/ui_rect.h"
#include "tests/engine/core/test_engine.h"

namespace eng::test {

inline EngineConfig ScreenConfig(int width, int height) {
  EngineConfig c = HeadlessConfig();
  c.width = width;
  c.height = height;
  return c;
}

/// A widget object with a UiRect: anchors, pivot, position and size in reference pixels.
inline UiRect* AddWidget(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                         Vec2 pivot, Vec2 position, Vec2 size) {
  GameObject* o = scene.CreateObject(name, parent);
  UiRect* r = o->AddBehaviour<UiRect>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->pivot = pivot;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return r;
}

/// Records draw calls as text lines.
class RecordingCanvas : public Canvas {
 public:
  struct Call {
    std::string what;  // "sprite:<picture>", "filled:<picture>", "region:<picture>", "rect", "text:<text>", "clip"
    PixelRect rect;
    Vec2 pos;
    Color color;
    float size = 0;
    UvRegion uv{};  // region calls
  };
  std::vector<Call> calls;
  int w = 1280, h = 720;

  int width() const override { return w; }
  int height() const override { return h; }
  void DrawSprite(const std::string& picture, const PixelRect& rect, Color tint, float) override {
    calls.push_back({"sprite:" + picture, rect, {}, tint});
  }
  void DrawSpriteFilled(const std::string& picture, const PixelRect& rect, Color tint, float fill,
                        FillMethod) override {
    calls.push_back({"filled:" + picture, rect, {}, tint, fill});
  }
  void FillRect(const PixelRect& rect, Color color) override { calls.push_back({"rect", rect, {}, color}); }
  void DrawSpriteRegion(const std::string& picture, Vec2 rasterSize, const UvRegion& uv, const PixelRect& rect,
                        Color tint) override {
    calls.push_back({"region:" + picture, rect, rasterSize, tint, 0, uv});
  }
  void DrawText(const std::string& utf8, Vec2 pos, float px, Color color, TextAlign, bool) override {
    calls.push_back({"text:" + utf8, {}, pos, color, px});
  }
  Vec2 MeasureText(const std::string& utf8, float px, bool) override {
    return {px * 0.5f * static_cast<float>(utf8.size()), px};
  }
  void SetClip(const PixelRect& rect) override { calls.push_back({"clip", rect, {}, {}}); }
};

}  // namespace eng::test
