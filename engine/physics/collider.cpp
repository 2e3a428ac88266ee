// Collider shapes in world space and their registration with the physics world.
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/physics_world.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(Collider)
ENGINE_DEFINE_BEHAVIOUR(BoxCollider)
ENGINE_DEFINE_BEHAVIOUR(CircleCollider)
namespace {

// Shapes are kept within these bounds so bad data (huge, infinite or NaN
// sizes from a template) cannot break the broadphase. World units.
constexpr float kMaxCoordinate = 1.0e7f;
constexpr float kMaxExtent = 1.0e6f;
// Rotations this close to a multiple of 90 degrees keep the axis-aligned fast paths.
constexpr float kAxisTolerance = 1.0e-6f;

float SaneCoordinate(float v) { return std::isnan(v) ? 0.f : std::clamp(v, -kMaxCoordinate, kMaxCoordinate); }
float SaneExtent(float v) { return std::isnan(v) ? 0.f : std::min(std::fabs(v), kMaxExtent); }

// The parts of an object's world transform a collider uses.
struct WorldPose {
  Affine2 matrix;
  Vec2 scale;  // absolute lossy scale
  float rotationDeg;
};

WorldPose PoseOf(const GameObject& o) {
  Vec3 s = o.lossyScale();
  return {o.worldMatrix(), {std::fabs(s.x), std::fabs(s.y)}, o.rotation()};
}

Vec2 SanePoint(Vec2 p) { return {SaneCoordinate(p.x), SaneCoordinate(p.y)}; }

}  // namespace

void Collider::DescribeFields(FieldList<Collider>& f) {
  f.add("offset", &Collider::offset_).add("isTrigger", &Collider::isTrigger_);
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::RecomputeShape() const {
  shape_ = ComputeShape();
  shapeStale_ = false;
}

void Collider::ShapeChanged() {
  shapeStale_ = true;
  if (inWorld()) engine().physics().ShapeChanged(*this);
}

void Collider::OnEnable() { engine().physics().Add(*this); }
void Collider::OnDisable() { engine().physics().Remove(*this); }
void Collider::OnDestroy() { engine().physics().Remove(*this); }

// --- box -------------------------------------------------------------------

void BoxCollider::DescribeFields(FieldList<BoxCollider>& f) { f.add("size", &BoxCollider::size_); }

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::ComputeShape() const {
  WorldPose pose = PoseOf(gameObject());
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = SanePoint(pose.matrix.Apply(offset()));
  float hx = SaneExtent(size_.x * 0.5f * pose.scale.x);
  float hy = SaneExtent(size_.y * 0.5f * pose.scale.y);
  float rad = std::isfinite(pose.rotationDeg) ? pose.rotationDeg * kDegToRad : 0.f;
  float cs = 1, sn = 0;
  if (rad != 0) {
    cs = std::cos(rad);
    sn = std::sin(rad);
  }
  if (std::fabs(sn) <= kAxisTolerance || std::fabs(cs) <= kAxisTolerance) {
    // A quarter turn swaps the extents; the shape stays an axis-aligned box.
    if (std::fabs(cs) <= kAxisTolerance) std::swap(hx, hy);
    s.axisAligned = true;
    s.halfX = {hx, 0};
    s.halfY = {0, hy};
  } else {
    s.axisAligned = false;
    s.halfX = Vec2{cs, sn} * hx;
    s.halfY = Vec2{-sn, cs} * hy;
  }
  Vec2 e{std::fabs(s.halfX.x) + std::fabs(s.halfY.x), std::fabs(s.halfX.y) + std::fabs(s.halfY.y)};
  s.bounds = {s.center - e, s.center + e};
  return s;
}

// --- circle ------------------------------------------------------------------

void CircleCollider::DescribeFields(FieldList<CircleCollider>& f) { f.add("radius", &CircleCollider::radius_); }

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape CircleCollider::ComputeShape() const {
  WorldPose pose = PoseOf(gameObject());
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.axisAligned = false;
  s.center = SanePoint(pose.matrix.Apply(offset()));
  s.radius = SaneExtent(radius_ * std::max(pose.scale.x, pose.scale.y));
  Vec2 e{s.radius, s.radius};
  s.bounds = {s.center - e, s.center + e};
  return s;
}

}  // namespace eng
