// The behaviour lifecycle and object tree: hook order, activation, deferred
// destruction, parented transforms and lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "tests/engine/core/test_engine.h"

namespace eng {
namespace {

// Shared by all probes in the order their hooks run. It outlives the single test, so the fixture's
// SetUp empties it.
std::vector<std::string> g_log;

// Logs the one-time hooks but merely counts the ticks, so the last log entry stays the latest
// lifecycle hook however many frames have run.
class Probe : public Behaviour {
 public:
  std::string id = "p";
  void Awake() override { g_log.push_back(id + ":Awake"); }
  void OnEnable() override { g_log.push_back(id + ":OnEnable"); }
  void Start() override { g_log.push_back(id + ":Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { g_log.push_back(id + ":OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ":OnDestroy"); }
  int updates = 0, fixedUpdates = 0, lateUpdates = 0;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  Engine engine{test::HeadlessConfig()};
  Scene& scene() { return engine.activeScene(); }
};

TEST_F(LifecycleTest, HooksRunInOrderAndTicksFollowTheClock) {
  GameObject* o = scene().CreateObject("A");
  Probe* p = o->AddBehaviour<Probe>();
  // Both hooks ran inside AddBehaviour, before the caller could change any member. Start is
  // missing because it waits for the first frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  engine.Step();
  EXPECT_EQ(g_log.back(), "p:Start");
  // Starts at 1 because one frame has already run, which makes 60 in all.
  for (int i = 1; i < 60; ++i) engine.Step();
  EXPECT_EQ(p->updates, 60);
  EXPECT_EQ(p->lateUpdates, 60);
  // 60 frames of 1/60 s make one second, and 1 / 0.02 = 50: physics ticks follow elapsed time, not
  // the number of frames.
  EXPECT_EQ(p->fixedUpdates, 50);  // one second of 0.02 s steps
  scene().Destroy(o);
  EXPECT_EQ(g_log.back(), "p:OnDestroy");  // outside a frame, destruction is immediate
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
  GameObject* victim = scene().CreateObject("Victim");
  Handle<GameObject> handle(victim);
  struct Killer : Behaviour {
    GameObject* target = nullptr;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      if (!target) return;
      gameObject().scene()->Destroy(target);
      // A fresh handle taken straight after Destroy still finds the object, so code later in the
      // same frame may go on using it.
      sawAliveAfterDestroy = static_cast<bool>(Handle<GameObject>(target));
      // Cleared so that a later Update does not touch the object once the frame has ended and it
      // is gone.
      target = nullptr;
    }
  };
  auto* killer = scene().CreateObject("Killer")->AddBehaviour<Killer>();
  killer->target = victim;
  engine.Step();  // Start
  EXPECT_TRUE(killer->sawAliveAfterDestroy);
  EXPECT_FALSE(handle);
  EXPECT_EQ(scene().Find("Victim"), nullptr);
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndAwakesLateChildren) {
  GameObject* root = scene().CreateObject("Root");
  GameObject* child = scene().CreateObject("Child", root);
  root->SetActive(false);
  auto* p = child->AddBehaviour<Probe>();
  // The id can still be set here because Awake has not run; on an active object the log would
  // already hold the default "p".
  p->id = "c";
  EXPECT_TRUE(g_log.empty());  // inactive in hierarchy: not awake yet
  root->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  root->SetActive(false);
  EXPECT_EQ(g_log.back(), "c:OnDisable");
  engine.Step();
  // The probe was active for a moment but was off again before the frame, so it got no tick.
  EXPECT_EQ(p->updates, 0);
  EXPECT_EQ(scene().Find("Child"), nullptr);  // lookups skip inactive objects
}

TEST_F(LifecycleTest, WorldTransformComposesParentScaleAndRotation) {
  GameObject* parent = scene().CreateObject("P");
  parent->SetLocalPosition({10, 2, 0});
  parent->SetLocalScale({-2, 2, 1});  // mirrored, as a hero facing left
  GameObject* child = scene().CreateObject("C", parent);
  child->SetLocalPosition({1, 0.5f, 0});
  // Scale applies before the parent's position: 10 + (-2 * 1) = 8 and 2 + 2 * 0.5 = 3.
  EXPECT_FLOAT_EQ(child->position().x, 8);
  EXPECT_FLOAT_EQ(child->position().y, 3);
  EXPECT_FLOAT_EQ(child->lossyScale().x, -2);

  parent->SetLocalScale({1, 1, 1});
  parent->SetLocalRotation(90);
  // A turn of 90 degrees counterclockwise takes (1, 0.5) to (-0.5, 1); adding (10, 2) gives (9.5,
  // 3).
  EXPECT_NEAR(child->position().x, 9.5f, 1e-5);
  EXPECT_NEAR(child->position().y, 3.f, 1e-5);

  // A world position is turned back into a local one through the parent: here (-10, -2) rotated by
  // -90 degrees, so (-2, 10) is what the child must hold.
  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-5);
  EXPECT_NEAR(child->position().y, 0, 1e-5);

  child->SetParent(nullptr, /*worldPositionStays=*/true);
  // Without a parent, local and world are the same, so keeping the world position turns the local
  // (-2, 10) into the origin.
  EXPECT_NEAR(child->localPosition().x, 0, 1e-5);
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(LifecycleTest, FindByTagNameAndPath) {
  GameObject* a = scene().CreateObject("Hero");
  a->SetTag("Player");
  GameObject* b = scene().CreateObject("Hat", a);
  EXPECT_EQ(scene().FindWithTag("Player"), a);
  EXPECT_EQ(scene().Find("Hat"), b);
  // A path starts at a root object, while FindChild below takes one relative to the object it is
  // called on.
  EXPECT_EQ(scene().Find("Hero/Hat"), b);
  EXPECT_EQ(a->FindChild("Hat"), b);
  EXPECT_EQ(scene().FindWithTag("Enemy"), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneChanges) {
  GameObject* keep = scene().CreateObject("Keeper");
  auto* p = keep->AddBehaviour<Probe>();
  GameObject* lose = scene().CreateObject("Loser");
  Handle<GameObject> loseHandle(lose);
  engine.DontDestroyOnLoad(keep);
  engine.LoadScene("Empty");
  EXPECT_FALSE(loseHandle);
  EXPECT_EQ(engine.Find("Keeper"), keep);
  engine.Step();
  // One frame, one Update: the kept object goes on ticking in the new scene, and loading did not
  // tick it.
  EXPECT_EQ(p->updates, 1);
}

}  // namespace
}  // namespace eng
