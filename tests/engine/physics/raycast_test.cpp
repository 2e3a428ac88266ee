// Ray casts and overlap queries with layer masks and triggers, the world
// shapes colliders take from their objects, the layer matrix, and the
// registration of the physics types for templates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/object_ref.h"
#include "engine/core/type_registry.h"
#include "tests/engine/physics/physics_fixture.h"

namespace eng {
namespace {

// Places colliders at hand-picked spots, asks the physics world a question and compares the answer
// with figures that follow from the shapes' positions and sizes. The fixture gives every test its
// own engine and world, so colliders and layer settings cannot leak from one test to the next.
// Inside a test they do stay, so shapes that would block a later ray are destroyed first. Queries
// run straight after the setup, with no physics step, because they must reflect the current state
// of the objects. The last test leaves the world alone and works on the engine's type registry.
class PhysicsRaycast : public test::PhysicsFixture {};

// A miss turns into the text "none", so one string comparison covers hit and miss, and a missed
// ray fails the check instead of reading an empty optional.
const char* NameOf(const std::optional<RaycastHit>& h) { return h ? h->collider->object().name().c_str() : "none"; }

TEST_F(PhysicsRaycast, NearestHitGivesPointNormalDistanceAndFraction) {
  Box("Near", {.position = {3, 0}});
  Box("Far", {.position = {6, 0}});
  // The 10 is a length in world units, whatever the direction's length. The near face is at 3 -
  // 0.5 = 2.5, so the fraction is 2.5 / 10 = 0.25; scaling by the direction would make the ray 20
  // long and the fraction 0.125.
  auto hit = world().Raycast({0, 0}, {2, 0}, 10);  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_STREQ(NameOf(hit), "Near");
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-5);
  EXPECT_NEAR(hit->point.y, 0, 1e-5);
  EXPECT_NEAR(hit->normal.x, -1, 1e-5);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-5);
  EXPECT_NEAR(hit->fraction, 0.25f, 1e-5);

  auto all = world().RaycastAll({0, 0}, {1, 0}, 10);
  // Hits come nearest first: the left faces lie at 3 - 0.5 = 2.5 and 6 - 0.5 = 5.5.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[0].distance, 2.5f, 1e-5);
  EXPECT_NEAR(all[1].distance, 5.5f, 1e-5);
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, 2.4f));  // too short
  EXPECT_FALSE(world().Raycast({0, 0}, {-1, 0}));        // behind
}

TEST_F(PhysicsRaycast, MasksAndTriggersFilterHits) {
  Box("Zone", {.position = {2, 0}, .layer = 5, .trigger = true});
  Box("Wall", {.position = {4, 0}, .layer = 9});
  struct Case {
    uint32_t mask;
    bool hitTriggers;
    const char* expect;
  };
  // The zone stands in front of the wall, so "Wall" with a full mask shows that a skipped trigger
  // does not stop the ray. The last row adds a layer that holds no collider, which must change
  // nothing.
  const Case cases[] = {
      {kAllLayers, false, "Wall"},   {kAllLayers, true, "Zone"},     {LayerBit(5), false, "none"},
      {LayerBit(5), true, "Zone"},   {LayerBit(9), true, "Wall"},    {0, true, "none"},
      {LayerBit(9) | LayerBit(21), false, "Wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " triggers " << c.hitTriggers);
    EXPECT_STREQ(NameOf(world().Raycast({0, 0}, {1, 0}, 10, c.mask, c.hitTriggers)), c.expect);
  }
}

TEST_F(PhysicsRaycast, CirclesRotatedAndMirroredShapesAreHitWhereTheyAre) {
  GameObject* ball = scene().CreateObject("Ball");
  ball->SetLocalPosition({3, 0, 0});
  ball->AddBehaviour<CircleCollider>()->SetRadius(1);
  auto hit = world().Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2, 1e-5);
  // The ball has to go before the next cast: its front at x = 2 would be hit ahead of the
  // diamond's corner at about 2.29.
  scene().Destroy(ball);

  GameObject* diamond = Box("Diamond", {.position = {3, 0}});
  diamond->SetLocalRotation(45);
  hit = world().Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  // Turned by 45 degrees, the unit box points a corner at the ray, half a diagonal (0.707) from
  // its centre. Both faces meeting there have a normal x of -0.707, so only x is checked.
  EXPECT_NEAR(hit->distance, 3 - std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(hit->normal.x, -std::sqrt(0.5f), 1e-4);
  scene().Destroy(diamond);

  // Facing left (x scale -2): the offset mirrors, the width doubles.
  GameObject* hero = Box("Hero", {.position = {4, 0}});
  hero->GetBehaviour<BoxCollider>()->SetOffset({0.5f, 0});
  hero->SetLocalScale({-2, 1, 1});
  hit = world().Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2, 1e-5);  // centre 4 - 1 = 3, half width 1
}

