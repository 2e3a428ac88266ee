// Timed routines: when each kind of wait resumes, nesting, cancellation with
// the owner, and errors that end only their own routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/routines/routine.h"
#include "tests/engine/core/test_engine.h"

namespace eng {
namespace {

// The log pointer must be set before the first frame, since both ticks write through it unchecked;
// the fixture does so before its first Step.
struct Owner : Behaviour {
  std::vector<std::string>* log = nullptr;
  void Update() override { log->push_back("update"); }
  void FixedUpdate() override { log->push_back("fixed"); }
};

// A local of this type inside a routine shows when the routine's frame is destroyed, even if its
// body never reaches the end.
struct Guard {
  std::vector<std::string>* log;
  ~Guard() { log->push_back("unwound"); }
};

Routine Child(std::vector<std::string>& log) {
  log.push_back("child-start");
  co_await NextFrame();
  log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent-start");
  co_await Child(log);
  log.push_back("parent-after-child");
}

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine{test::HeadlessConfig()};
  std::vector<std::string> log;
  Owner* owner = nullptr;
  void SetUp() override {
    owner = engine.activeScene().CreateObject("Owner")->AddBehaviour<Owner>();
    owner->log = &log;
    engine.Step();  // owner has started
    // Drops the ticks of the starting frame, so each test begins with an empty log.
    log.clear();
  }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenResumesAfterTheNextFrameTick) {
  // The lambda captures nothing on purpose: the closure is a temporary that is gone when the
  // routine resumes, whereas parameters live in the routine's own frame. What they refer to must
  // outlive the routine.
  owner->StartRoutine([](std::vector<std::string>& l) -> Routine {
    l.push_back("a");
    co_await NextFrame();
    l.push_back("b");
  }(log));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  engine.Step();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "b");
  // "b" comes after the frame's Update.
  auto b = std::find(log.begin(), log.end(), "b");
  // The search stops at "b", so it finds an "update" only if that was logged earlier.
  EXPECT_NE(std::find(log.begin(), b, "update"), b);
}

TEST_F(RoutineTest, PhysicsStepWaitsResumeRightAfterAFixedStep) {
  std::vector<uint64_t> steps;
  owner->StartRoutine([](Engine& e, std::vector<uint64_t>& s) -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await NextPhysicsStep();
      s.push_back(e.clock().fixedStepCount());
    }
  }(engine, steps));
  // Six frames are 0.1 s, about five physics steps of 0.02 s, which is enough for three waits.
  for (int i = 0; i < 6; ++i) engine.Step();
  ASSERT_EQ(steps.size(), 3u);
  // Compared with each other and not with fixed numbers, because the step taken in SetUp has
  // already moved the clock. A difference of one shows that no physics step was skipped.
  EXPECT_EQ(steps[1], steps[0] + 1);
  EXPECT_EQ(steps[2], steps[1] + 1);
}

TEST_F(RoutineTest, WaitSecondsFollowsScaledTimeAndRealtimeIgnoresTheScale) {
  bool scaledDone = false, realDone = false;
  owner->StartRoutine([](bool& d) -> Routine { co_await WaitSeconds(0.5f); d = true; }(scaledDone));
  owner->StartRoutine([](bool& d) -> Routine { co_await WaitSecondsRealtime(0.5f); d = true; }(realDone));
  engine.clock().SetTimeScale(0);
  // 31 frames are just over 0.5 s of real time, one frame more than needed, while scaled time
  // stands still.
  for (int i = 0; i < 31; ++i) engine.Step();
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  engine.clock().SetTimeScale(1);
  // 29 frames at normal speed give 0.483 s, still short; the 30th reaches 0.5 s. The frozen frames
  // before must not have counted towards it.
  for (int i = 0; i < 29; ++i) engine.Step();
  EXPECT_FALSE(scaledDone);
  engine.Step();
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  owner->StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
  // One frame is enough for both: the parent goes on in the same frame in which the child ends,
  // without a wait of its own.
  engine.Step();
  EXPECT_EQ(log.back(), "parent-after-child");
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StoppingOrDestroyingTheOwnerUnwindsTheRoutine) {
  auto body = [](std::vector<std::string>& l) -> Routine {
    Guard g{&l};
    // The loop has no exit, so "unwound" can be logged only by the routine being destroyed at its
    // wait.
    for (;;) co_await NextFrame();
  };
  RoutineId id = owner->StartRoutine(body(log));
  owner->StopRoutine(id);
  EXPECT_EQ(log.back(), "unwound");

  owner->StartRoutine(body(log));
  engine.activeScene().Destroy(&owner->gameObject());
  // One from StopRoutine and one from Destroy, which needs no frame to pass first.
  EXPECT_EQ(std::count(log.begin(), log.end(), "unwound"), 2);
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines) {
  owner->StartRoutine([](std::vector<std::string>& l) -> Routine {
    Guard g{&l};
    co_await WaitSeconds(10);
  }(log));
  owner->gameObject().SetActive(false);
  // The wait has ten seconds to go, so the unwinding comes from the deactivation and happens
  // within the call.
  EXPECT_EQ(log.back(), "unwound");
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsOwnRoutine) {
  bool otherRan = false;
  owner->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  // Waits for two frames, so it still has work left after the first routine has thrown in frame
  // one.
  owner->StartRoutine([](bool& r) -> Routine { co_await NextFrame(); co_await NextFrame(); r = true; }(otherRan));
  engine.Step();
  engine.Step();
  EXPECT_TRUE(otherRan);
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
  RoutineId self;
  bool after = false;
  // The id is passed by reference because it is not known yet: StartRoutine returns it after the
  // body has run to its first wait. By the next frame the assignment is done and the routine reads
  // the real id.
  self = owner->StartRoutine([](Owner* o, RoutineId& id, bool& a) -> Routine {
    co_await NextFrame();
    o->StopRoutine(id);
    // Stopping itself does not cut the body off in mid-run; it gets as far as this wait and is not
    // resumed from it.
    co_await NextFrame();
    a = true;
  }(owner, self, after));
  engine.Step();
  engine.Step();
  EXPECT_FALSE(after);
  EXPECT_FALSE(engine.routines().IsRunning(self));
}

}  // namespace
}  // namespace eng
