/*
 * Runs coroutines as tasks that belong to behaviours. Start() takes over the coroutine's frame and
 * runs it to its first wait; awaiting a wait records in the task what it waits for, and the passes
 * after a frame or a physics step resume the tasks that are due. A routine awaited by another runs
 * within the same task, whose leaf handle follows the innermost one. Routines may start and stop
 * others while they run, so `resumeDepth_` puts off the destruction of finished tasks until the
 * outermost resume or pass is over.
 */
#include "engine/routines/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace eng {

/// One started routine: the outermost coroutine frame, the innermost one that
/// is suspended (the leaf), and what the leaf waits for.
struct RoutineTask {
  RoutineId id;
  // Only compared in StopAllOf(); whether the owner still exists is asked of `ownerHandle`.
  const Behaviour* owner = nullptr;
  Handle<Behaviour> ownerHandle;
  Routine::Handle top;
  Routine::Handle leaf;
  RoutineWait wait;
  const Clock* clock = nullptr;
  bool done = false;
  // Keeps Compact() from destroying a frame that is still executing, even when it is cancelled.
  bool running = false;
  bool cancelled = false;
  std::exception_ptr error;
};

// --- Routine ---------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  // The frame held so far is destroyed, and `o` is emptied so that one Routine alone destroys the
  // new one.
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// The child joins the parent's task and becomes its leaf, so a wait inside it suspends the whole
// chain and the scheduler later resumes the child directly.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  h_.promise().continuation = parent;
  h_.promise().task = task;
  if (task) task->leaf = h_;
  return h_;  // start the child now; it resumes the parent when it ends
}

// A child that ends hands the leaf back to its parent and continues it at once. After an error the
// parent is not resumed, so a catch around its co_await does not run: the task is done and control
// returns to Resume().
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && !(p.task && p.task->error)) {
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (task) task->error = std::current_exception();
  // The frame ends at its final suspend point; the error ends the whole task.
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->wait = std::move(wait);
  // Until now `until` held a duration: a wait of 2 seconds begun at time 10 becomes 12.
  if (task->wait.kind == RoutineWait::Kind::Seconds) task->wait.until += task->clock->time();
  if (task->wait.kind == RoutineWait::Kind::RealSeconds) task->wait.until += task->clock->unscaledTime();
  // The passes wait for a count above this stamp, so a wait begun in frame 7 ends in frame 8 at
  // the earliest, even WaitSeconds(0).
  task->wait.stamp = task->wait.kind == RoutineWait::Kind::PhysicsStep ? task->clock->fixedStepCount()
                                                                         : task->clock->frameCount();
}

namespace {
WaitAwaiter MakeWait(RoutineWait::Kind kind, double until = 0, std::function<bool()> predicate = {}) {
  WaitAwaiter w;
  w.wait.kind = kind;
  w.wait.until = until;
  w.wait.predicate = std::move(predicate);
  return w;
}
}  // namespace

WaitAwaiter WaitSeconds(float seconds) { return MakeWait(RoutineWait::Kind::Seconds, seconds); }
WaitAwaiter WaitSecondsRealtime(float seconds) { return MakeWait(RoutineWait::Kind::RealSeconds, seconds); }
WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::Frame); }
WaitAwaiter NextPhysicsStep() { return MakeWait(RoutineWait::Kind::PhysicsStep); }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return MakeWait(RoutineWait::Kind::Until, 0, std::move(predicate));
}

// --- RoutineScheduler ------------------------------------------------------------

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

// Destroying the outermost frame also destroys the Routine objects in it, and through them the
// frames of awaited children.
RoutineScheduler::~RoutineScheduler() {
  for (auto& t : tasks_)
    if (t->top) t->top.destroy();
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = RoutineId{nextId_++};
  task->owner = &owner;
  task->ownerHandle.Reset(&owner);
  task->clock = &clock_;
  // From here the task owns the frame; Compact() or the scheduler's destructor destroys it.
  task->top = routine.release();
  task->leaf = task->top;
  // Must be set before the first resume, since waits and awaited children read the task from the
  // promise.
  task->top.promise().task = task.get();
  RoutineTask& ref = *task;
  // Copied because Resume() may already destroy a task that ran to its end.
  RoutineId id = task->id;
  tasks_.push_back(std::move(task));
  Resume(ref);  // runs to its first wait, as a started routine does
  return id;
}

