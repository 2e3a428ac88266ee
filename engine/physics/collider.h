// Colliders: box and circle shapes attached to game objects. A collider takes
// its world shape from its object's world transform (position, rotation and
// the size of lossyScale; a negative scale only mirrors the offset, as facing
// flips the sprite) and its layer from the object. It joins the physics world
// while it is enabled in an active object. Trigger colliders report contacts;
// solid ones also stop character controllers and ray casts.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {

/// Axis-aligned box in world units.
struct Aabb {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  Vec2 extents() const { return (max - min) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

/// A collider's shape in world space.
struct ColliderShape {
  enum class Kind : uint8_t { Box, Circle };
  Kind kind = Kind::Box;
  /// Box edges along the world axes (no rotation, no skew): the fast paths.
  bool axisAligned = true;
  Vec2 center;
  /// Half-extent vectors of a box (world units); (hx, 0) and (0, hy) when axis-aligned.
  Vec2 halfX, halfY;
  float radius = 0;  ///< circle radius, world units
  Aabb bounds;
};

class PhysicsWorld;

class Collider : public Behaviour {
  ENGINE_BEHAVIOUR(Collider, Behaviour)
 public:
  static void DescribeFields(FieldList<Collider>& f);

  /// Shape centre relative to the object, in local units (scaled with it).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// Triggers report contacts and are skipped by controllers and (by default) ray casts.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }

  /// World bounds of the current shape.
  const Aabb& bounds() const { return worldShape().bounds; }
  /// The current world shape (recomputed when the object has moved).
  const ColliderShape& worldShape() const {
    // Outside the world nothing reports moves, so the shape is always recomputed.
    if (shapeStale_ || !inWorld()) RecomputeShape();
    return shape_;
  }
  /// The object this collider belongs to; its layer is the collider's layer.
  GameObject& object() const { return gameObject(); }
  int layer() const {
    const int l = gameObject().layer();
    return l < 0 ? 0 : (l > 31 ? 31 : l);
  }
  /// True while registered with the physics world (enabled in an active object).
  bool inWorld() const { return slot_ >= 0; }
  /// True when the object carries a body (KinematicBody or CharacterController),
  /// which makes the collider take part in trigger pairs.
  bool attachedToBody() const { return hasBody_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// The world shape for the object's current world transform.
  virtual ColliderShape ComputeShape() const = 0;
  /// Call after changing a shape field, so the world picks the change up.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  void RecomputeShape() const;
  Vec2 offset_{};
  bool isTrigger_ = false;

  // Book-keeping of the physics world.
  mutable ColliderShape shape_;
  mutable bool shapeStale_ = true;
  bool syncQueued_ = false;  // waiting in the world's list of moved colliders
  bool hasBody_ = false;
  int32_t slot_ = -1;
  uint32_t id_ = 0;  // unique per registration, 0 when out of the world
  int32_t proxy_ = -1;
  int contactCount_ = 0;
};

class BoxCollider : public Collider {
  ENGINE_BEHAVIOUR(BoxCollider, Collider)
 public:
  static void DescribeFields(FieldList<BoxCollider>& f);
  /// Full width and height in local units (default 1 x 1).
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  ColliderShape ComputeShape() const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
  ENGINE_BEHAVIOUR(CircleCollider, Collider)
 public:
  static void DescribeFields(FieldList<CircleCollider>& f);
  /// Radius in local units (default 0.5), scaled by the larger scale axis.
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  ColliderShape ComputeShape() const override;

 private:
  float radius_ = 0.5f;
};

/// Bit mask of a layer (bit N = layer N); layers outside 0..31 are clamped.
inline uint32_t LayerBit(int layer) { return 1u << (layer < 0 ? 0 : (layer > 31 ? 31 : layer)); }
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

}  // namespace eng
