// A canvas that only counts its draw calls, so the UI benchmarks measure
// layout and the walk over the widgets, not drawing.
#pragma once

#include <string>

#include "engine/render/canvas.h"

namespace bench_support {

class DiscardCanvas : public eng::Canvas {
 public:
  int width() const override { return 1920; }
  int height() const override { return 1080; }
  void DrawSprite(const std::string&, const eng::PixelRect&, eng::Color, float) override { ++draws; }
  void DrawSpriteFilled(const std::string&, const eng::PixelRect&, eng::Color, float, eng::FillMethod) override {
    ++draws;
  }
  void FillRect(const eng::PixelRect&, eng::Color) override { ++draws; }
  void DrawText(const std::string&, eng::Vec2, float, eng::Color, eng::TextAlign, bool) override { ++draws; }
  eng::Vec2 MeasureText(const std::string& s, float px, bool) override {
    return {px * 0.5f * static_cast<float>(s.size()), px};
  }
  void SetClip(const eng::PixelRect&) override {}
  long draws = 0;
};

}  // namespace bench_support
