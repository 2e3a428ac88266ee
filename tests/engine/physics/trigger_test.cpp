// Trigger contacts: which colliders pair, begin/stay/end per step, and the end
// of a contact when a collider leaves mid-contact or a handler changes the
// world during delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace eng {
namespace {

using Log = std::vector<std::string>;

class PhysicsTriggers : public test::PhysicsFixture {};

TEST_F(PhysicsTriggers, EnterStayExitReachBothObjectsOncePerStep) {
  GameObject* player = Box("Player", {.position = {0, 0}, .trigger = true, .body = true, .logged = true});
  Box("Coin", {.position = {0.5f, 0}, .trigger = true, .logged = true});

  world().Step();
  EXPECT_EQ(log, (Log{"Player+Coin", "Coin+Player"}));
  log.clear();
  world().Step();
  world().Step();
  EXPECT_EQ(log, (Log{"Player=Coin", "Coin=Player", "Player=Coin", "Coin=Player"}));
  EXPECT_EQ(world().contactCount(), 1u);

  log.clear();
  player->SetLocalPosition({5, 0, 0});
  world().Step();
  EXPECT_EQ(log, (Log{"Player-Coin", "Coin-Player"}));
  log.clear();
  world().Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world().contactCount(), 0u);
}

TEST_F(PhysicsTriggers, PairNeedsATriggerABodyAndLayersThatMeet) {
  struct Case {
    const char* name;
    Spec a, b;
    bool controllerOnA;
    bool pairs;
  };
  const Case cases[] = {
      {"trigger body on a solid tile", {.trigger = true, .body = true}, {}, false, true},
      {"solid body in a trigger zone", {.body = true}, {.trigger = true}, false, true},
      {"controller counts as a body", {.trigger = true}, {.trigger = true}, true, true},
      {"two trigger bodies pair once", {.trigger = true, .body = true}, {.trigger = true, .body = true}, false, true},
      {"two solid bodies", {.body = true}, {.body = true}, false, false},
      {"two triggers without a body", {.trigger = true}, {.trigger = true}, false, false},
      {"edges exactly touching", {.trigger = true, .body = true}, {.position = {1, 0}}, false, true},
      {"a small gap", {.trigger = true, .body = true}, {.position = {1.05f, 0}}, false, false},
      {"layers switched off", {.layer = 3, .trigger = true, .body = true}, {.layer = 4}, false, false},
  };
  world().SetLayerCollision(3, 4, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spec a = c.a, b = c.b;
    a.logged = b.logged = true;
    if (b.position == Vec2{}) b.position = {0.5f, 0.25f};
    GameObject* oa = Box("A", a);
    if (c.controllerOnA) oa->AddBehaviour<CharacterController>();
    GameObject* ob = Box("B", b);
    world().Step();
    EXPECT_EQ(log, c.pairs ? (Log{"A+B", "B+A"}) : Log{});
    scene().Destroy(oa);  // outside a frame: at once
    scene().Destroy(ob);
    log.clear();
  }
}

TEST_F(PhysicsTriggers, CollidersOfOneObjectNeverPair) {
  GameObject* o = Box("Hero", {.trigger = true, .body = true, .logged = true});
  o->AddBehaviour<BoxCollider>()->SetSize({3, 3});
  o->AddBehaviour<CircleCollider>()->SetTrigger(true);
  world().Step();
  EXPECT_TRUE(log.empty());
}

enum class Leave { Deactivate, DisableCollider, Destroy };

TEST_F(PhysicsTriggers, LeavingMidContactEndsItOnceAtThatMoment) {
  for (Leave how : {Leave::Deactivate, Leave::DisableCollider, Leave::Destroy}) {
    SCOPED_TRACE(static_cast<int>(how));
    GameObject* player = Box("Player", {.trigger = true, .body = true, .logged = true});
    GameObject* coin = Box("Coin", {.position = {0.5f, 0}, .trigger = true, .logged = true});
    world().Step();
    log.clear();
    switch (how) {
      case Leave::Deactivate: coin->SetActive(false); break;
      case Leave::DisableCollider: coin->GetBehaviour<BoxCollider>()->SetEnabled(false); break;
      case Leave::Destroy: scene().Destroy(coin); break;
    }
    // The destroyed coin's own log is gone before its collider leaves.
    EXPECT_EQ(log, how == Leave::Destroy ? Log{"Player-Coin"} : (Log{"Coin-Player", "Player-Coin"}));
    log.clear();
    world().Step();
    world().Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world().contactCount(), 0u);
    if (how == Leave::Deactivate) {
      coin->SetActive(true);
      world().Step();
      EXPECT_EQ(log, (Log{"Player+Coin", "Coin+Player"}));
      log.clear();
    }
    scene().Destroy(player);
    if (how != Leave::Destroy) scene().Destroy(coin);
    log.clear();
  }
}

