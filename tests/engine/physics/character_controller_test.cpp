// The raycast character controller: landing, ceilings, walls, one-way
// platforms, probe ray counts, the layer matrix, and no tunnelling at speed,
// driven by real engine frames (1/60 s) and physics steps (50 per second).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "tests/engine/physics/physics_fixture.h"

namespace eng {
namespace {

constexpr int kSolid = 9;
constexpr int kOneWay = 21;

/// Moves its controller with a constant horizontal speed and gravity, each
/// frame or each physics step.
class Walker : public Behaviour {
 public:
  CharacterController* cc = nullptr;
  bool perPhysicsStep = false;
  float speedX = 0;      // units/s
  float gravity = -30;   // units/s^2
  Vec3 v{};              // units/s
  int landings = 0;
  void Update() override { if (!perPhysicsStep) Tick(); }
  void FixedUpdate() override { if (perPhysicsStep) Tick(); }
  void Tick() {
    float dt = engine().clock().deltaTime();
    v.x = speedX;
    v.y += gravity * dt;
    cc->Move(v * dt);
    if (cc->collisionState.becameGroundedThisFrame) ++landings;
    if ((cc->isGrounded() && v.y < 0) || (cc->collisionState.above && v.y > 0)) v.y = 0;
  }
};

class CharacterControllerTest : public test::PhysicsFixture {
 protected:
  /// A 1 x 1 mover centred at `at`, standing on nothing yet.
  Walker* Mover(Vec2 at, int layer = 0) {
    GameObject* o = scene().CreateObject("Mover");
    o->SetLayer(layer);
    o->SetLocalPosition({at.x, at.y, 0});
    o->AddBehaviour<BoxCollider>();
    auto* cc = o->AddBehaviour<CharacterController>();
    cc->platformMask = LayerBit(kSolid) | LayerBit(kOneWay);
    cc->oneWayPlatformMask = LayerBit(kOneWay);
    auto* w = o->AddBehaviour<Walker>();
    w->cc = cc;
    return w;
  }
  /// A floor of 1 x 1 tiles with tops at y = 0.5, from x = -20 to 20.
  void Floor() {
    for (int x = -20; x <= 20; ++x) Tile({static_cast<float>(x), 0}, kSolid);
  }
  void Frames(int n) { for (int i = 0; i < n; ++i) engine.Step(); }
  static float Bottom(Walker* w) { return w->gameObject().position().y - 0.5f; }
  static float X(Walker* w) { return w->gameObject().position().x; }
};

TEST_F(CharacterControllerTest, FallsAndLandsOnTheGroundOnce) {
  Floor();
  Walker* w = Mover({0.3f, 4});
  Frames(90);
  EXPECT_TRUE(w->cc->isGrounded());
  EXPECT_NEAR(Bottom(w), 0.5f, 1e-4);
  EXPECT_EQ(w->landings, 1);
  EXPECT_TRUE(w->cc->collisionState.wasGroundedLastFrame);
  EXPECT_FALSE(w->cc->collisionState.becameGroundedThisFrame);
  EXPECT_NEAR(w->cc->velocity.y, 0, 1e-3);
  // Standing across two tiles: both are reported, once each.
  ASSERT_EQ(w->cc->hitsThisMove().size(), 2u);
  EXPECT_NE(w->cc->hitsThisMove()[0].collider, w->cc->hitsThisMove()[1].collider);
  EXPECT_NEAR(w->cc->hitsThisMove()[0].normal.y, 1, 1e-5);
}

TEST_F(CharacterControllerTest, WalksAcrossTileSeamsWithoutSnagging) {
  Floor();
  Walker* w = Mover({0, 1});
  Frames(10);
  w->speedX = 6;
  int sideHits = 0;
  for (int i = 0; i < 120; ++i) {
    engine.Step();
    sideHits += w->cc->collisionState.right;
    ASSERT_NEAR(Bottom(w), 0.5f, 1e-4);
  }
  EXPECT_EQ(sideHits, 0);
  EXPECT_NEAR(X(w), 12, 0.11);  // 6 units/s for 2 s
  EXPECT_NEAR(w->cc->velocity.x, 6, 1e-3);
}

TEST_F(CharacterControllerTest, WallsStopItOnEitherSide) {
  Floor();
  Tile({5, 1}, kSolid);
  Tile({-5, 1}, kSolid);
  struct Case {
    float speed;
    float stopX;
    bool right;
  };
  for (const Case& c : {Case{8, 4, true}, Case{-8, -4, false}}) {
    SCOPED_TRACE(c.speed);
    Walker* w = Mover({0, 1});
    w->speedX = c.speed;
    Frames(60);
    EXPECT_NEAR(X(w), c.stopX, 1e-4);
    EXPECT_EQ(w->cc->collisionState.right, c.right);
    EXPECT_EQ(w->cc->collisionState.left, !c.right);
    EXPECT_TRUE(w->cc->isGrounded());
    EXPECT_NEAR(w->cc->velocity.x, 0, 1e-3);  // blocked: nothing applied
    scene().Destroy(&w->gameObject());
  }
}

TEST_F(CharacterControllerTest, CeilingStopsAJump) {
  Floor();
  Tile({0, 4}, kSolid);  // bottom at 3.5
  Walker* w = Mover({0, 1});
  Frames(5);
  w->v.y = 15;
  int bumps = 0;
  float highestTop = 0;
  for (int i = 0; i < 60; ++i) {
    engine.Step();
    bumps += w->cc->collisionState.above;
    highestTop = std::max(highestTop, w->gameObject().position().y + 0.5f);
  }
  EXPECT_EQ(bumps, 1);
  EXPECT_NEAR(highestTop, 3.5f, 1e-4);
  EXPECT_TRUE(w->cc->isGrounded());
}

TEST_F(CharacterControllerTest, OneWayPlatformsArePassedFromBelowAndStoodOnFromAbove) {
  Floor();
  for (int x = -2; x <= 2; ++x) Tile({static_cast<float>(x), 3}, kOneWay);  // top at 3.5
  Walker* w = Mover({0, 1});
  Frames(5);
  // Rising 2.4 puts the feet inside the platform, below its top: it falls back through.
  w->v.y = 12;
  Frames(90);
  EXPECT_NEAR(Bottom(w), 0.5f, 1e-4);

  w->v.y = 15;  // rises 3.75: the feet clear the platform's top
  bool everAbove = false;
  for (int i = 0; i < 90; ++i) {
    engine.Step();
    everAbove |= w->cc->collisionState.above;
  }
  EXPECT_FALSE(everAbove);
  EXPECT_NEAR(Bottom(w), 3.5f, 1e-4);  // landed on top
  EXPECT_TRUE(w->cc->isGrounded());

  // Dropping through on request, asked on each frame until the feet are below the top.
  for (int i = 0; i < 5; ++i) {
    w->cc->ignoreOneWayPlatformsThisFrame = true;
    engine.Step();
  }
  Frames(60);
  EXPECT_NEAR(Bottom(w), 0.5f, 1e-4);

  // Walking into the platform's side from outside passes too.
  w->gameObject().SetPosition({-5, 3, 0});
  w->v = {};
  w->gravity = 0;
  w->speedX = 5;
  Frames(90);
  EXPECT_GT(X(w), 2);
  EXPECT_FALSE(w->cc->collisionState.right);
}

TEST_F(CharacterControllerTest, HorizontalRayCountCanChangeAtRunTime) {
  Floor();
  // A thin ledge at the mover's mid height (y 0.9..1.1) that 4 rays miss and 8 rays meet.
  Box("Ledge", {.position = {3, 1}, .size = {1, 0.2f}, .layer = kSolid});
  Walker* w = Mover({0, 1});
  w->cc->totalHorizontalRays = 4;
  w->speedX = 5;
  Frames(60);
  EXPECT_GT(X(w), 4);  // went through
  w->speedX = -5;
  w->cc->totalHorizontalRays = 8;
  Frames(60);
  EXPECT_NEAR(X(w), 4, 1e-4);  // stopped at the ledge's right side
  EXPECT_TRUE(w->cc->collisionState.left);
  // Two rays run along the top and the bottom and pass it by; a single ray
  // goes through the middle and meets it.
  w->cc->totalHorizontalRays = 2;
  Frames(60);
  EXPECT_LT(X(w), 2);
  w->speedX = 5;
  w->cc->totalHorizontalRays = 1;
  Frames(60);
  EXPECT_NEAR(X(w), 2, 1e-4);  // stopped at the ledge's left side
  EXPECT_TRUE(w->cc->collisionState.right);
}

TEST_F(CharacterControllerTest, NoTunnellingThroughOneTileAtSpeed) {
  struct Case {
    const char* name;
    float speed;  // units/s
    bool perPhysicsStep;
  };
  const Case cases[] = {{"30 u/s per frame", 30, false}, {"30 u/s per step", 30, true}, {"300 u/s per frame", 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* wall = Box("Wall", {.position = {6, 0}, .layer = kSolid});
    Walker* w = Mover({0, 0});
    w->gravity = 0;
    w->speedX = c.speed;
    w->perPhysicsStep = c.perPhysicsStep;
    Frames(60);
    EXPECT_NEAR(X(w), 5, 1e-4);
    scene().Destroy(&w->gameObject());

    // Falling onto a one-tile floor at the same speed.
    w = Mover({0, 10});
    w->gravity = 0;
    w->v.y = -c.speed;
    w->perPhysicsStep = c.perPhysicsStep;
    wall->SetPosition({0, 0, 0});
    Frames(60);
    EXPECT_NEAR(Bottom(w), 0.5f, 1e-4);
    scene().Destroy(&w->gameObject());
    scene().Destroy(wall);
  }
}

TEST_F(CharacterControllerTest, IgnoresTriggersItsOwnCollidersAndLayersSwitchedOff) {
  Floor();
  Box("Coin", {.position = {2, 1}, .layer = kSolid, .trigger = true});
  Walker* w = Mover({0, 1});
  w->gameObject().AddBehaviour<BoxCollider>()->SetSize({3, 3});  // its own, around it
  w->speedX = 5;
  Frames(30);
  EXPECT_GT(X(w), 2.4f);
  EXPECT_FALSE(w->cc->collisionState.right);
  EXPECT_TRUE(w->cc->isGrounded());

  world().SetLayerCollision(0, kSolid, false);
  Frames(30);
  EXPECT_LT(Bottom(w), 0);  // falls through the floor
}

TEST_F(CharacterControllerTest, ReportsEachTouchedColliderToTheCallback) {
  Floor();
  Collider* wall = Tile({3, 1}, kSolid)->GetBehaviour<BoxCollider>();
  Walker* w = Mover({0, 1});
  std::vector<Collider*> touched;
  w->cc->onControllerCollided = [&](const RaycastHit& h) { touched.push_back(h.collider); };
  w->speedX = 5;
  Frames(40);
  ASSERT_FALSE(touched.empty());
  EXPECT_NE(std::find(touched.begin(), touched.end(), wall), touched.end());
}

}  // namespace
}  // namespace eng