// At depth 0 the task may be gone when this returns, so a caller that still needs it must hold the
// depth up.
void RoutineScheduler::Resume(RoutineTask& task) {
  if (task.done || task.cancelled) return;
  task.wait = {};
  task.running = true;
  ++resumeDepth_;
  task.leaf.resume();
  --resumeDepth_;
  task.running = false;
  if (task.error) {
    // An exception_ptr can be looked into only by throwing it again.
    try {
      std::rethrow_exception(task.error);
    } catch (const std::exception& e) {
      LogError(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
      LogError("routine stopped by an unknown error");
    }
    task.error = nullptr;
    task.done = true;
  }
  if (resumeDepth_ == 0) Compact();
}

// A routine that stops itself runs on to its next suspension and is destroyed then.
void RoutineScheduler::Stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->cancelled = true;
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Behaviour& owner) {
  bool any = false;
  for (auto& t : tasks_)
    if (t->owner == &owner && !t->done) { t->cancelled = true; any = true; }
  if (any && resumeDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& t : tasks_)
    if (t->id == id) return !t->done && !t->cancelled;
  return false;
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                           [](auto& t) { return !t->done && !t->cancelled; }));
}

void RoutineScheduler::Compact() {
  // Destroying a frame can run destructors that stop other routines, so take
  // the finished tasks out first and destroy them afterwards.
  std::vector<std::unique_ptr<RoutineTask>> finished;
  auto it = std::stable_partition(tasks_.begin(), tasks_.end(), [](auto& t) {
    // A task whose owner is gone counts as finished. The stable partition keeps the rest in the
    // order they were started.
    return !(t->done || t->cancelled || !t->ownerHandle) || t->running;
  });
  for (auto i = it; i != tasks_.end(); ++i) finished.push_back(std::move(*i));
  tasks_.erase(it, tasks_.end());
  // With the depth raised, a Stop() made by a destructor only marks its task, which goes at a
  // later Compact().
  ++resumeDepth_;
  for (auto& t : finished)
    if (t->top) { t->top.destroy(); t->top = nullptr; }
  --resumeDepth_;
}

void RoutineScheduler::ResumeAfterFrame() {
  // Only tasks that exist now; routines started during this pass wait a frame.
  std::vector<RoutineTask*> due;
  double now = clock_.time(), nowReal = clock_.unscaledTime();
  for (auto& t : tasks_) {
    if (t->done || t->cancelled || t->running) continue;
    if (t->wait.kind != RoutineWait::Kind::PhysicsStep && t->wait.stamp >= clock_.frameCount()) continue;
    using K = RoutineWait::Kind;
    switch (t->wait.kind) {
      case K::Frame: case K::None: due.push_back(t.get()); break;
      // The small margin lets a clock summed from fractions end the wait although it falls just
      // short of the target.
      case K::Seconds: if (now >= t->wait.until - 1e-9) due.push_back(t.get()); break;
      case K::RealSeconds: if (nowReal >= t->wait.until - 1e-9) due.push_back(t.get()); break;
      // The predicate is tested in the second loop, because it is caller's code that may start or
      // stop routines and so change `tasks_`.
      case K::Until: due.push_back(t.get()); break;
      case K::PhysicsStep: break;
    }
  }
  // Holds off Compact() in the resumes below, which would leave dangling pointers in `due`.
  ++resumeDepth_;
  for (RoutineTask* t : due) {
    // Checked again, as a routine resumed earlier in this pass may have stopped this one or
    // destroyed its owner.
    if (t->done || t->cancelled || !t->ownerHandle) continue;
    if (t->wait.kind == RoutineWait::Kind::Until) {
      bool ready = false;
      try {
        ready = t->wait.predicate && t->wait.predicate();
      } catch (const std::exception& e) {
        LogError(std::string("routine wait condition failed: ") + e.what());
        t->cancelled = true;
      }
      // A task that is not ready keeps its wait and is asked again next frame; an empty predicate
      // is never ready.
      if (!ready) continue;
    }
    Resume(*t);
  }
  --resumeDepth_;
  // Runs even when nothing was due, which clears out tasks whose owner has gone.
  Compact();
}

// Works like the frame pass but by the step count: a wait begun at step 50 is resumed once the
// count reaches 51, and a routine that waits for another step during the pass is not resumed
// twice.
void RoutineScheduler::ResumeAfterPhysicsStep() {
  std::vector<RoutineTask*> due;
  for (auto& t : tasks_)
    if (!t->done && !t->cancelled && !t->running && t->wait.kind == RoutineWait::Kind::PhysicsStep &&
        t->wait.stamp < clock_.fixedStepCount())
      due.push_back(t.get());
  ++resumeDepth_;
  for (RoutineTask* t : due)
    if (!t->done && !t->cancelled && t->ownerHandle) Resume(*t);
  --resumeDepth_;
  Compact();
}

}  // namespace eng
