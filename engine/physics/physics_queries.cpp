// Queries of the physics world: ray casts, ray fans for the character
// controller, overlap tests; and the shape tests they share with the trigger
// pairs. Axis-aligned boxes and circles are tested directly; everything else
// goes through the collision library's shape tests.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_internal.h"

namespace eng {
namespace {

// Gives 0 for a zero vector, so a caller that divides by the result has to test it first, as
// B2Shape::Set and CastRay do.
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// Layer, trigger and object filter of a query.
struct QueryFilter {
  uint32_t layerMask;
  bool hitTriggers;
  const GameObject* ignore = nullptr;
  // The ignored object is compared by address, so every collider on it is skipped, not just one.
  // With a null `ignore` the last test holds for all colliders.
  bool Passes(const Collider& c) const {
    return (layerMask & LayerBit(c.layer())) != 0 && (hitTriggers || !c.isTrigger()) && &c.object() != ignore;
  }
};

// The tree stores a slot index as user data instead of a pointer, so the lookup stays right when
// `slots` grows and its elements move in memory.
Collider* ColliderOf(const b2DynamicTree& tree, const std::vector<PhysicsWorld::Impl::Slot>& slots, int32_t proxyId) {
  return slots[PhysicsWorld::Impl::SlotOf(tree, proxyId)].collider;
}

// On each axis at most one of the outer terms is positive, and 0 wins when p lies within the box.
// For a box from x = 0 to 2 and p.x = 3 the terms are -3, 0 and 1, so dx is 1. Staying squared
// spares the callers a root.
float DistanceSquaredToBox(Vec2 p, const Aabb& box) {
  float dx = std::max({box.min.x - p.x, 0.f, p.x - box.max.x});
  float dy = std::max({box.min.y - p.y, 0.f, p.y - box.max.y});
  return dx * dx + dy * dy;
}

// Points exactly on the border count as inside for each kind of shape.
bool PointInShape(Vec2 p, const ColliderShape& s) {
  if (s.kind == ColliderShape::Kind::Circle) {
    Vec2 d = p - s.center;
    return d.x * d.x + d.y * d.y <= s.radius * s.radius;
  }
  if (s.axisAligned) return s.bounds.Contains(p);
  // Project on the box axes.
  Vec2 d = p - s.center;
  // Each dot product is the distance along the axis times the half extent, so comparing with the
  // squared half extent avoids normalising. With halfX = (3, 4) the limit is 25: d = (3, 4) gives
  // 25 and lies on the edge, d = (6, 8) gives 50 and is outside.
  float hx2 = Vec2::Dot(s.halfX, s.halfX), hy2 = Vec2::Dot(s.halfY, s.halfY);
  return std::fabs(Vec2::Dot(d, s.halfX)) <= hx2 && std::fabs(Vec2::Dot(d, s.halfY)) <= hy2;
}

// The fraction refers to the whole segment p1 to p2, not to maxFraction, so a ray already clipped
// by earlier hits still gives the right point. `length` must be the length of that segment, or
// `distance` is wrong.
RaycastHit MakeHit(const b2RayCastInput& in, const b2RayCastOutput& out, float length, Collider* c) {
  RaycastHit h;
  b2Vec2 p = in.p1 + out.fraction * (in.p2 - in.p1);
  h.point = {p.x, p.y};
  h.normal = {out.normal.x, out.normal.y};
  h.fraction = out.fraction;
  h.distance = out.fraction * length;
  h.collider = c;
  return h;
}

}  // namespace

// The shape is built around the origin, and `xf` carries its position and rotation.
void B2Shape::Set(const ColliderShape& s, float inflate) {
  xf.p.Set(s.center.x, s.center.y);
  if (s.kind == ColliderShape::Kind::Circle) {
    isCircle = true;
    circle.m_p.SetZero();
    circle.m_radius = s.radius + inflate;
    xf.q.SetIdentity();
    return;
  }
  isCircle = false;
  float hx = Length(s.halfX), hy = Length(s.halfY);
  polygon.SetAsBox(hx, hy);
  // Overwrites the library's default polygon radius, so an inflate of 0 leaves no extra skin in
  // overlap tests.
  polygon.m_radius = inflate;
  if (s.axisAligned) {
    xf.q.SetIdentity();
  } else if (hx > 0) {
    // halfX is (cos, sin) times hx, so dividing recovers the rotation without trigonometry: (3, 4)
    // has length 5 and gives c = 0.6, s = 0.8.
    xf.q.c = s.halfX.x / hx;
    xf.q.s = s.halfX.y / hx;
  } else if (hy > 0) {
    // A box of zero width has no direction in halfX, so the rotation comes from halfY, which is
    // (-sin, cos) times hy; hence the swapped components and the minus sign.
    xf.q.c = s.halfY.y / hy;
    xf.q.s = -s.halfY.x / hy;
  } else {
    xf.q.SetIdentity();
  }
}

// On false the centre and extents keep their old values, so RayCast may be used only while `valid`
// is true.
bool AxisBox::Set(const ColliderShape& s) {
  valid = s.kind == ColliderShape::Kind::Box && s.axisAligned;
  if (!valid) return false;
  center = s.center;
  // As B2Shape::Set measures them, so both casts see the same box.
  hx = Length(s.halfX);
  hy = Length(s.halfY);
  return true;
}

bool AxisBox::RayCast(b2RayCastOutput* out, const b2RayCastInput& in) const {
  // The polygon cast with the box's four edges written out (bottom, right,
  // top, left) and the identity rotation folded away: every step is the same
  // floating-point operation, so the hits agree to the bit.
  const float p1x = in.p1.x - center.x, p1y = in.p1.y - center.y;
  const float dx = (in.p2.x - center.x) - p1x, dy = (in.p2.y - center.y) - p1y;
  // Each numerator is how far the start lies inside an edge, negative when outside; each
  // denominator is how fast the ray moves outward across it. For a unit half-extent box at the
  // origin and a ray from (-3, 0) to (1, 0), the left edge has -2 and -4, so the ray enters at
  // fraction 0.5, at x = -1.
  const float numerators[4] = {hy + p1y, hx - p1x, hy - p1y, hx + p1x};
  const float denominators[4] = {-dy, dx, dy, -dx};
  static constexpr float kNormals[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  // [lower, upper] is the part of the ray still inside all edges handled so far. Starting `upper`
  // at maxFraction rejects boxes beyond a hit already found.
  float lower = 0, upper = in.maxFraction;
  int index = -1;
  for (int i = 0; i < 4; ++i) {
    const float numerator = numerators[i], denominator = denominators[i];
    // A ray parallel to an edge never crosses it: starting outside means a miss, otherwise this
    // edge sets no limit.
    if (denominator == 0) {
      if (numerator < 0) return false;
    } else if (denominator < 0 && numerator < lower * denominator) {
      lower = numerator / denominator;
      index = i;
    } else if (denominator > 0 && numerator < upper * denominator) {
      upper = numerator / denominator;
    }
    // The ray leaves by one edge before it enters by another, so it misses. Equality is let
    // through.
    if (upper < lower) return false;
  }
  // No edge was entered, which means the ray starts inside the box or on its border; that is no
  // hit.
  if (index < 0) return false;
  out->fraction = lower;
  out->normal.Set(kNormals[index][0], kNormals[index][1]);
  return true;
}

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b, float margin) {
  using Kind = ColliderShape::Kind;
  // A cheap rejection for all pairs; the tests below run only when the bounds, with b's grown by
  // the margin, touch.
  if (!a.bounds.Overlaps({b.bounds.min - Vec2{margin, margin}, b.bounds.max + Vec2{margin, margin}})) return false;
  bool aBox = a.kind == Kind::Box && a.axisAligned, bBox = b.kind == Kind::Box && b.axisAligned;
  if (aBox && bBox) return true;  // the bounds test above was exact
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    Vec2 d = a.center - b.center;
    float r = a.radius + b.radius + margin;
    return d.x * d.x + d.y * d.y <= r * r;
  }
  if (aBox && b.kind == Kind::Circle) {
    float r = b.radius + margin;
    return DistanceSquaredToBox(b.center, a.bounds) <= r * r;
  }
  if (bBox && a.kind == Kind::Circle) {
    float r = a.radius + margin;
    return DistanceSquaredToBox(a.center, b.bounds) <= r * r;
  }
  B2Shape sa, sb;
  // The overlap test adds the two radii, so half the margin on each shape makes up the whole
  // margin between them.
  sa.Set(a, margin * 0.5f);
  sb.Set(b, margin * 0.5f);
  return b2TestOverlap(&sa.shape(), 0, &sb.shape(), 0, sa.xf, sb.xf);
}

