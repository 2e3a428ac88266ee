/*
 * Builds the services, holds the active and persistent scenes, and drives them one frame at a
 * time. Step turns elapsed time into a scaled frame time plus whole fixed steps; the remainder
 * stays in accumulator_ and is used to blend drawing. Scene changes asked for through LoadScene
 * during a frame wait in pendingScene_ until inFrame_ is cleared, so running behaviours keep their
 * scene; outside a frame they happen at once. ResetScene replaces the scene immediately in either
 * case.
 */
#include "engine/core/engine.h"

#include <chrono>

#include "engine/audio/audio.h"
#include "engine/core/behaviour_runner.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/core/type_registry.h"
#include "engine/debug/debug_overlay.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_system.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
uint64_t g_lastSerial = 0;
constexpr float kHeadlessFrame = 1.f / 60.f;
constexpr float kMaxFrame = 0.1f;  // a long stall is not simulated as one huge step
constexpr int kMaxStepsPerFrame = 8;

uint64_t MonotonicNs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

Engine* Engine::Current() { return g_current; }

Engine::Engine(EngineConfig config) : config_(std::move(config)), serial_(++g_lastSerial), random_(config_.seed) {
  // Current() already returns this engine while the services below are being constructed.
  g_current = this;
  clock_.Reset(config_.headless, config_.wallStartMs >= 0 ? config_.wallStartMs : RealWallMs());
  types_ = std::make_unique<TypeRegistry>();
  RegisterEngineBehaviours(*types_);
  templates_ = std::make_unique<TemplateLoader>(config_.dataDir, *types_);
  runner_ = std::make_unique<BehaviourRunner>();
  routines_ = std::make_unique<RoutineScheduler>(clock_);
  tweens_ = std::make_unique<TweenSystem>(*this);
  physics_ = std::make_unique<PhysicsWorld>(*this);
  debugOverlay_ = std::make_unique<DebugOverlay>(*this);
  debugOverlay_->SetEnabled(config_.debugOverlay);
  prefs_ = OpenPrefs(config_);
  audio_ = CreateAudio(config_);
  render_ = std::make_unique<RenderSystem>(*this, config_);
  input_ = std::make_unique<Input>(*this, config_);
  ui_ = std::make_unique<UiSystem>(*this);
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  active_ = std::make_unique<Scene>(*this, "Empty");
}

Engine::~Engine() {
  // Scenes go first: their behaviours unregister from the services below.
  active_.reset();
  persistent_.reset();
  ui_.reset();
  input_.reset();
  render_.reset();
  audio_.reset();
  physics_.reset();
  tweens_.reset();
  routines_.reset();
  runner_.reset();
  prefs_.reset();
  debugOverlay_.reset();
  // An older engine destroyed after a newer one was made must not clear the newer one's entry.
  if (g_current == this) g_current = nullptr;
}

void Engine::LoadScene(const std::string& name) {
  // A second request in the same frame overwrites the first.
  pendingScene_ = name;
  if (!inFrame_) ApplyPendingScene();
}

Scene& Engine::ResetScene(const std::string& name) {
  // Destroying the old scene first means its teardown finishes before the new one exists.
  active_.reset();
  active_ = std::make_unique<Scene>(*this, name);
  return *active_;
}

void Engine::ApplyPendingScene() {
  if (pendingScene_.empty()) return;
  std::string name;
  // Emptied before loading, so a load that throws is not tried again on the next frame.
  name.swap(pendingScene_);
  uint64_t t0 = MonotonicNs();
  Scene& scene = ResetScene(name);
  templates_->LoadScene(scene, name);  // a DataError propagates to the caller of Step
  LogInfo("Engine: scene " + name + " built in " + std::to_string((MonotonicNs() - t0) / 1000000) + " ms");
  if (sceneLoaded_) sceneLoaded_(scene);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->parent()) obj = obj->parent();
  // obj is the root by now: asking for a child moves its whole tree, and a tree that is already
  // persistent is left alone.
  if (obj->scene() == persistent_.get()) return;
  persistent_->AdoptRoot(obj);
}