// Destroys (deferred) the object it meets.
class Eater : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { gameObject().scene()->Destroy(&other.object()); }
};

TEST_F(PhysicsTriggers, HandlerDestroyingTheOtherGetsOneExitAtTheFrameEnd) {
  GameObject* player = Box("Player", {.trigger = true, .body = true, .logged = true});
  player->AddBehaviour<Eater>();
  Handle<GameObject> coin(Box("Coin", {.position = {0.5f, 0}, .trigger = true}));
  // The first frame with a physics step: enter, then the coin goes at the frame's end.
  for (int i = 0; i < 3 && log.empty(); ++i) engine.Step();
  EXPECT_EQ(log, (Log{"Player+Coin", "Player-Coin"}));
  EXPECT_FALSE(coin);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_EQ(log.size(), 2u);
}

// Takes other colliders out of the world in the middle of a delivery, and
// adds a new one.
class Meddler : public Behaviour {
 public:
  GameObject* destroyNow = nullptr;
  GameObject* deactivate = nullptr;
  bool spawn = true;
  GameObject* deactivateOnD = nullptr;
  void OnTriggerEnter(Collider& other) override {
    if (other.object().name() == "D" && deactivateOnD) deactivateOnD->SetActive(false);
    if (other.object().name() != "A") return;
    if (destroyNow) gameObject().scene()->DestroyImmediate(destroyNow);
    if (deactivate) deactivate->SetActive(false);
    destroyNow = deactivate = nullptr;
    if (spawn) {
      GameObject* d = gameObject().scene()->CreateObject("D");
      d->AddBehaviour<BoxCollider>()->SetTrigger(true);
      spawn = false;
    }
  }
};

TEST_F(PhysicsTriggers, HandlersMayDestroyDeactivateAndCreateCollidersDuringDelivery) {
  GameObject* player = Box("Player", {.trigger = true, .body = true, .logged = true});
  auto* meddler = player->AddBehaviour<Meddler>();
  meddler->deactivateOnD = Box("A", {.position = {0.2f, 0}, .trigger = true, .logged = true});
  meddler->destroyNow = Box("B", {.position = {0.4f, 0}, .trigger = true, .logged = true});
  meddler->deactivate = Box("C", {.position = {0.6f, 0}, .trigger = true, .logged = true});
  world().Step();
  // B and C left before their enters were delivered: those pairs end silently.
  EXPECT_EQ(log, (Log{"Player+A", "A+Player"}));
  // Next step: enters come before stays, and entering D deactivates A, whose
  // pending stay is then dropped after its exit.
  log.clear();
  world().Step();
  EXPECT_EQ(log, (Log{"Player+D", "A-Player", "Player-A"}));
  log.clear();
  world().Step();
  EXPECT_EQ(log, (Log{"Player=D"}));
}

TEST_F(PhysicsTriggers, MovesAreFollowedThroughParentsAndReparenting) {
  Box("Player", {.position = {0, 0}, .trigger = true, .body = true, .logged = true});
  GameObject* platform = scene().CreateObject("Platform");
  platform->SetLocalPosition({10, 0, 0});
  GameObject* zone = Box("Zone", {.trigger = true});
  zone->SetParent(platform);  // local (0, 0): the zone sits at x = 10
  world().Step();
  EXPECT_TRUE(log.empty());

  platform->SetLocalPosition({0.5f, 0, 0});
  world().Step();
  EXPECT_EQ(log, (Log{"Player+Zone"}));

  GameObject* far = scene().CreateObject("Far");
  far->SetLocalPosition({-10, 0, 0});
  zone->SetParent(far);
  log.clear();
  world().Step();
  EXPECT_EQ(log, (Log{"Player-Zone"}));

  // The old parent no longer reports moves of the zone; the new one does.
  EXPECT_EQ(platform->physicsWatchers(), 0);
  far->SetLocalPosition({0, 0.5f, 0});
  log.clear();
  world().Step();
  EXPECT_EQ(log, (Log{"Player+Zone"}));
}

TEST_F(PhysicsTriggers, ShapeChangesAndCirclesTakePart) {
  // The bounds overlap, the shapes do not: the box corner is 1.27 from the ball's centre.
  GameObject* player = Box("Player", {.size = {1.2f, 1.2f}, .trigger = true, .body = true, .logged = true});
  GameObject* ball = scene().CreateObject("Ball");
  ball->SetLocalPosition({1.5f, 1.5f, 0});
  ball->AddBehaviour<CircleCollider>()->SetRadius(1.2f);
  world().Step();
  EXPECT_TRUE(log.empty());
  player->GetBehaviour<BoxCollider>()->SetSize({1.5f, 1.5f});  // corner at (0.75, 0.75): 1.06 from the centre
  world().Step();
  EXPECT_EQ(log, (Log{"Player+Ball"}));
}

}  // namespace
}  // namespace eng
