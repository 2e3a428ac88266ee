/*
 * Runs an iris from two numbers: ZoomIn, ZoomOut and Cover set openness_ and the signed speed_,
 * Update advances openness_ until it reaches an end, and Draw turns it into a hole radius. Each of
 * the three starts from a fixed openness, even in the middle of another zoom.
 */
#include "scenes/select_level/circle_zoom_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/ui/ui_rect.h"

ENGINE_DEFINE_BEHAVIOUR(CircleZoomView)

void CircleZoomView::DescribeFields(eng::FieldList<CircleZoomView>& f) {
  f.add("holePicture", &CircleZoomView::holePicture)
      .add("holeRatio", &CircleZoomView::holeRatio)
      .add("rasterSize", &CircleZoomView::rasterSize)
      .add("target", &CircleZoomView::target);
}

void CircleZoomView::ZoomIn(bool highSpeed) {
  gameObject().SetActive(true);
  openness_ = 1;
  // Negative closes. Half speed is 0.5 / 0.875, about 0.57 per second, so that zoom lasts 1.75 s.
  speed_ = -(highSpeed ? 1.f : 0.5f) / kFullSpeedSeconds;
}

void CircleZoomView::ZoomOut(bool highSpeed) {
  gameObject().SetActive(true);
  openness_ = 0;
  speed_ = (highSpeed ? 1.f : 0.5f) / kFullSpeedSeconds;
}

void CircleZoomView::Cover() {
  gameObject().SetActive(true);
  openness_ = 0;
  speed_ = 0;
}

void CircleZoomView::Update() {
  if (speed_ == 0) return;
  // Menus zoom while a level's time is stopped: unscaled time.
  openness_ += speed_ * engine().clock().unscaledDeltaTime();
  if (openness_ <= 0 || openness_ >= 1) {
    // The last step usually overshoots; clamping gives the exact end value, and zero speed marks
    // the zoom as finished.
    openness_ = std::clamp(openness_, 0.f, 1.f);
    speed_ = 0;
  }
}

void CircleZoomView::Draw(eng::Canvas& canvas, const eng::UiDrawArgs& args) {
  // Wide open, the hole reaches past every corner: nothing of it shows, and
  // its picture and bands would still be blended over the whole map.
  if (openness_ >= 1) return;
  const eng::PixelRect screen = args.rect;
  const eng::Color dark = color * args.tint;
  eng::Vec2 centre{screen.x + screen.w / 2, screen.y + screen.h / 2};
  if (eng::GameObject* t = target.get())
    if (auto* rect = t->GetBehaviour<eng::UiRect>(); rect && t->activeInHierarchy()) {
      // A missing or inactive target leaves the hole at the screen's centre.
      const eng::PixelRect r = rect->screenRect();
      centre = {r.x + r.w / 2, r.y + r.h / 2};
    }
  // Open: the hole reaches the screen's farthest corner from the centre.
  const float farX = std::max(centre.x - screen.x, screen.x + screen.w - centre.x);
  const float farY = std::max(centre.y - screen.y, screen.y + screen.h - centre.y);
  // On an 800x600 screen with the centre at (200, 300), the reaches are 600 and 300, so fully open
  // is about 671 pixels and half open about 335.
  const float radius = openness_ * std::hypot(farX, farY);
  if (radius < 1) {
    canvas.FillRect(screen, dark);
    return;
  }
  // A radius of 200 at ratio 0.4 needs a picture 500 pixels wide; holeRatio must not be zero.
  const float side = radius / holeRatio;
  const eng::PixelRect hole{centre.x - side / 2, centre.y - side / 2, side, side};
  // Only alpha follows the tint here, so the picture's own dark has to match the bands.
  canvas.DrawSpriteRegion(holePicture, {rasterSize, rasterSize}, {}, hole, eng::Color{1, 1, 1, dark.a});
  // The dark around the hole picture, in four bands.
  const float top = std::max(screen.y, hole.y), bottom = std::min(screen.y + screen.h, hole.y + hole.h);
  if (hole.y > screen.y) canvas.FillRect({screen.x, screen.y, screen.w, hole.y - screen.y}, dark);
  if (hole.y + hole.h < screen.y + screen.h)
    canvas.FillRect({screen.x, hole.y + hole.h, screen.w, screen.y + screen.h - hole.y - hole.h}, dark);
  // Side bands span just the hole picture's visible rows; overlapping the full-width bands would
  // darken those strips twice when the dark is translucent.
  if (bottom > top) {
    if (hole.x > screen.x) canvas.FillRect({screen.x, top, hole.x - screen.x, bottom - top}, dark);
    if (hole.x + hole.w < screen.x + screen.w)
      canvas.FillRect({hole.x + hole.w, top, screen.x + screen.w - hole.x - hole.w, bottom - top}, dark);
  }
}
