// Single tweens: easing curves, the makers' end values, delay, loops,
// unscaled time, callbacks, a target destroyed mid-tween, kill and complete,
// pause and play, and callbacks that start or kill tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "tests/engine/tween/tween_test_support.h"

namespace eng {
namespace {

using test::Tint;
using test::TweenWorld;

// Drives single tweens through a TweenWorld: a test makes a tween, steps a counted number of
// frames and checks the value, the handle's state and the callbacks. Time advances 1/60 s a frame
// unless the clock's time scale is changed, so a 0.5 s tween ends on its 30th frame. Many tests
// use linear easing so that mid-way values follow from the frame count, while the curves
// themselves are checked against a table of known points. Callbacks capture test locals by
// reference, so those locals have to outlive the frames that run them.
constexpr float kTolerance = 1e-4f;

// Compares one component at a time, so a failure shows which axis is off.
void ExpectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// --- easing ---------------------------------------------------------------------

struct EaseCase {
  Ease ease;
  const char* name;
  // For the InOut curves this is 0.5 whatever the shape, so it cannot tell them apart.
  float atHalf;     // eased progress at t = 0.5
  // Separates curves that agree at the midpoint, such as Linear at 0.25 and InOutQuad at 0.125.
  float atQuarter;  // at t = 0.25
};

// The rows can be checked against one another. An Out curve is its In curve turned round, 1 - In(1
// - t): OutQuad at 0.25 is 1 - 0.75 x 0.75 = 0.4375. For the power curves, InOut at a quarter is
// half of In at a half: InOutCubic has 0.125 / 2 = 0.0625. Back and InOutElastic do not follow
// that second rule. Back and Elastic values may lie below 0 or above 1.
const EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", 0.5f, 0.25f},
    {Ease::InQuad, "InQuad", 0.25f, 0.0625f},
    {Ease::OutQuad, "OutQuad", 0.75f, 0.4375f},
    {Ease::InOutQuad, "InOutQuad", 0.5f, 0.125f},
    {Ease::InCubic, "InCubic", 0.125f, 0.015625f},
    {Ease::OutCubic, "OutCubic", 0.875f, 0.578125f},
    {Ease::InOutCubic, "InOutCubic", 0.5f, 0.0625f},
    {Ease::InQuart, "InQuart", 0.0625f, 0.00390625f},
    {Ease::OutQuart, "OutQuart", 0.9375f, 0.68359375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f, 0.03125f},
    {Ease::InSine, "InSine", 0.29289322f, 0.07612047f},
    {Ease::OutSine, "OutSine", 0.70710678f, 0.38268343f},
    {Ease::InOutSine, "InOutSine", 0.5f, 0.14644661f},
    {Ease::InExpo, "InExpo", 0.03125f, 0.00552427f},
    {Ease::OutExpo, "OutExpo", 0.96875f, 0.82322330f},
    {Ease::InOutExpo, "InOutExpo", 0.5f, 0.015625f},
    {Ease::InCirc, "InCirc", 0.13397460f, 0.03175416f},
    {Ease::OutCirc, "OutCirc", 0.86602540f, 0.66143783f},
    {Ease::InOutCirc, "InOutCirc", 0.5f, 0.0669873f},
    {Ease::InBack, "InBack", -0.0876975f, -0.06413656f},
    {Ease::OutBack, "OutBack", 1.0876975f, 0.81740969f},
    {Ease::InOutBack, "InOutBack", 0.5f, -0.09968184f},
    {Ease::InBounce, "InBounce", 0.234375f, 0.02734375f},
    {Ease::OutBounce, "OutBounce", 0.765625f, 0.47265625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f, 0.1171875f},
    {Ease::InElastic, "InElastic", -0.015625f, -0.00552427f},
    {Ease::OutElastic, "OutElastic", 1.015625f, 0.91161165f},
    {Ease::InOutElastic, "InOutElastic", 0.5f, 0.01196944f},
};

TEST(Tween, EaseCurvesStartAtZeroEndAtOneAndPassTheirMidpoints) {
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly, since a tween must land on its end value without a rounding
    // error. Times outside 0 to 1 give the nearer end, even for curves that overshoot in between.
    EXPECT_EQ(EaseValue(c.ease, 0), 0.f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.f);
    EXPECT_EQ(EaseValue(c.ease, -2), 0.f);
    EXPECT_EQ(EaseValue(c.ease, 3), 1.f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.atQuarter, 1e-5f);
  }
}

