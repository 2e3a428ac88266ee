// DebugOverlay: collider outlines through the camera and the text panel (see
// the header).
#include "engine/debug/debug_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"

namespace eng {
namespace {

constexpr float kTextPx = 16;    // panel text size, pixels before the density
constexpr float kPaddingPx = 6;  // panel border and line spacing, pixels before the density
constexpr int kCircleSegments = 24;
const Color kShadow{0, 0, 0, 0.55f};     // under every outline, so it reads on light and dark art
const Color kPanel{0, 0, 0, 0.8f};  // the game's HUD may lie under the panel
const Color kText{1, 1, 1, 1};

// Magenta, yellow, cyan, orange, lime, red, white, violet.
constexpr std::array<uint32_t, 8> kLayerColours = {0xff3df5ff, 0xffe23dff, 0x3de8ffff, 0xff9a3dff,
                                                   0x9dff3dff, 0xff3d5aff, 0xffffffff, 0xb07dffff};

/// Strokes the closed polygon `pts`; dashed, the pattern runs on across corners.
void StrokePolygon(Canvas& canvas, const std::vector<Vec2>& pts, float width, Color colour, bool dashed,
                   float dash, float gap) {
  float along = 0;  // distance walked, for the dash pattern
  for (size_t i = 0; i < pts.size(); ++i) {
    // The modulo joins the last point back to the first, closing the outline.
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    const float length = (b - a).Length();
    // A zero-length edge has no direction, and the division below would break on it.
    if (length <= 0) continue;
    if (!dashed) {
      canvas.DrawLine(a, b, width, colour);
      continue;
    }
    const Vec2 dir = (b - a) * (1 / length);
    for (float t = 0; t < length;) {
      const float phase = std::fmod(along, dash + gap);
      const bool on = phase < dash;
      // Each step ends at the next pattern change or at the corner, whichever is nearer. With dash
      // 6 and gap 4, a 5-pixel edge starting at phase 0 draws 5; the next edge starts at phase 5,
      // draws the last 1, then skips 4.
      const float step = std::min((on ? dash : dash + gap) - phase, length - t);
      if (on) canvas.DrawLine(a + dir * t, a + dir * (t + step), width, colour);
      t += step;
      along += step;
    }
  }
}

std::string Ms(const char* label, double ms) {
  char buf[48];
  // snprintf cuts an overlong label to fit the buffer and still terminates it.
  std::snprintf(buf, sizeof buf, "%s %.2f ms", label, ms);
  return buf;
}

}  // namespace

Color DebugOverlay::LayerColor(int layer) {
  // C++ remainders keep the sign, so 8 is added before the second modulo: layer -1 gives index 7,
  // layer 9 gives 1.
  return Color::FromHex(kLayerColours[static_cast<size_t>(((layer % 8) + 8) % 8)]);
}

void DebugOverlay::SetLine(const std::string& name, LineProvider provider) {
  if (provider) lines_[name] = std::move(provider);
  else lines_.erase(name);
}

void DebugOverlay::SetLayerName(int layer, std::string name) { layerNames_[layer] = std::move(name); }

std::vector<std::string> DebugOverlay::TextLines() const {
  std::vector<std::string> out;
  out.push_back(Ms("update", cost_.updateMs) + "   " + Ms("physics", cost_.physicsMs) + "   " +
                Ms("render", cost_.renderMs));
  // Providers run on every call, in map order; one that returns an empty string drops its line for
  // this frame.
  for (const auto& [name, provider] : lines_) {
    std::string line = provider();
    if (!line.empty()) out.push_back(std::move(line));
  }
  return out;
}

// Outlines come first because their layer mask feeds the legend, and so that the panel covers
// them. Densities below 1 count as 1, which keeps text and lines from shrinking.
void DebugOverlay::Draw(Canvas& canvas, const CameraView* view, float pixelDensity) {
  const float density = std::max(1.f, pixelDensity);
  const uint32_t layers = view ? DrawOutlines(canvas, *view, density) : 0;
  DrawPanel(canvas, layers, density);
}

// Works in two spaces: shapes are built and culled in world units, then converted to screen pixels
// for stroking. Returns one bit for each layer that had a shape pass the cull.
uint32_t DebugOverlay::DrawOutlines(Canvas& canvas, const CameraView& view, float density) {
  const Rect seen = view.viewRect();
  // Rounding keeps the stroke a whole number of pixels: at density 1.3, 2.6 becomes 3.
  const float width = std::round(kLinePx * density);
  const float dash = kDashPx * density, gap = kGapPx * density;
  uint32_t layers = 0;
  std::vector<Vec2> pts;
  for (const DebugShape& s : engine_.physics().DebugShapes()) {
    pts.clear();
    if (s.kind == ColliderShape::Kind::Circle) {
      for (int i = 0; i < kCircleSegments; ++i) {
        // 24 segments put a point every 15 degrees. The points stay in world units, so the camera
        // transform treats circles and corner shapes alike.
        const float a = 2 * 3.14159265f * static_cast<float>(i) / kCircleSegments;
        pts.push_back(s.center + Vec2{std::cos(a), std::sin(a)} * s.radius);
      }
    } else {
      pts.assign(std::begin(s.corners), std::end(s.corners));
    }
    float minX = pts[0].x, maxX = minX, minY = pts[0].y, maxY = minY;
    for (const Vec2& p : pts) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Compares bounding boxes only, so a shape just outside a corner of the view may still be
    // stroked. Skipping here also keeps the layer out of the legend.
    if (maxX < seen.x || minX > seen.x + seen.w || maxY < seen.y || minY > seen.y + seen.h) continue;
    // Must follow the cull, since `seen` is in world units, and precede the strokes, whose widths
    // and dashes are in pixels.
    for (Vec2& p : pts) p = view.WorldToScreen(p);
    // The shadow goes down first and is 2 pixels wider, leaving a 1-pixel rim on each side. Both
    // strokes start the pattern at the same point, so their dashes line up.
    StrokePolygon(canvas, pts, width + 2, kShadow, s.isTrigger, dash, gap);
    StrokePolygon(canvas, pts, width, LayerColor(s.layer), s.isTrigger, dash, gap);
    layers |= LayerBit(s.layer);
  }
  return layers;
}

// Measures everything first and draws second: the background must lie under the text, yet its size
// depends on every line and on the legend.
void DebugOverlay::DrawPanel(Canvas& canvas, uint32_t layersShown, float density) {
  const float px = kTextPx * density, pad = kPaddingPx * density;
  const std::vector<std::string> lines = TextLines();
  // The legend: a swatch and the number (and name) of every layer in view.
  struct Item {
    Color colour;
    std::string label;
  };
  std::vector<Item> legend;
  for (int layer = 0; layer < 32; ++layer) {
    if (!(layersShown & LayerBit(layer))) continue;
    auto name = layerNames_.find(layer);
    legend.push_back({LayerColor(layer), std::to_string(layer) + (name != layerNames_.end() ? " " + name->second : "")});
  }
  const std::string dashedNote = "dashed: trigger";

  // `height` starts with the top padding and the fill adds the bottom one; `width` holds content
  // only and gets both sides at the fill.
  float width = 0, height = pad;
  std::vector<float> lineHeights;
  for (const std::string& l : lines) {
    const Vec2 size = canvas.MeasureText(l, px);
    width = std::max(width, size.x);
    // Kept so the drawing pass advances by exactly the heights summed here.
    lineHeights.push_back(size.y);
    height += size.y;
  }
  const float swatch = px * 0.75f;
  float legendWidth = 0, legendHeight = 0;
  if (!legend.empty()) {
    // This sum must match the x advances in the drawing loop below, or the legend will not fit its
    // background. At density 1 an item takes 12 + 3 + label width + 12 pixels.
    for (const Item& item : legend) legendWidth += swatch + pad * 0.5f + canvas.MeasureText(item.label, px).x + pad * 2;
    const Vec2 note = canvas.MeasureText(dashedNote, px);
    legendWidth += note.x;
    legendHeight = std::max(note.y, swatch);
    width = std::max(width, legendWidth);
    height += legendHeight;
  }
  canvas.FillRect({0, 0, width + 2 * pad, height + pad}, kPanel);

  float y = pad;
  for (size_t i = 0; i < lines.size(); ++i) {
    canvas.DrawText(lines[i], {pad, y}, px, kText, TextAlign::Left);
    y += lineHeights[i];
  }
  // With no layer in view, the dashed note is left out too, matching the height measured above.
  if (legend.empty()) return;
  float x = pad;
  for (const Item& item : legend) {
    // Centres the swatch in the row: a 20-pixel row and a 12-pixel swatch give an offset of 4.
    canvas.FillRect({x, y + (legendHeight - swatch) * 0.5f, swatch, swatch}, item.colour);
    x += swatch + pad * 0.5f;
    canvas.DrawText(item.label, {x, y}, px, kText, TextAlign::Left);
    x += canvas.MeasureText(item.label, px).x + pad * 2;
  }
  // The note follows the last item, at the x the loop left behind, in the space that legendWidth
  // reserved for it.
  canvas.DrawText(dashedNote, {x, y}, px, kText, TextAlign::Left);
}

}  // namespace eng