GameObject* Engine::Find(const std::string& name) {
  if (GameObject* o = active_->Find(name)) return o;
  return persistent_->Find(name);
}

GameObject* Engine::FindWithTag(const std::string& tag) {
  if (GameObject* o = active_->FindWithTag(tag)) return o;
  return persistent_->FindWithTag(tag);
}

bool Engine::Step() {
  if (quit_) return false;
  inFrame_ = true;

  float dt = config_.headlessFrameSeconds > 0 ? config_.headlessFrameSeconds : kHeadlessFrame;
  if (!config_.headless) {
    uint64_t now = MonotonicNs();
    // The first frame has no earlier reading to subtract, so it takes 1/60 s.
    dt = lastRealNs_ ? static_cast<float>((now - lastRealNs_) / 1e9) : kHeadlessFrame;
    lastRealNs_ = now;
    if (dt > kMaxFrame) dt = kMaxFrame;
  }

  // The overlay's phase costs; no clock is read while it is off.
  const uint64_t frameStart = debugOverlay_->enabled() ? MonotonicNs() : 0;
  input_->BeginFrame();
  // The current frame still runs to its end; Step then returns false.
  if (input_->quitRequested()) quit_ = true;
  if (input_->Pressed(Key::Debug)) debugOverlay_->Toggle();
  const bool timed = debugOverlay_->enabled();
  clock_.BeginFrame(dt);
  runner_->StartPending();

  const uint64_t physicsStart = timed ? MonotonicNs() : 0;
  accumulator_ += clock_.deltaTime();
  int steps = 0;
  // A scaled 0.05 s frame from an empty accumulator runs two steps and leaves 0.01 s. The small
  // tolerance keeps rounding from delaying a step that is due.
  while (accumulator_ + 1e-7 >= Clock::kFixedDelta && steps < kMaxStepsPerFrame) {
    accumulator_ -= Clock::kFixedDelta;
    ++steps;
    clock_.BeginFixedStep();
    render_->BeforePhysicsStep();
    runner_->FixedUpdate();
    physics_->Step();
    routines_->ResumeAfterPhysicsStep();
    render_->AfterPhysicsStep();
    clock_.EndFixedStep();
    // Behaviours enabled during this step get Start before the next step or Update ticks them.
    runner_->StartPending();
  }
  // At time scale 2 a 0.1 s frame asks for ten steps; eight run and the other 0.04 s is dropped,
  // so a backlog can't grow from frame to frame.
  if (steps == kMaxStepsPerFrame) accumulator_ = 0;
  const uint64_t physicsEnd = timed ? MonotonicNs() : 0;

  runner_->Update();
  routines_->ResumeAfterFrame();
  tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
  runner_->LateUpdate();
  ui_->Update();
  if (timed) {
    // Switched on by this frame's input: its update time starts after the input.
    const uint64_t start = frameStart ? frameStart : physicsStart;
    FrameCost cost;
    cost.updateMs = static_cast<double>((physicsStart - start) + (MonotonicNs() - physicsEnd)) / 1e6;
    cost.physicsMs = static_cast<double>(physicsEnd - physicsStart) / 1e6;
    cost.renderMs = render_->lastDrawMs();  // the previous frame's: this one is drawn next, with the overlay
    debugOverlay_->RecordFrameCost(cost);
  }
  // With 0.01 s left over the blend factor is 0.5.
  render_->BlendSteps(static_cast<float>(accumulator_ / Clock::kFixedDelta));
  render_->RenderFrame();

  persistent_->FlushDestroyed();
  active_->FlushDestroyed();
  prefs_->RetryPendingChanges();  // changes a busy or failing file could not take yet
  inFrame_ = false;
  ApplyPendingScene();
  return !quit_;
}

void Engine::Run(uint64_t maxFrames) {
  uint64_t frames = 0;
  while (!quit_) {
    if (!Step()) break;
    // Zero short-circuits the test, so no frame is counted and the loop runs until a quit.
    if (maxFrames && ++frames >= maxFrames) break;
  }
}

}  // namespace eng
