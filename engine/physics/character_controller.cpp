// The raycast kinematic controller: x first, then y, each axis one fan of
// rays cast over the whole displacement plus the skin.
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(CharacterController)

namespace {
// Hits this much farther than the nearest one still touch the box after the
// move (world units): several tiles of one floor are all stood on.
constexpr float kTouchTolerance = 0.001f;
constexpr int kMinRays = 1;
constexpr int kMaxRays = 64;  // more would only cost time
}  // namespace

void CharacterController::DescribeFields(FieldList<CharacterController>& f) {
  f.add("skinWidth", &CharacterController::skinWidth)
      .add("totalHorizontalRays", &CharacterController::totalHorizontalRays)
      .add("totalVerticalRays", &CharacterController::totalVerticalRays)
      .add("platformMask", &CharacterController::platformMask)
      .add("oneWayPlatformMask", &CharacterController::oneWayPlatformMask);
}

void CharacterController::Awake() { engine().physics().BodiesChanged(gameObject()); }
void CharacterController::OnDestroy() { engine().physics().BodiesChanged(gameObject(), this); }

BoxCollider* CharacterController::box() {
  // A behaviour lives as long as its object, so the pointer stays good.
  if (!box_) box_ = gameObject().GetBehaviour<BoxCollider>();
  return box_;
}

void CharacterController::Move(Vec3 deltaMovement) {
  PhysicsWorld& world = engine().physics();
  ControllerCollisionState& state = collisionState;
  state.wasGroundedLastFrame = state.below;
  state.right = state.left = state.above = state.below = state.becameGroundedThisFrame = false;
  hits_.clear();

  Vec2 d = deltaMovement.xy();
  if (BoxCollider* b = box()) {
    const Aabb& bounds = b->bounds();
    Vec2 half = bounds.extents();
    float skin = std::isfinite(skinWidth) ? std::clamp(skinWidth, 0.f, std::min(half.x, half.y)) : 0.f;
    Inner inner{bounds.min + Vec2{skin, skin}, bounds.max - Vec2{skin, skin}, skin};

    uint32_t meets = world.LayerCollisionMask(gameObject().layer());
    uint32_t oneWay = oneWayPlatformMask & meets;
    PhysicsWorld::RayFilter filter;
    filter.ignore = &gameObject();
    filter.layerMask = platformMask & ~oneWayPlatformMask & meets;
    if (d.x != 0) d.x = MoveHorizontally(d.x, inner, filter);
    if (d.y != 0) {
      if (d.y < 0 && !ignoreOneWayPlatformsThisFrame) {
        filter.layerMask |= oneWay;
        filter.topOnlyMask = oneWay;
      }
      d.y = MoveVertically(d.y, d.x, inner, filter);
    }
  }

  Vec3 applied{d.x, d.y, deltaMovement.z};
  gameObject().Translate(applied);
  if (!state.wasGroundedLastFrame && state.below) state.becameGroundedThisFrame = true;
  float dt = engine().clock().deltaTime();
  if (dt > 0) velocity = applied * (1.f / dt);
  ignoreOneWayPlatformsThisFrame = false;

  if (onControllerCollided && !hits_.empty()) {
    // A copy: the callback may move the controller again.
    std::vector<RaycastHit> hits = hits_;
    for (const RaycastHit& h : hits) onControllerCollided(h);
  }
}

float CharacterController::MoveHorizontally(float dx, const Inner& inner, PhysicsWorld::RayFilter filter) {
  float dir = dx > 0 ? 1.f : -1.f;
  float skin = inner.skin;
  int rays = std::clamp(totalHorizontalRays, kMinRays, kMaxRays);
  PhysicsWorld::RayFan fan;
  // One ray goes through the middle of the side.
  fan.firstOrigin = {dir > 0 ? inner.max.x : inner.min.x, rays == 1 ? (inner.min.y + inner.max.y) / 2 : inner.min.y};
  fan.spacing = {0, rays == 1 ? 0.f : (inner.max.y - inner.min.y) / static_cast<float>(rays - 1)};
  fan.count = rays;
  fan.direction = {dir, 0};
  fan.distance = std::fabs(dx) + skin;
  rayHits_.clear();
  int nearest = engine().physics().CastFan(fan, filter, rayHits_);
  if (nearest < 0) return dx;
  float hitDistance = rayHits_[nearest].distance;
  (dir > 0 ? collisionState.right : collisionState.left) = true;
  Record(nearest, hitDistance + kTouchTolerance);
  return dir * (hitDistance - skin);
}

float CharacterController::MoveVertically(float dy, float dx, const Inner& inner, PhysicsWorld::RayFilter filter) {
  float dir = dy > 0 ? 1.f : -1.f;
  float skin = inner.skin;
  int rays = std::clamp(totalVerticalRays, kMinRays, kMaxRays);
  PhysicsWorld::RayFan fan;
  // The rays start where the horizontal move has put the box.
  fan.firstOrigin = {(rays == 1 ? (inner.min.x + inner.max.x) / 2 : inner.min.x) + dx, dir > 0 ? inner.max.y : inner.min.y};
  fan.spacing = {rays == 1 ? 0.f : (inner.max.x - inner.min.x) / static_cast<float>(rays - 1), 0};
  fan.count = rays;
  fan.direction = {0, dir};
  fan.distance = std::fabs(dy) + skin;
  rayHits_.clear();
  int nearest = engine().physics().CastFan(fan, filter, rayHits_);
  if (nearest < 0) return dy;
  float hitDistance = rayHits_[nearest].distance;
  (dir > 0 ? collisionState.above : collisionState.below) = true;
  Record(nearest, hitDistance + kTouchTolerance);
  return dir * (hitDistance - skin);
}

void CharacterController::Record(int nearest, float limit) {
  size_t axisStart = hits_.size();
  hits_.push_back(rayHits_[nearest]);
  for (const RaycastHit& h : rayHits_) {
    if (h.distance > limit) continue;
    bool known = std::any_of(hits_.begin() + static_cast<long>(axisStart), hits_.end(),
                             [&](const RaycastHit& k) { return k.collider == h.collider; });
    if (!known) hits_.push_back(h);
  }
}

}  // namespace eng
