// Sequences: the order of appended, joined and inserted tweens, intervals and
// callbacks; loops that restart or play backwards; nesting; a target
// destroyed mid-sequence; complete, kill and changes after the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/engine/tween/tween_test_support.h"

namespace eng {
namespace {

using test::TweenWorld;

// Builds sequences on a fresh TweenWorld, steps the engine a counted number of frames and compares
// object positions and logged callbacks with values worked out by hand. A frame lasts 1/60 s here,
// so 0.5 s is 30 frames, and the frame numbers in the expected logs are timeline seconds times 60.
// EventLog supplies the callbacks that write those logs, and LinearX supplies moves whose position
// is proportional to elapsed time.
constexpr float kTolerance = 1e-4f;

// Records "name@frame" lines.
struct EventLog {
  TweenWorld& w;
  std::vector<std::string> lines{};
  // The callback copies the name but keeps a pointer to this log, so the log must stay in place
  // while frames run. The frame number is read when the callback fires, not when Mark is called.
  std::function<void()> Mark(std::string name) {
    return [this, name] { lines.push_back(name + "@" + std::to_string(w.engine.clock().frameCount())); };
  }
};

// Linear easing makes a position checked mid-move plain arithmetic: half the time is half the
// distance.
Tween LinearX(TweenWorld& w, GameObject* obj, float x, float seconds) {
  return w.tweens().MoveX(obj, x, seconds).SetEase(Ease::Linear);
}

TEST(Tween, SequencePlaysItsPartsInTimeOrder) {
  TweenWorld w;
  EventLog log{w};
  GameObject* obj = w.Object();
  Sequence seq = w.tweens().CreateSequence();
  seq.Append(LinearX(w, obj, 2, 0.5f).OnComplete(log.Mark("move1")))
      .Join(w.tweens().Scale(obj, 2.f, 0.5f).OnComplete(log.Mark("scale")))
      .AppendInterval(0.25f)
      .AppendCallback(log.Mark("callback"))
      .Append(LinearX(w, obj, 4, 0.5f).OnComplete(log.Mark("move2")))
      .Insert(0.1f, w.tweens().DelayedCall(0.1f, log.Mark("inserted")))
      .OnComplete(log.Mark("sequence"));
  // Join shares the first move's 0.5 s, so the sum is 0.5 + 0.25 + 0.5. The inserted call ends at
  // 0.2 s, inside that span, and adds nothing.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

  w.Frames(40);
  EXPECT_NEAR(obj->position().x, 2, kTolerance);  // the interval holds
  w.Frames(20);
  EXPECT_NEAR(obj->position().x, 3, kTolerance);  // the second move started from where the first ended
  w.Frames(30);
  // Ties on one frame are ordered too: move1 was added before scale, and the last part reports
  // before the sequence itself. The inserted call was added last but fires first, at 0.1 + 0.1 s,
  // frame 12.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"inserted@12", "move1@30", "scale@30", "callback@45", "move2@75",
                                                 "sequence@75"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST(Tween, SequenceLoopsRestartOrPlayBackwards) {
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    int frames;
    float x;
    int callbacks;  // the callback at the end of the timeline
    bool active;
  };
  // Two linear moves, 0 -> 1 -> 2, 0.5 s each, then a callback.
  const Case cases[] = {
      {"restart, early in loop 2", 2, LoopType::Restart, 75, 0.5f, 1, true},
      {"restart, at the end", 2, LoopType::Restart, 120, 2.f, 2, false},
      {"yoyo, backwards in loop 2", 2, LoopType::Yoyo, 75, 1.5f, 1, true},
      {"yoyo, back at the start", 2, LoopType::Yoyo, 120, 0.f, 1, false},
      {"yoyo, three loops", 3, LoopType::Yoyo, 180, 2.f, 2, false},
      {"a million loops, ten played", 1'000'000, LoopType::Restart, 615, 0.5f, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TweenWorld w;
    GameObject* obj = w.Object();
    int callbacks = 0;
    Sequence seq = w.tweens().CreateSequence();
    // One pass lasts 1 s, or 60 frames. At frame 75 a restarting sequence is 0.25 s into pass two,
    // x 0.5; a yoyo is at 0.75 s going back, x 1.5.
    seq.Append(LinearX(w, obj, 1, 0.5f)).Append(LinearX(w, obj, 2, 0.5f)).AppendCallback([&] { ++callbacks; });
    seq.SetLoops(c.loops, c.type);
    w.Frames(c.frames);
    EXPECT_NEAR(obj->position().x, c.x, kTolerance);
    // A backward pass does not fire the callback: two yoyo loops give 1 call, three give 2.
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(seq.IsActive(), c.active);
  }
}

TEST(Tween, NestedSequencePlaysInsideItsParent) {
  TweenWorld w;
  EventLog log{w};
  GameObject* obj = w.Object();
  Sequence inner = w.tweens().CreateSequence();
  inner.Append(LinearX(w, obj, 1, 0.25f)).AppendCallback(log.Mark("inner")).Append(LinearX(w, obj, 0, 0.25f));
  inner.SetLoops(2);
  Sequence outer = w.tweens().CreateSequence();
  // The inner sequence takes 2 x 0.5 s with its loops, so it fills 0.5 s to 1.5 s of the outer
  // one. Its callback falls at 0.75 s and 1.25 s, frames 45 and 75.
  outer.AppendInterval(0.5f).Append(inner).AppendCallback(log.Mark("outer"));
  w.Frames(60);
  EXPECT_NEAR(obj->position().x, 0.f, kTolerance);  // the end of inner's first loop
  w.Frames(15);
  EXPECT_NEAR(obj->position().x, 1.f, kTolerance);  // half-way through its second
  w.Frames(30);
  EXPECT_NEAR(obj->position().x, 0.f, kTolerance);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"inner@45", "inner@75", "outer@90"}));
}

