// The autopilot's swimming (see the header).
#include "game/autopilot/sea_dodge.h"

#include <algorithm>
#include <cmath>

namespace autopilot {

namespace {

/// Look-ahead for meeting a swimmer, s, in steps of kStep.
constexpr float kLookAhead = 0.9f, kStep = 0.05f;
/// Space kept around the hero's box, units.
constexpr float kMargin = 0.35f;
/// A threat this close ahead is backed off from, not only waited for (units).
constexpr float kBackOffDistance = 1.6f;
/// The hero turns back for something to fetch once this far past it (units).
constexpr float kTargetReach = 0.3f;

eng::Aabb Moved(const eng::Aabb& b, eng::Vec2 by) { return {b.min + by, b.max + by}; }

eng::Aabb Grown(const eng::Aabb& b, float m) { return {{b.min.x - m, b.min.y - m}, {b.max.x + m, b.max.y + m}}; }

bool Overlap(const eng::Aabb& a, const eng::Aabb& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The first threat the hero would meet going on as he is, or nullptr.
const Hazard* FirstMeeting(const SwimSituation& s) {
  const eng::Aabb me = Grown(s.hero, kMargin);
  // Going on means forward at least at a swimmer's pace.
  const eng::Vec2 ahead{std::max(s.heroVelocity.x, 1.5f), 0};
  for (float t = 0; t <= kLookAhead; t += kStep)
    for (const Hazard& h : s.threats)
      if (Overlap(Moved(me, ahead * t), Moved(h.box, h.velocity * t))) return &h;
  return nullptr;
}

}  // namespace

FrameKeys SwimKeys(const SwimSituation& s) {
  FrameKeys k;
  const eng::Vec2 c = s.hero.center();
  // Towards what is to be fetched, at its depth; else on near the surface.
  const float depth = s.target ? std::min(s.target->center().y, s.surface - kSwimDepth) : s.surface - kSwimDepth;
  bool rise = c.y < depth || s.wallAhead;
  if (const Hazard* h = FirstMeeting(s)) {
    const eng::Vec2 hc = h->box.center();
    const bool ahead = hc.x > c.x;
    k.right = !ahead;
    k.left = ahead && hc.x - c.x < kBackOffDistance + s.hero.extents().x;
    // Away from it: over it while there is water above, else under it.
    rise = hc.y < c.y + 0.2f && c.y < s.surface - 0.3f;
  } else if (s.target && s.target->center().x < c.x - kTargetReach) {
    k.left = true;
  } else {
    k.right = true;
  }
  // Strokes: a held key only lifts once, so let go every other frame.
  k.jump = rise && !s.strokeHeld;
  return k;
}

}  // namespace autopilot