// The origin is the centre of "Around", which spans -1 to 1. Its far side at x = 1 must not count
// as a hit either, so the ray goes on to "Beyond".
TEST_F(PhysicsRaycast, RaysStartingInsideAShapeDoNotHitIt) {
  Box("Around", {.position = {0, 0}, .size = {2, 2}});
  Box("Beyond", {.position = {5, 0}});
  EXPECT_STREQ(NameOf(world().Raycast({0, 0}, {1, 0}, 10)), "Beyond");
}

TEST_F(PhysicsRaycast, QueriesSeeMovesAndRemovalsAtOnce) {
  GameObject* wall = Box("Wall", {.position = {3, 0}});
  wall->SetLocalPosition({8, 0, 0});
  auto hit = world().Raycast({0, 0}, {1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.5f, 1e-5);  // no Step in between
  wall->GetBehaviour<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, 20));
  // Enabled again before the object is deactivated, so the next miss can only come from the
  // inactive object.
  wall->GetBehaviour<BoxCollider>()->SetEnabled(true);
  wall->SetActive(false);
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, 20));
  wall->SetActive(true);
  EXPECT_TRUE(world().Raycast({0, 0}, {1, 0}, 20));
  scene().Destroy(wall);
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, 20));
  EXPECT_EQ(world().colliderCount(), 0u);
}

TEST_F(PhysicsRaycast, BadInputsFindNothingAndHugeDistancesAreCut) {
  Box("Wall", {.position = {3, 0}});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A zero direction, a NaN in the origin or the length, and a negative length all give a miss. An
  // infinite length is still a usable ray and must find the wall.
  EXPECT_FALSE(world().Raycast({0, 0}, {0, 0}, 10));
  EXPECT_FALSE(world().Raycast({nan, 0}, {1, 0}, 10));
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, -1));
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, nan));
  EXPECT_TRUE(world().Raycast({0, 0}, {1, 0}, inf));
  EXPECT_TRUE(world().OverlapPoint({nan, 0}).empty());
}

TEST_F(PhysicsRaycast, OverlapsFindShapesByMaskAndTrigger) {
  Box("Tile", {.position = {0, 0}, .layer = 9});
  Box("Coin", {.position = {2, 0}, .layer = 3, .trigger = true});
  GameObject* ball = scene().CreateObject("Ball");
  ball->SetLocalPosition({5, 0, 0});
  ball->AddBehaviour<CircleCollider>();

  // Sorted, so the comparisons do not depend on the order in which a query returns colliders.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->object().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(world().OverlapPoint({0.4f, 0.4f})), Names{"Tile"});
  EXPECT_EQ(names(world().OverlapPoint({2, 0})), Names{});  // a trigger
  EXPECT_EQ(names(world().OverlapPoint({2, 0}, kAllLayers, true)), Names{"Coin"});
  // The point is 0.4 from the centre on each axis, which makes 0.566 in a straight line; a test of
  // the bounds alone would report the ball.
  EXPECT_EQ(names(world().OverlapPoint({4.6f, 0.4f})), Names{});  // in the ball's bounds, outside the ball
  // The second argument is the full size: the box spans x 0.4 to 1.6 and reaches 0.1 into the
  // tile, which ends at 0.5, and 0.1 into the coin, which starts at 1.5.
  EXPECT_EQ(names(world().OverlapBox({1, 0}, {1.2f, 0.5f}, 0, kAllLayers, true)), (Names{"Coin", "Tile"}));
  EXPECT_EQ(names(world().OverlapBox({1, 0}, {1.2f, 0.5f}, 0, LayerBit(9), true)), Names{"Tile"});
  // Rotated a quarter turn, the box is 0.5 wide and reaches neither.
  EXPECT_EQ(names(world().OverlapBox({1, 0}, {1.2f, 0.5f}, 90, kAllLayers, true)), Names{});
  // At 30 degrees the box reaches 0.6 * cos 30 + 0.25 * sin 30 = 0.64 to each side, enough to
  // touch both again.
  EXPECT_EQ(names(world().OverlapBox({1, 0}, {1.2f, 0.5f}, 30, kAllLayers, true)), (Names{"Coin", "Tile"}));
  // The circle spans x 2.4 to 4.6, so it also covers the coin's right edge at 2.5; the coin is
  // left out here only because it is a trigger.
  EXPECT_EQ(names(world().OverlapCircle({3.5f, 0}, 1.1f)), Names{"Ball"});
  EXPECT_EQ(names(world().OverlapCircle({3.5f, 0}, 1.1f, kAllLayers, true)), (Names{"Ball", "Coin"}));
}