TEST(Tween, SequenceDiesQuietlyWithItsTarget) {
  TweenWorld w;
  GameObject* enemy = w.Object("enemy");
  GameObject* other = w.Object("other");
  bool called = false;
  Sequence seq = w.tweens().CreateSequence();
  seq.Append(LinearX(w, enemy, 5, 0.5f))
      .Append(LinearX(w, other, 5, 0.5f))
      .AppendCallback([&] { called = !enemy->name().empty(); })  // would read a freed object
      .SetLoops(-1);
  Sequence second = w.tweens().CreateSequence();
  second.Append(w.tweens().Rotate(other, 90, 1)).Append(w.tweens().Rotate(enemy, 90, 1));

  w.Frames(10);
  w.tweens().KillTweensOf(other);  // kills `second` (its target) and leaves `seq` without `other`'s move
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(seq.IsActive());
  w.Frames(50);
  // The move was due to start at 0.5 s, frame 30, but was killed at frame 10, so it never touched
  // the object.
  EXPECT_EQ(other->position().x, 0);
  EXPECT_TRUE(called);

  // Cleared because the first pass has already set it. The sequence loops forever, so another
  // callback would come up within the next 120 frames if it were still alive.
  called = false;
  w.engine.activeScene().Destroy(enemy);
  w.Frames(120);
  EXPECT_FALSE(called);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(w.tweens().activeCount(), 0u);
}

TEST(Tween, SequenceCompleteFiresWhatIsLeftAndKillFiresNothing) {
  TweenWorld w;
  EventLog log{w};
  GameObject* obj = w.Object();
  Sequence done = w.tweens().CreateSequence();
  done.Append(LinearX(w, obj, 1, 0.5f).OnComplete(log.Mark("a")))
      .AppendCallback(log.Mark("cb"))
      .Append(w.tweens().MoveY(obj, 3, 0.5f).OnComplete(log.Mark("b")))
      .OnComplete(log.Mark("done"));
  w.Frames(10);
  // Only 10 of 60 frames have played; the rest runs inside this call, in timeline order, hence one
  // frame number for the whole log.
  done.Complete();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a@10", "cb@10", "b@10", "done@10"}));
  EXPECT_EQ(obj->position(), (Vec3{1, 3, 0}));

  log.lines.clear();
  Sequence cut = w.tweens().CreateSequence();
  cut.Append(LinearX(w, obj, 0, 0.5f).OnComplete(log.Mark("first")));
  // The lambda refers to the local handle, which must be assigned before this statement and
  // outlive the frames below.
  cut.AppendCallback([&] { cut.Kill(); })  // a sequence killed from its own callback
      .AppendCallback(log.Mark("never"))
      .Append(w.tweens().MoveY(obj, 0, 0.5f).OnComplete(log.Mark("never")))
      .OnComplete(log.Mark("never"));
  w.Frames(60);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"first@40"}));
  EXPECT_EQ(obj->position().y, 3);
}

TEST(Tween, SequenceIsFixedOnceItPlays) {
  TweenWorld w;
  GameObject* obj = w.Object();
  Sequence seq = w.tweens().CreateSequence();
  Tween move = LinearX(w, obj, 1, 0.5f);
  seq.Append(move);
  Sequence other = w.tweens().CreateSequence();
  test::ErrorLog errors;
  other.Append(move);  // already in a sequence
  EXPECT_EQ(errors.lines.size(), 1u);
  w.Frames(1);
  // Both calls are refused, with one error apiece, which brings the count from 1 to 3 and leaves
  // the duration at 0.5 s.
  seq.Append(w.tweens().DelayedCall(0.1f, [] {})).AppendInterval(1);
  EXPECT_EQ(errors.lines.size(), 3u);
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  // Without effect on a tween inside a sequence: 1 + 29 frames still carry the move to its end.
  move.Pause();  // the sequence drives it
  w.Frames(29);
  EXPECT_NEAR(obj->position().x, 1, kTolerance);
}

}  // namespace
}  // namespace eng
