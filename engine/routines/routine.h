// Timed routines as C++20 coroutines. A routine is a function returning
// eng::Routine that awaits time:
//
//   eng::Routine Blink() {
//     co_await eng::WaitSeconds(0.5f);      // scaled game time
//     co_await eng::NextFrame();            // resumes after the next frame tick
//     co_await eng::NextPhysicsStep();      // resumes after the next physics step
//     co_await OtherRoutine();              // runs another routine to its end
//   }
//   StartRoutine(Blink());                  // from a Behaviour
//
// A routine belongs to the behaviour that started it: destroying the
// behaviour, or deactivating its object, stops it (its frame is destroyed,
// running local destructors). An exception escaping a routine is logged and
// ends that routine only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

class Behaviour;
class Clock;
struct RoutineTask;

struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, RealSeconds, Frame, PhysicsStep, Until } kind = Kind::None;
  double until = 0;    // for Seconds (scaled time) and RealSeconds (unscaled)
  uint64_t stamp = 0;  // frame or physics step at suspension: resume strictly later
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Handle continuation;          // the routine awaiting this one, if any
    RoutineTask* task = nullptr;  // the top-level task this frame runs in
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();
  Routine(const Routine&) = delete;

  Handle release() { Handle h = h_; h_ = nullptr; return h; }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it inside the caller's task until it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

/// Base of the simple waits: records what the task waits for.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time (resumes after a frame tick).
WaitAwaiter WaitSeconds(float seconds);
/// Waits `seconds` of unscaled time (pauses by time scale do not hold it).
WaitAwaiter WaitSecondsRealtime(float seconds);
/// Resumes after the next frame tick.
WaitAwaiter NextFrame();
/// Resumes after the next physics step and its trigger contacts.
WaitAwaiter NextPhysicsStep();
/// Resumes after the first frame tick on which `predicate` is true.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

/// Runs every routine of the engine. One per engine.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();

  RoutineId Start(Behaviour& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Behaviour& owner);
  bool IsRunning(RoutineId id) const;
  size_t runningCount() const;

  /// After the frame tick: resumes frame, seconds and until waits that are due.
  void ResumeAfterFrame();
  /// After a physics step and its contacts: resumes physics-step waits.
  void ResumeAfterPhysicsStep();

  const Clock& clock() const { return clock_; }

 private:
  void Resume(RoutineTask& task);
  void Compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace eng
