// The hero's motion copied for prediction: the order of one frame is the
// engine's (physics steps with the hold-to-jump lift first, then the frame's
// horizontal speed, jump, gravity and move), and a jump release is kept for
// the next physics step as the engine's input keeps it.
#include "game/autopilot/hero_model.h"

#include <algorithm>

namespace autopilot {
namespace {

/// Boxes closer than this count as touching (world units).
constexpr float kTouch = 0.02f;

bool OverlapsOn(float aMin, float aMax, float bMin, float bMax) { return aMin < bMax - kTouch && aMax > bMin + kTouch; }

float SweepX(const eng::Aabb& b, float dx, const std::vector<SolidBox>& solids) {
  for (const SolidBox& s : solids) {
    if (s.oneWay || !OverlapsOn(b.min.y, b.max.y, s.box.min.y, s.box.max.y)) continue;
    if (dx > 0 && b.max.x <= s.box.min.x + kTouch) dx = std::min(dx, std::max(0.f, s.box.min.x - b.max.x));
    else if (dx < 0 && b.min.x >= s.box.max.x - kTouch) dx = std::max(dx, std::min(0.f, s.box.max.x - b.min.x));
  }
  return dx;
}

float SweepY(const eng::Aabb& b, float dy, const std::vector<SolidBox>& solids, bool& below, bool& above) {
  for (const SolidBox& s : solids) {
    if (!OverlapsOn(b.min.x, b.max.x, s.box.min.x, s.box.max.x)) continue;
    if (dy <= 0 && b.min.y >= s.box.max.y - kTouch && b.min.y + dy <= s.box.max.y) {
      dy = std::max(dy, std::min(0.f, s.box.max.y - b.min.y));
      below = true;
    } else if (dy > 0 && !s.oneWay && b.max.y <= s.box.min.y + kTouch && b.max.y + dy > s.box.min.y) {
      dy = std::max(0.f, s.box.min.y - b.max.y);
      above = true;
    }
  }
  return dy;
}

}  // namespace

void StepHero(HeroState& s, const FrameKeys& keys, const HeroTuning& t, const std::vector<SolidBox>& solids) {
  // A release waits for the next physics step, which may come a frame later.
  if (s.jumpHeldBefore && !keys.jump) s.releasePending = true;
  const bool pressed = !s.jumpHeldBefore && keys.jump;
  s.time += t.frameSeconds;
  // Physics steps that fall into this frame: the hold-to-jump lift.
  while (s.fixedTime + t.fixedSeconds <= s.time + 1e-6) {
    s.fixedTime += t.fixedSeconds;
    const bool released = s.releasePending && !keys.jump;
    s.releasePending = false;
    if (s.touchJump) {
      if (s.liftSteps > t.maxFrameUpSpeedJump) {
        s.touchJump = false;
      } else {
        ++s.liftSteps;
        s.velocity.y = std::max(s.velocity.y, s.jumpVelocity / t.ratioTouchJump);
      }
      if (released) s.touchJump = false;
    }
    // Contacts come after the step's lift, as the engine delivers them.
    if (s.stompPending) {
      s.stompPending = false;
      s.velocity.y = t.jumpStanding * t.stompRebound;
    }
    if (s.springPending > 0) {
      s.velocity.y = s.springPending;
      s.springPending = 0;
      s.falling = false;
    }
  }
  // Horizontal speed, per frame.
  float v = s.velocity.x;
  if (keys.right) {
    v = std::min(v + (v < 0 ? t.brake : t.runUp), t.maxVelocityX);
  } else if (keys.left) {
    v = std::max(v - (v < 0 ? t.runUp : t.brake), -t.maxVelocityX);
  } else if (v > 0) {
    v = std::max(0.f, v - t.brake);
  } else {
    v = std::min(0.f, v + t.brake);
  }
  s.velocity.x = v;
  // Jump and gravity.
  if (pressed && s.grounded) {
    s.touchJump = true;
    s.liftSteps = 0;
    s.jumpVelocity = v != 0 ? t.jumpRunning : t.jumpStanding;
    s.velocity.y = s.jumpVelocity;
    s.falling = false;
  }
  const float g = s.touchJump ? t.gravityTouchJump : t.gravity;
  s.velocity.y = std::max(s.velocity.y + g * t.frameSeconds, t.minVelocityY);
  // Move: x first, then y.
  const float dx = SweepX(s.box, s.velocity.x * t.frameSeconds, solids);
  s.box.min.x += dx;
  s.box.max.x += dx;
  bool below = false, above = false;
  const float dy = SweepY(s.box, s.velocity.y * t.frameSeconds, solids, below, above);
  s.box.min.y += dy;
  s.box.max.y += dy;
  s.grounded = below;
  if (below && s.velocity.y < 0) s.velocity.y = 0;
  if (below) s.falling = false;
  else if (s.velocity.y < 0) s.falling = true;
  if (above) {
    s.touchJump = false;
    s.velocity.y = 0;
  }
  s.jumpHeldBefore = keys.jump;
}

}  // namespace autopilot
