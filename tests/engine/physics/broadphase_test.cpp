// The broadphase behind trigger pairs and queries: colliders kept in boxes a
// little larger than their shapes, one tree per layer, pairs searched only
// when something is re-inserted. Nothing of that may show: contacts begin and
// end on the step the shapes touch and part, whatever changed, and the direct
// ray cast of an axis-aligned box gives the collision library's hits exactly.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/physics_internal.h"
#include "tests/engine/physics/physics_fixture.h"

namespace eng {
namespace {

using Log = std::vector<std::string>;

class PhysicsBroadphase : public test::PhysicsFixture {};

TEST_F(PhysicsBroadphase, SlowMovesOfEitherSideEnterAndExitOnTheStepTheShapesTouch) {
  // A 1x1 box creeping 0.03 a step along a 1x1 box whose left edge is at
  // 1: they touch (within the contact margin) from step 17 to step 83.
  for (bool bodyMoves : {true, false}) {
    SCOPED_TRACE(bodyMoves ? "the body moves" : "the trigger zone moves onto a resting body");
    GameObject* body = Box("Body", {.body = true, .logged = true});
    GameObject* zone = Box("Zone", {.position = {1.5f, 0}, .trigger = true, .logged = true});
    for (int k = 0; k <= 100; ++k) {
      const float x = 0.03f * static_cast<float>(k);
      if (bodyMoves) body->SetLocalPosition({x, 0, 0});
      else zone->SetLocalPosition({1.5f - x, 0, 0});
      world().Step();
      ASSERT_EQ(world().contactCount(), k >= 17 && k <= 83 ? 1u : 0u) << "step " << k;
    }
    EXPECT_EQ(Count("Body+Zone"), 1);
    EXPECT_EQ(Count("Body-Zone"), 1);
    scene().Destroy(body);
    scene().Destroy(zone);
    log.clear();
  }
}

TEST_F(PhysicsBroadphase, TeleportsInAndOutOfAZoneEnterAndExitAtOnce) {
  GameObject* body = Box("Body", {.position = {-50, 0}, .trigger = true, .body = true, .logged = true});
  Box("Zone", {.position = {0, 0}, .size = {2, 2}, .logged = true});
  for (int round = 0; round < 2; ++round) {
    body->SetLocalPosition({0, 0, 0});
    world().Step();
    body->SetLocalPosition({-50, 30, 0});
    world().Step();
  }
  EXPECT_EQ(log, (Log{"Body+Zone", "Zone+Body", "Body-Zone", "Zone-Body", "Body+Zone", "Zone+Body", "Body-Zone",
                      "Zone-Body"}));
}

TEST_F(PhysicsBroadphase, ChangesWithoutAMoveStartAContactOnTheNextStep) {
  // Each case starts with two overlapping boxes that do not pair, then
  // changes one thing that makes them pair.
  struct Case {
    const char* name;
    Spec a, b;
    std::function<void(PhysicsWorld&, GameObject& a, GameObject& b)> change;
  };
  const Case cases[] = {
      {"a body arrives", {.trigger = true}, {.trigger = true},
       [](PhysicsWorld&, GameObject& a, GameObject&) { a.AddBehaviour<KinematicBody>(); }},
      {"a collider becomes a trigger", {.body = true}, {},
       [](PhysicsWorld&, GameObject&, GameObject& b) { b.GetBehaviour<BoxCollider>()->SetTrigger(true); }},
      {"the object moves to a layer that meets", {.layer = 3, .trigger = true, .body = true}, {.layer = 4},
       [](PhysicsWorld&, GameObject& a, GameObject&) { a.SetLayer(5); }},
      {"the layers are switched on", {.layer = 3, .trigger = true, .body = true}, {.layer = 4},
       [](PhysicsWorld& w, GameObject&, GameObject&) { w.SetLayerCollision(3, 4, true); }},
      {"a shape grows into the other", {.trigger = true, .body = true}, {.position = {3, 0}},
       [](PhysicsWorld&, GameObject& a, GameObject&) { a.GetBehaviour<BoxCollider>()->SetSize({5, 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().SetLayerCollision(3, 4, false);
    Spec a = c.a, b = c.b;
    a.logged = b.logged = true;
    if (b.position == Vec2{}) b.position = {0.5f, 0.25f};
    GameObject* oa = Box("A", a);
    GameObject* ob = Box("B", b);
    world().Step();
    world().Step();
    EXPECT_TRUE(log.empty());
    c.change(world(), *oa, *ob);
    world().Step();
    EXPECT_EQ(log, (Log{"A+B", "B+A"}));
    scene().Destroy(oa);
    scene().Destroy(ob);
    log.clear();
  }
}

TEST_F(PhysicsBroadphase, QueriesFindAColliderInTheLayerItMovedTo) {
  GameObject* tile = Tile({3, 0}, 2);
  ASSERT_TRUE(world().Raycast({0, 0}, {1, 0}, 10, LayerBit(2)));
  tile->SetLayer(6);
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, 10, LayerBit(2)));
  EXPECT_TRUE(world().Raycast({0, 0}, {1, 0}, 10, LayerBit(6)));
  EXPECT_EQ(world().OverlapPoint({3, 0}, LayerBit(6)).size(), 1u);
  EXPECT_TRUE(world().OverlapPoint({3, 0}, LayerBit(2)).empty());
}

// --- the direct box ray cast ---------------------------------------------------------

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

void ExpectSameCast(const ColliderShape& s, b2Vec2 p1, b2Vec2 p2, float maxFraction) {
  B2Shape library;
  library.Set(s);
  AxisBox direct;
  ASSERT_TRUE(direct.Set(s));
  b2RayCastInput in{p1, p2, maxFraction};
  b2RayCastOutput want{}, got{};
  const bool wanted = library.RayCast(&want, in);
  ASSERT_EQ(direct.RayCast(&got, in), wanted);
  if (!wanted) return;
  EXPECT_TRUE(SameBits(got.fraction, want.fraction)) << got.fraction << " vs " << want.fraction;
  EXPECT_TRUE(SameBits(got.normal.x, want.normal.x) && SameBits(got.normal.y, want.normal.y));
}

ColliderShape AxisAlignedBox(Vec2 center, Vec2 half) {
  ColliderShape s;
  s.center = center;
  s.halfX = {half.x, 0};
  s.halfY = {0, half.y};
  s.bounds = {center - half, center + half};
  return s;
}

TEST(AxisBoxRayCast, GivesTheLibrarysHitsToTheBit) {
  const ColliderShape tile = AxisAlignedBox({2.5f, -6.5f}, {0.5f, 0.5f});
  struct Ray {
    const char* name;
    b2Vec2 p1, p2;
    float maxFraction;
  };
  const Ray rays[] = {
      {"straight down onto the top", {2.3f, -5.8f}, {2.3f, -6.4f}, 1},
      {"sideways into the left face", {1.7f, -6.5f}, {2.2f, -6.5f}, 1},
      {"along the top edge", {1.5f, -6.f}, {3.5f, -6.f}, 1},
      {"through a corner", {1.f, -5.f}, {3.f, -7.f}, 1},
      {"starting inside", {2.5f, -6.5f}, {2.5f, -8.f}, 1},
      {"stopping short", {2.5f, -5.f}, {2.5f, -5.9f}, 1},
      {"clipped by a nearer hit", {2.5f, -5.f}, {2.5f, -7.f}, 0.2f},
      {"just reaching the face", {2.5f, -5.f}, {2.5f, -6.f}, 1},
      {"zero length", {2.5f, -5.f}, {2.5f, -5.f}, 1},
  };
  for (const Ray& r : rays) {
    SCOPED_TRACE(r.name);
    ExpectSameCast(tile, r.p1, r.p2, r.maxFraction);
  }
  // And many rays at random, near and through boxes of many sizes.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coord(-40, 40), size(0.01f, 30), offset(-3, 3), fraction(0, 1);
  for (int i = 0; i < 20000; ++i) {
    const Vec2 c{coord(random), coord(random)}, half{size(random), size(random)};
    const b2Vec2 p1(c.x + offset(random) * half.x, c.y + offset(random) * half.y);
    const b2Vec2 p2(c.x + offset(random) * half.x, c.y + offset(random) * half.y);
    ExpectSameCast(AxisAlignedBox(c, half), p1, p2, i % 3 == 0 ? fraction(random) : 1.f);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace eng