// --- rays ------------------------------------------------------------------------

namespace {

struct RayQuery {
  const PhysicsWorld::Impl* w;
  const b2DynamicTree* tree;
  QueryFilter filter;
  float length;
  std::vector<RaycastHit>* all;  // null: keep the nearest in `nearest`
  std::optional<RaycastHit> nearest;
  // The returned value is the new length limit for the tree's walk: in.maxFraction leaves it as it
  // is, so skipped and missed colliders do not shorten the ray.
  float RayCastCallback(const b2RayCastInput& in, int32_t proxyId) {
    Collider* c = ColliderOf(*tree, w->slots, proxyId);
    if (!filter.Passes(*c)) return in.maxFraction;
    B2Shape shape;
    shape.Set(c->worldShape());
    b2RayCastOutput out;
    if (!shape.RayCast(&out, in)) return in.maxFraction;
    if (all) {
      all->push_back(MakeHit(in, out, length, c));
      return in.maxFraction;
    }
    // Clipping the ray to the hit leaves only nearer candidates.
    nearest = MakeHit(in, out, length, c);
    // The hit above replaces the previous one without a comparison, because the shape cast rejects
    // anything beyond the current maxFraction.
    return out.fraction;
  }
};

}  // namespace

namespace {

// Casts a ray; every hit goes to `all` when given, else the nearest is returned.
std::optional<RaycastHit> CastRay(PhysicsWorld::Impl& w, Vec2 origin, Vec2 direction, float distance,
                                  uint32_t layerMask, bool hitTriggers, std::vector<RaycastHit>* all) {
  // Brings the trees up to date with moved colliders before they are read.
  w.Sync();
  float len = Length(direction);
  // The negated comparisons also turn away NaN. An infinite distance passes here and is capped on
  // the next line.
  if (!(len > 0) || !(distance > 0) || !Finite(origin) || !std::isfinite(len)) return std::nullopt;
  distance = std::min(distance, PhysicsWorld::kMaxRayDistance);
  Vec2 dir = direction / len;
  b2RayCastInput in;
  in.p1.Set(origin.x, origin.y);
  in.p2.Set(origin.x + dir.x * distance, origin.y + dir.y * distance);
  in.maxFraction = 1;
  RayQuery q{&w, nullptr, {layerMask, hitTriggers}, distance, all, std::nullopt};
  // m &= m - 1 clears the lowest set bit, so layers are visited in rising order: a mask of binary
  // 1010 gives layer 1, then layer 3.
  for (uint32_t m = layerMask & w.layersInUse; m != 0; m &= m - 1) {
    q.tree = &w.trees[std::countr_zero(m)];
    // A hit in one layer's tree clips the ray for the next.
    if (!all && q.nearest) in.maxFraction = q.nearest->fraction;
    q.tree->RayCast(&q, in);
  }
  return q.nearest;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                                bool hitTriggers) {
  return CastRay(*impl_, origin, direction, distance, layerMask, hitTriggers, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                                 bool hitTriggers) {
  std::vector<RaycastHit> hits;
  CastRay(*impl_, origin, direction, distance, layerMask, hitTriggers, &hits);
  // Hits arrive in layer and tree order, so they are sorted by distance along the ray. The order
  // of hits with equal fractions is unspecified.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
  return hits;
}

// Appends one hit for each ray that strikes something and returns the index of the nearest in
// `hits`, or -1 when there is none. `hits` is not cleared, so the index counts entries already
// there. The direction is used as given: distances are in world units only if its length is 1.
int PhysicsWorld::CastFan(const RayFan& fan, const RayFilter& filter, std::vector<RaycastHit>& hits) {
  Impl& w = *impl_;
  w.Sync();
  if (fan.count <= 0 || !(fan.distance > 0) || !Finite(fan.firstOrigin) || !Finite(fan.spacing)) return -1;
  float distance = std::min(fan.distance, kMaxRayDistance);
  Vec2 reach = fan.direction * distance;
  Vec2 last = fan.firstOrigin + fan.spacing * static_cast<float>(fan.count - 1);

  // One broadphase query for the whole sweep, then every ray against the few
  // colliders it met.
  struct Gather {
    Impl* w;
    const b2DynamicTree* tree;
    QueryFilter filter;
    uint32_t topOnlyMask;
    bool QueryCallback(int32_t proxyId) {
      Collider* c = ColliderOf(*tree, w->slots, proxyId);
      if (!filter.Passes(*c)) return true;
      const ColliderShape& s = c->worldShape();
      Impl::Candidate& k = w->candidates.emplace_back();
      k.collider = c;
      if (!k.box.Set(s)) k.shape.Set(s);
      // For a rotated box or a circle this is the highest point of the whole shape, and the
      // one-way rule measures from there.
      k.top = s.bounds.max.y;
      k.topOnly = (topOnlyMask & LayerBit(c->layer())) != 0;
      return true;
    }
  };
  w.candidates.clear();
  Gather g{&w, nullptr, {filter.layerMask, filter.hitTriggers, filter.ignore}, filter.topOnlyMask};
  // The corners are the starts and ends of the first and last rays; min and max allow for negative
  // directions and spacing. Three rays from (0, 0), spaced (0.5, 0) and reaching (0, -2), give a
  // sweep from (0, -2) to (1, 0).
  Aabb sweep{{std::min({fan.firstOrigin.x, last.x, fan.firstOrigin.x + reach.x, last.x + reach.x}),
              std::min({fan.firstOrigin.y, last.y, fan.firstOrigin.y + reach.y, last.y + reach.y})},
             {std::max({fan.firstOrigin.x, last.x, fan.firstOrigin.x + reach.x, last.x + reach.x}),
              std::max({fan.firstOrigin.y, last.y, fan.firstOrigin.y + reach.y, last.y + reach.y})}};
  w.QueryLayers(filter.layerMask, g, ToB2(sweep));
  if (w.candidates.empty()) return -1;

  int nearest = -1;
  // Larger than any possible fraction, so the first hit is always taken.
  float nearestFraction = 2;
  for (int r = 0; r < fan.count; ++r) {
    Vec2 o = fan.firstOrigin + fan.spacing * static_cast<float>(r);
    b2RayCastInput in;
    in.p1.Set(o.x, o.y);
    in.p2.Set(o.x + reach.x, o.y + reach.y);
    in.maxFraction = 1;
    const Impl::Candidate* best = nullptr;
    b2RayCastOutput bestOut;
    for (const Impl::Candidate& k : w.candidates) {
      if (k.topOnly && o.y < k.top) continue;  // one-way: only from above its top
      b2RayCastOutput out;
      if (!(k.box.valid ? k.box.RayCast(&out, in) : k.shape.RayCast(&out, in))) continue;
      // Shortens the ray so that later candidates cannot replace this hit with a farther one.
      in.maxFraction = out.fraction;
      bestOut = out;
      best = &k;
    }
    if (!best) continue;
    hits.push_back(MakeHit(in, bestOut, distance, best->collider));
    // The strict comparison keeps the earlier ray on a tie, as when several rays meet a flat floor
    // at the same fraction.
    if (bestOut.fraction < nearestFraction) {
      nearestFraction = bestOut.fraction;
      nearest = static_cast<int>(hits.size()) - 1;
    }
  }
  return nearest;
}

// --- overlaps ------------------------------------------------------------------------

namespace {

struct OverlapQuery {
  const PhysicsWorld::Impl* w;
  const b2DynamicTree* tree;
  QueryFilter filter;
  const ColliderShape* shape;  // null: a point query at `point`
  Vec2 point;
  std::vector<Collider*>* out;
  // Returning true keeps the tree query going, so all matches are collected. The tree's boxes are
  // larger than the shapes, hence the exact test.
  bool QueryCallback(int32_t proxyId) {
    Collider* c = ColliderOf(*tree, w->slots, proxyId);
    if (!filter.Passes(*c)) return true;
    bool hit = shape ? ShapesOverlap(*shape, c->worldShape(), 0) : PointInShape(point, c->worldShape());
    if (hit) out->push_back(c);
    return true;
  }
};

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask, bool hitTriggers) {
  std::vector<Collider*> out;
  if (!Finite(point)) return out;
  Impl& w = *impl_;
  w.Sync();
  OverlapQuery q{&w, nullptr, {layerMask, hitTriggers}, nullptr, point, &out};
  // A box of zero size is enough, since box overlap includes touching edges.
  w.QueryLayers(layerMask, q, ToB2({point, point}));
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask,
                                                bool hitTriggers) {
  std::vector<Collider*> out;
  if (!Finite(center) || !Finite(size) || !std::isfinite(angleDeg)) return out;
  Impl& w = *impl_;
  w.Sync();
  ColliderShape s;
  s.center = center;
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  float cs = std::cos(angleDeg * kDegToRad), sn = std::sin(angleDeg * kDegToRad);
  // Only exact multiples of 90 degrees count. The half vectors are then written with plain zeros,
  // because the computed sine and cosine may be slightly off zero.
  s.axisAligned = std::fmod(std::fabs(angleDeg), 90.f) == 0;
  // At these angles |cs| is close to 0 or 1, so 0.5 separates quarter turns from half turns. Size
  // (4, 2) at 90 degrees becomes half extents 1 and 2.
  if (s.axisAligned && std::fabs(cs) < 0.5f) std::swap(hx, hy);
  s.halfX = s.axisAligned ? Vec2{hx, 0} : Vec2{cs, sn} * hx;
  s.halfY = s.axisAligned ? Vec2{0, hy} : Vec2{-sn, cs} * hy;
  // Adding absolute components gives the rotated box's reach on each world axis: a 2 x 2 box at 45
  // degrees reaches about 1.414 both ways.
  Vec2 e{std::fabs(s.halfX.x) + std::fabs(s.halfY.x), std::fabs(s.halfX.y) + std::fabs(s.halfY.y)};
  s.bounds = {center - e, center + e};
  OverlapQuery q{&w, nullptr, {layerMask, hitTriggers}, &s, {}, &out};
  w.QueryLayers(layerMask, q, ToB2(s.bounds));
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask, bool hitTriggers) {
  std::vector<Collider*> out;
  if (!Finite(center) || !std::isfinite(radius)) return out;
  Impl& w = *impl_;
  w.Sync();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.axisAligned = false;
  s.center = center;
  s.radius = std::fabs(radius);
  // Bounds must be filled in by hand here, as both the tree query and the first test in
  // ShapesOverlap read them.
  s.bounds = {center - Vec2{s.radius, s.radius}, center + Vec2{s.radius, s.radius}};
  OverlapQuery q{&w, nullptr, {layerMask, hitTriggers}, &s, {}, &out};
  w.QueryLayers(layerMask, q, ToB2(s.bounds));
  return out;
}

}  // namespace eng