TEST(Tween, EasedTweenPassesTheCurveMidpointAndLandsOnItsEnd) {
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(c.name);
    TweenWorld w;
    float value = 10;
    // The getter supplies the start, 10, and the setter receives the eased values on the way to
    // 30.
    w.tweens().Float([&] { return value; }, [&](float v) { value = v; }, 30, 1.f).SetEase(c.ease);
    w.Seconds(0.5f);
    // The overshoot must reach the setter unclamped: InBack gives 10 + 20 x -0.0877, about 8.25,
    // below the start. The tolerance is wider than the table's because the curve's error is
    // multiplied by 20.
    EXPECT_NEAR(value, 10 + 20 * c.atHalf, 1e-3f);
    w.Seconds(0.5f);
    EXPECT_EQ(value, 30.f);
    EXPECT_EQ(w.tweens().activeCount(), 0u);
  }
}

// --- makers ---------------------------------------------------------------------

TEST(Tween, MakersReachTheirEndValues) {
  struct Case {
    const char* what;
    // Takes both possible targets, so that movers and colour tweens fit one table; a row ignores
    // the one it does not need.
    std::function<Tween(TweenSystem&, GameObject*, Tint*)> make;
    std::function<void(GameObject*, Tint*)> check;
  };
  const Case cases[] = {
      {"world move under a moved parent",
       [](TweenSystem& t, GameObject* o, Tint*) { return t.Move(o, {5, -2, 1}, 0.5f); },
       [](GameObject* o, Tint*) {
         ExpectVec(o->position(), {5, -2, 1});
         // The parent sits at (10, 20, 0), so the world target (5, -2, 1) is local (-5, -22, 1). A
         // tween that wrote the target as a local position would fail here.
         ExpectVec(o->localPosition(), {5 - 10, -2 - 20, 1});
       }},
      {"local move", [](TweenSystem& t, GameObject* o, Tint*) { return t.Move(o, {5, -2, 1}, 0.5f, Space::Local); },
       [](GameObject* o, Tint*) { ExpectVec(o->localPosition(), {5, -2, 1}); }},
      {"MoveX keeps y and z", [](TweenSystem& t, GameObject* o, Tint*) { return t.MoveX(o, 4, 0.5f, Space::Local); },
       [](GameObject* o, Tint*) { ExpectVec(o->localPosition(), {4, 2, 3}); }},
      {"MoveY keeps x and z", [](TweenSystem& t, GameObject* o, Tint*) { return t.MoveY(o, 25, 0.5f); },
       [](GameObject* o, Tint*) { ExpectVec(o->position(), {11, 25, 3}); }},
      {"relative move", [](TweenSystem& t, GameObject* o, Tint*) {
         // The amount is added to the start: local (1, 2, 3) plus (1, 1, 0) ends at (2, 3, 3).
         return t.Move(o, {1, 1, 0}, 0.5f, Space::Local).SetRelative();
       },
       [](GameObject* o, Tint*) { ExpectVec(o->localPosition(), {2, 3, 3}); }},
      {"scale", [](TweenSystem& t, GameObject* o, Tint*) { return t.Scale(o, Vec3{-2, 3, 1}, 0.5f); },
       [](GameObject* o, Tint*) { ExpectVec(o->localScale(), {-2, 3, 1}); }},
      {"uniform scale", [](TweenSystem& t, GameObject* o, Tint*) { return t.Scale(o, 0.f, 0.5f); },
       [](GameObject* o, Tint*) { ExpectVec(o->localScale(), {0, 0, 0}); }},
      {"rotate", [](TweenSystem& t, GameObject* o, Tint*) { return t.Rotate(o, 370, 0.5f); },
       [](GameObject* o, Tint*) { EXPECT_FLOAT_EQ(o->localRotation(), 370); }},
      {"fade changes alpha only", [](TweenSystem& t, GameObject*, Tint* tint) { return t.Fade(tint, 0, 0.5f); },
       [](GameObject*, Tint* tint) { EXPECT_EQ(tint->color, (eng::Color{0.2f, 0.4f, 0.6f, 0})); }},
      {"fade an object's colourable", [](TweenSystem& t, GameObject* o, Tint*) { return t.Fade(o, 0.25f, 0.5f); },
       [](GameObject*, Tint* tint) { EXPECT_EQ(tint->color.a, 0.25f); }},
      {"colour", [](TweenSystem& t, GameObject*, Tint* tint) { return t.Color(tint, {1, 0, 0, 0.5f}, 0.5f); },
       [](GameObject*, Tint* tint) { EXPECT_EQ(tint->color, (eng::Color{1, 0, 0, 0.5f})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TweenWorld w;
    GameObject* parent = w.Object("parent");
    parent->SetLocalPosition({10, 20, 0});
    GameObject* obj = w.Object("obj", parent);
    // In world space the object is at (11, 22, 3), which is where the MoveY row gets the x and z
    // it expects to be kept.
    obj->SetLocalPosition({1, 2, 3});
    Tint* tint = obj->AddBehaviour<Tint>();
    bool completed = false;
    Tween t = c.make(w.tweens(), obj, tint).SetEase(Ease::InOutCubic).OnComplete([&] { completed = true; });
    // One frame short of 0.5 s, so a tween that finishes early is caught as well as one that
    // finishes late.
    w.Frames(29);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
    w.Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
    c.check(obj, tint);
  }
}

TEST(Tween, NullTargetsGiveEmptyHandles) {
  TweenWorld w;
  GameObject* bare = w.Object();
  // The second handle is empty because the object has nothing on it to colour. The cast in the
  // third picks the overload that takes a Colorable, as a bare nullptr would not say which is
  // meant.
  Tween none[] = {w.tweens().Move(nullptr, {1, 1, 1}, 1), w.tweens().Fade(bare, 0, 1),
                  w.tweens().Fade(static_cast<Colorable*>(nullptr), 0, 1)};
  for (Tween& t : none) {
    EXPECT_FALSE(t.IsActive());
    // Chained settings and a completing kill must be accepted on an empty handle, so callers need
    // not test for one first.
    t.SetEase(Ease::OutBack).SetLoops(3).Kill(true);
  }
  EXPECT_EQ(w.tweens().activeCount(), 0u);
}

// --- timing ---------------------------------------------------------------------

TEST(Tween, DelayHoldsTheTweenAndTheStartIsReadWhenItEnds) {
  TweenWorld w;
  GameObject* obj = w.Object();
  // The delay covers frames 1 to 30 and the move frames 31 to 60.
  Tween t = w.tweens().MoveX(obj, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  w.Frames(15);
  EXPECT_EQ(obj->position().x, 0);
  obj->SetPosition({4, 0, 0});  // moved by someone else during the delay
  w.Frames(15);
  EXPECT_NEAR(obj->position().x, 4, kTolerance);
  w.Frames(15);
  // Half-way from 4 to 10. A start read when the tween was made, at 0, would give 5 instead.
  EXPECT_NEAR(obj->position().x, 7, kTolerance);
  w.Frames(15);
  EXPECT_EQ(obj->position().x, 10);
  EXPECT_FALSE(t.IsActive());
}

TEST(Tween, LoopsRestartOrYoyo) {
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    int frames;
    float value;
    bool active;
  };
  // A linear 0 -> 1 over 0.5 s.
  const Case cases[] = {
      {"restart, in the second loop", 3, LoopType::Restart, 45, 0.5f, true},
      {"restart, at the end", 3, LoopType::Restart, 90, 1.f, false},
      {"yoyo, coming back", 2, LoopType::Yoyo, 45, 0.5f, true},
      {"yoyo, even count ends at the start", 2, LoopType::Yoyo, 60, 0.f, false},
      {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 90, 1.f, false},
      {"forever, restart", -1, LoopType::Restart, 600 + 15, 0.5f, true},
      {"forever, yoyo on a backward pass", -1, LoopType::Yoyo, 570 + 6, 0.8f, true},
      {"zero count plays once", 0, LoopType::Restart, 30, 1.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TweenWorld w;
    float value = 0;
    int completions = 0;
    Tween t = w.tweens()
                  .Float([&] { return value; }, [&](float v) { value = v; }, 1, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&] { ++completions; });
    // A loop is 30 frames. The last endless case is 570 + 6 frames: 19 whole loops, then 0.2 of
    // the way into the 20th, which runs backwards, so 1 - 0.2 = 0.8.
    w.Frames(c.frames);
    // The start is read once and not again for each loop. Otherwise a restarted loop would begin
    // at the 1 just reached, and frame 45 would show 1 rather than 0.5.
    EXPECT_NEAR(value, c.value, 1e-4f);
    EXPECT_EQ(t.IsActive(), c.active);
    // Completion belongs to the whole tween: three loops still report once, and an endless tween
    // does not report while it runs.
    EXPECT_EQ(completions, c.active ? 0 : 1);
  }
}

TEST(Tween, UnscaledTweensMoveWhileTheTimeScaleIsZero) {
  TweenWorld w;
  GameObject* dialog = w.Object("dialog");
  GameObject* world = w.Object("world");
  // With a scale of 0 scaled time stands still, and only the tweens marked unscaled can progress.
  w.engine.clock().SetTimeScale(0);
  w.tweens().Scale(dialog, 2.f, 0.5f).SetUnscaled();
  w.tweens().Scale(world, 2.f, 0.5f);
  bool called = false;
  w.tweens().DelayedCall(0.25f, [&] { called = true; }).SetUnscaled();
  w.Frames(30);
  EXPECT_EQ(dialog->localScale().x, 2);
  EXPECT_EQ(world->localScale().x, 1);
  EXPECT_TRUE(called);
  w.engine.clock().SetTimeScale(2);
  // At twice the speed 15 frames are 0.5 s of scaled time, the whole length of the tween that was
  // held until now.
  w.Frames(15);
  EXPECT_EQ(world->localScale().x, 2);
}

TEST(Tween, OnUpdateRunsEveryFrameAndOnCompleteOnceAfterIt) {
  TweenWorld w;
  std::vector<std::string> log;
  float value = 0;
  w.tweens()
      .Float([&] { return value; }, [&](float v) { value = v; }, 1, 0.5f)
      .OnUpdate([&] { log.push_back("update"); })
      .OnComplete([&] { log.push_back("complete " + std::to_string(value)); });
  w.Frames(40);
  // Thirty updates and one completion; the ten frames after the end add nothing.
  ASSERT_EQ(log.size(), 31u);
  EXPECT_EQ(log[29], "update");
  // The final value is already written when the completion runs, so the callback can rely on it.
  EXPECT_EQ(log[30], "complete 1.000000");
}

// --- targets, kill, pause -----------------------------------------------------------

TEST(Tween, TweenDiesQuietlyWithItsTarget) {
  TweenWorld w;
  GameObject* mover = w.Object("mover");
  GameObject* faded = w.Object("faded");
  Tint* tint = faded->AddBehaviour<Tint>();
  int callbacks = 0;
  Tween move = w.tweens().MoveX(mover, 10, 1).OnComplete([&] { ++callbacks; });
  Tween fade = w.tweens().Fade(tint, 0, 1).OnUpdate([&] { ++callbacks; }).SetLoops(-1);
  w.Frames(10);
  // The fade's update callback has been counting for ten frames; from here on the count must stay
  // at zero.
  callbacks = 0;
  w.engine.activeScene().Destroy(mover);  // outside a frame: at once
  w.engine.activeScene().Destroy(faded);
  // Runs past the one-second mark, where the move would have completed had its target lived.
  w.Frames(70);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(w.tweens().activeCount(), 0u);
  move.Kill(true);  // harmless on a dead tween
}

TEST(Tween, TweenOfAnObjectDestroyedDuringAFrameStopsAfterIt) {
  struct Destroyer : Behaviour {
    int framesLeft = 10;
    void Update() override {
      // Destroys its own object in the middle of a frame, with the tween still having 20 of its 30
      // frames to go.
      if (--framesLeft == 0) gameObject().scene()->Destroy(&gameObject());
    }
  };
  TweenWorld w;
  GameObject* obj = w.Object();
  obj->AddBehaviour<Destroyer>();
  bool completed = false;
  Tween t = w.tweens().Scale(obj, 3.f, 0.5f).OnComplete([&] { completed = true; });
  // Ten frames beyond the tween's natural end, so a late completion would be seen.
  w.Frames(40);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.IsActive());
}

TEST(Tween, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  TweenWorld w;
  GameObject* a = w.Object("a");
  GameObject* b = w.Object("b");
  GameObject* c = w.Object("c");
  int completions = 0;
  auto count = [&] { ++completions; };
  Tween ended = w.tweens().MoveX(a, 10, 1).SetEase(Ease::Linear).OnComplete(count);
  // The 5 s delay is far from over when this one is killed, so it covers completing a tween that
  // has not begun to move.
  Tween completed = w.tweens().MoveX(b, 10, 1).SetDelay(5).OnComplete(count);
  Tween forever = w.tweens().MoveX(c, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(count);
  w.Frames(90);  // forever is half-way back on its second loop
  ended.Kill();  // already over: nothing happens
  EXPECT_NEAR(a->position().x, 10, kTolerance);
  EXPECT_EQ(completions, 1);

  // The argument true means jump to the end and report: b lands on 10 although its delay never
  // ended, and the count goes from 1 to 2.
  completed.Kill(true);
  EXPECT_EQ(b->position().x, 10);
  forever.Complete();
  EXPECT_EQ(c->position().x, 0);  // the end of a backward loop
  EXPECT_EQ(completions, 3);
  // Repeating the kill on a finished tween must not report its completion a second time.
  completed.Kill(true);
  EXPECT_EQ(completions, 3);

  // Runs from 10 to 0, so 30 of 60 frames leave it at 5; a plain kill keeps it there and reports
  // nothing.
  Tween stopped = w.tweens().MoveX(a, 0, 1).SetEase(Ease::Linear).OnComplete(count);
  w.Frames(30);
  stopped.Kill();
  w.Frames(60);
  EXPECT_NEAR(a->position().x, 5, kTolerance);
  EXPECT_EQ(completions, 3);
}

TEST(Tween, HandlesStaySafeAfterTheEngineIsGone) {
  // Declared outside the block so that the handle outlives the engine and the tween system it came
  // from.
  Tween t;
  {
    TweenWorld w;
    t = w.tweens().Move(w.Object(), {1, 1, 0}, 1);
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  // Calls through the leftover handle have to do nothing rather than reach into the destroyed
  // system.
  t.Kill(true);
  t.Pause();
}

TEST(Tween, PauseAndPlayByHandleAndByObject) {
  TweenWorld w;
  GameObject* enemy = w.Object("enemy");
  GameObject* other = w.Object("other");
  Tween walk = w.tweens().MoveX(enemy, 10, 1).SetEase(Ease::Linear);
  Tween bob = w.tweens().MoveY(enemy, 10, 1).SetEase(Ease::Linear);
  Tween spin = w.tweens().Rotate(other, 90, 1).SetEase(Ease::Linear);
  w.Frames(15);
  w.tweens().PauseTweensOf(enemy);
  EXPECT_FALSE(walk.IsPlaying());
  EXPECT_TRUE(walk.IsActive());
  spin.Pause();
  // Time passes for the paused tweens without being made up later: they hold at a quarter, 2.5 and
  // 22.5 degrees, and reach only a half after 15 more frames.
  w.Frames(30);
  EXPECT_NEAR(enemy->position().x, 2.5f, kTolerance);
  EXPECT_NEAR(other->localRotation(), 22.5f, kTolerance);
  w.tweens().PlayTweensOf(enemy);
  spin.Play();
  w.Frames(15);
  EXPECT_NEAR(enemy->position().x, 5, kTolerance);
  EXPECT_NEAR(enemy->position().y, 5, kTolerance);
  EXPECT_NEAR(other->localRotation(), 45, kTolerance);

  // Returns how many tweens it killed: the walk and the bob, but not the spin, whose target is the
  // other object.
  EXPECT_EQ(w.tweens().KillTweensOf(enemy), 2);
  EXPECT_FALSE(bob.IsActive());
  EXPECT_TRUE(spin.IsPlaying());
}

TEST(Tween, CallbacksMayStartKillAndCompleteTweens) {
  TweenWorld w;
  GameObject* obj = w.Object();
  std::vector<std::string> log;
  Tween victim = w.tweens().MoveY(obj, 9, 2).OnComplete([&] { log.push_back("victim"); });
  Tween other = w.tweens().Rotate(obj, 90, 2).OnComplete([&] { log.push_back("other"); });
  w.tweens().MoveX(obj, 1, 0.5f).OnComplete([&] {
    log.push_back("first");
    // Kills and completes tweens, and starts a new one, while the system is still working through
    // this frame. The kill logs nothing; the completion logs "other" at once, inside this
    // callback.
    victim.Kill();
    other.Complete();
    w.tweens().MoveX(obj, 3, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("chained"); });
  });
  Tween self = w.tweens().Scale(obj, 2.f, 1);
  // Attached in a separate statement because the callback uses the handle, which must already hold
  // the tween when the callback first runs.
  self.OnUpdate([&] {
    if (self.Elapsed() > 0.25f) self.Complete();  // completing itself from its own callback
  }).OnComplete([&] { log.push_back("self"); });

  w.Frames(30);
  // The self-completing tween comes first, since it passes 0.25 s about half-way to the 0.5 s at
  // which the first move ends.
  EXPECT_EQ(log, (std::vector<std::string>{"self", "first", "other"}));
  EXPECT_EQ(obj->localScale().x, 2);
  EXPECT_EQ(obj->localRotation(), 90);
  w.Frames(15);
  // The chained move starts at 1 and goes to 3, so 15 of its 30 frames put it at 2. Had the frame
  // that made it counted, it would be further on.
  EXPECT_NEAR(obj->position().x, 2, kTolerance);  // the chained tween started the frame after
  w.Frames(30);
  EXPECT_EQ(log.back(), "chained");
  EXPECT_EQ(w.tweens().activeCount(), 0u);

  // On its 60th frame this completion ends the tweens that remain. The 5 s move is then only a
  // fifth through, so its log line and y of 0 can only come from being completed early.
  w.tweens().MoveX(obj, 0, 1).OnComplete([&] { w.tweens().KillAll(true); });
  w.tweens().MoveY(obj, 0, 5).OnComplete([&] { log.push_back("completed by KillAll"); });
  w.Frames(60);
  EXPECT_EQ(log.back(), "completed by KillAll");
  EXPECT_EQ(obj->position().y, 0);
}

}  // namespace
}  // namespace eng