TEST_F(PhysicsRaycast, BoundsFollowTheWorldTransform) {
  GameObject* parent = scene().CreateObject("Parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale({2, 3, 1});
  GameObject* child = scene().CreateObject("Child", parent);
  auto* box = child->AddBehaviour<BoxCollider>();
  box->SetSize({1, 2});
  box->SetOffset({1, 0});
  struct Case {
    float rotation;
    Vec3 scale;
    Vec2 center, size;
  };
  // First row: the offset of 1 doubles under the parent's x scale, so the centre is 10 + 2 = 12,
  // and the size is 1 * 2 by 2 * 3. In the quarter turn the offset becomes (0, 1) and the parent's
  // y scale lifts it to 3, while the size is scaled to 2 by 6 first and turned afterwards, giving
  // 6 by 2.
  const Case cases[] = {
      {0, {1, 1, 1}, {12, 0}, {2, 6}},
      {0, {-1, 1, 1}, {8, 0}, {2, 6}},    // mirrored: offset flips, size stays positive
      {90, {1, 1, 1}, {10, 3}, {6, 2}},   // a quarter turn of the child swaps the extents
      {180, {1, -1, 1}, {8, 0}, {2, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    child->SetLocalRotation(c.rotation);
    child->SetLocalScale(c.scale);
    Aabb b = box->bounds();
    EXPECT_NEAR(b.size().x, c.size.x, 1e-4);
    EXPECT_NEAR(b.size().y, c.size.y, 1e-4);
    EXPECT_NEAR(b.center().x, c.center.x, 1e-4);
    EXPECT_NEAR(b.center().y, c.center.y, 1e-4);
  }
  // Bad numbers from data are kept finite.
  box->SetSize({std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()});
  EXPECT_TRUE(std::isfinite(box->bounds().size().x));
  EXPECT_EQ(box->bounds().size().y, 0);
  // Checks nothing itself, but the step has to get through a box of zero height.
  world().Step();
}

TEST_F(PhysicsRaycast, LayerMatrixIsSymmetricAndReachesControllersOnly) {
  EXPECT_TRUE(world().GetLayerCollision(3, 4));
  world().SetLayerCollision(3, 4, false);
  EXPECT_FALSE(world().GetLayerCollision(4, 3));
  // A layer's mask has a bit set for each layer it meets, so switching off one pair clears a
  // single bit.
  EXPECT_EQ(world().LayerCollisionMask(3), kAllLayers & ~LayerBit(4));
  // Layer 40 has no bit in a 32-bit mask. Wrapping it round to 8 would clear bit 8 of layer 3,
  // which the next check would catch.
  world().SetLayerCollision(40, 3, false);  // out of range: ignored
  EXPECT_EQ(world().LayerCollisionMask(3), kAllLayers & ~LayerBit(4));
  world().SetLayerCollision(4, 3, true);
  EXPECT_TRUE(world().GetLayerCollision(3, 4));
}

TEST_F(PhysicsRaycast, DebugShapesListOutlinesByLayer) {
  GameObject* tile = Box("Tile", {.position = {1, 1}, .layer = 9});
  tile->SetLocalRotation(90);
  Box("Coin", {.position = {4, 0}, .layer = 3, .trigger = true});
  auto shapes = world().DebugShapes(LayerBit(9));
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].layer, 9);
  EXPECT_FALSE(shapes[0].isTrigger);
  // Corners are in world space. A quarter turn about its centre leaves the square covering 0.5 to
  // 1.5 on both axes.
  EXPECT_NEAR(shapes[0].corners[0].x, 0.5f, 1e-5);
  EXPECT_NEAR(shapes[0].corners[2].y, 1.5f, 1e-5);
  EXPECT_EQ(world().DebugShapes().size(), 2u);
}

TEST_F(PhysicsRaycast, TypesAreRegisteredForTemplatesWithTheirFields) {
  struct Case {
    const char* type;
    const char* field;
    nlohmann::json value;
  };
  // The fractions are exact in binary, so a value stored as a float reads back equal; 0.1 would
  // not. The row without a field only checks that the type can be created.
  const Case cases[] = {
      {"BoxCollider", "size", {2, 3}},
      {"BoxCollider", "offset", {0.5, 0}},
      {"BoxCollider", "isTrigger", true},
      {"CircleCollider", "radius", 0.25},
      {"CharacterController", "platformMask", (1 << 9) | (1 << 21)},
      {"CharacterController", "oneWayPlatformMask", 1 << 21},
      {"CharacterController", "totalHorizontalRays", 4},
      {"CharacterController", "skinWidth", 0.25},
      {"KinematicBody", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "." + (c.field ? c.field : ""));
    const TypeInfo* info = engine.types().Find(c.type);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->create);
    if (!c.field) continue;
    const FieldInfo* field = info->FindField(c.field);
    ASSERT_NE(field, nullptr);
    // Created on its own, with no object around it, so setting and reading a field must work
    // before the behaviour is attached.
    auto b = info->create();
    ObjectRefResolver refs;
    field->set(*b, c.value, refs);
    EXPECT_EQ(field->get(*b), c.value);
  }
  const TypeInfo* collider = engine.types().Find("Collider");
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->create);  // abstract
}

}  // namespace
}  // namespace eng
