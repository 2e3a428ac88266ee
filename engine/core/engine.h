// Engine: owns the clock, the scenes and every platform service, and runs the
// main loop in a fixed order each frame:
//   input -> Start of new behaviours -> fixed steps (FixedUpdate, physics,
//   trigger contacts, physics-step routines) while the accumulator allows ->
//   Update -> frame routines -> tweens -> LateUpdate -> UI -> render ->
//   deferred destruction -> retry of waiting preference writes -> pending
//   scene change.
// The Debug key switches the debug overlay; while it is on, each frame's
// phases are timed for it.
// Objects moved in physics steps are drawn between their last two steps, by
// how far the accumulator has come towards the next (StepInterpolation).
// Headless runs use a fixed frame time (1/60 s unless configured), so a
// replay repeats exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace eng {

class Scene;
class GameObject;
class TypeRegistry;
class TemplateLoader;
class BehaviourRunner;
class RoutineScheduler;
class TweenSystem;
class PhysicsWorld;
class RenderSystem;
class Input;
class UiSystem;
class Audio;
class Prefs;
class DebugOverlay;

struct EngineConfig {
  std::string title = "Game";
  /// No window: rendering goes to an offscreen surface (for screenshots) or
  /// nowhere when `render` is false.
  bool headless = false;
  /// False selects the null renderer (benchmarks, fast tests).
  bool render = true;
  int width = 1280, height = 720;  ///< window or offscreen size in pixels
  std::string dataDir = "data";
  /// Preferences file; "" picks the user's data folder, ":memory:" an in-memory store.
  std::string prefsPath = ":memory:";
  std::string appFolderName = "game";  ///< folder name under $XDG_DATA_HOME
  uint64_t seed = 1;
  /// Wall clock origin in UTC ms for headless runs; < 0 takes the real time at start.
  int64_t wallStartMs = -1;
  bool audio = true;  ///< false forces the null audio backend
  /// Starts with the debug overlay on (the Debug key switches it).
  bool debugOverlay = false;
  /// Frame time of headless runs, seconds: 1/60 unless a run simulates a
  /// faster screen (120 or 144 Hz).
  float headlessFrameSeconds = 1.f / 60;
  /// SDL renderer of the window: "" chooses (the software renderer where
  /// OpenGL is only a software rasteriser), else an SDL render driver name
  /// ("software", "opengl", "opengles2", ...).
  std::string renderer;
  /// Folder rasters are kept in between runs; "" keeps none.
  std::string rasterCacheDir;
  uint64_t rasterCacheLimitMb = 256;  ///< the most that folder holds, MB
  /// Texture memory the sprite cache keeps past use, MB; 0 sizes it to the
  /// screen (kSpriteMemoryScreens full screens of pixels).
  uint64_t spriteMemoryMb = 0;
  unsigned rasterThreads = 0;  ///< raster workers; 0: one fewer than the cores (1 to 8)
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  TypeRegistry& types() { return *types_; }
  TemplateLoader& templates() { return *templates_; }
  BehaviourRunner& runner() { return *runner_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenSystem& tweens() { return *tweens_; }
  PhysicsWorld& physics() { return *physics_; }
  RenderSystem& render() { return *render_; }
  Input& input() { return *input_; }
  UiSystem& ui() { return *ui_; }
  Audio& audio() { return *audio_; }
  Prefs& prefs() { return *prefs_; }
  DebugOverlay& debugOverlay() { return *debugOverlay_; }

  /// The scene being played; never null once the engine is constructed.
  Scene& activeScene() { return *active_; }
  /// Objects that survive scene changes live here.
  Scene& persistentScene() { return *persistent_; }
  /// Loads a scene file at the end of the current frame (or now, when no frame
  /// is running). The old active scene is destroyed first.
  void LoadScene(const std::string& name);
  /// Replaces the active scene with an empty one named `name` now.
  Scene& ResetScene(const std::string& name);
  /// Called after each scene load with the new scene.
  void SetSceneLoadedHandler(std::function<void(Scene&)> handler) { sceneLoaded_ = std::move(handler); }
  /// Moves a root object into the persistent scene.
  void DontDestroyOnLoad(GameObject* obj);
  /// Finds an object by name or tag in the active scene, then the persistent one.
  GameObject* Find(const std::string& name);
  GameObject* FindWithTag(const std::string& tag);

  /// Runs one frame. Returns false once a quit was requested.
  bool Step();
  /// Runs frames until quit, or `maxFrames` frames when > 0.
  void Run(uint64_t maxFrames = 0);
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  bool inFrame() const { return inFrame_; }

  /// The engine the static services of the game reach (singletons, the touch
  /// position helper). Set by the most recently constructed Engine.
  static Engine* Current();
  /// A number unique to this engine within the process (1, 2, ...). Type-level
  /// game state that belongs to one run (singletons) compares it to notice a
  /// new engine, as tests and tools make several in one process.
  uint64_t serial() const { return serial_; }

 private:
  void ApplyPendingScene();

  EngineConfig config_;
  uint64_t serial_;
  Clock clock_;
  Random random_;
  std::unique_ptr<TypeRegistry> types_;
  std::unique_ptr<TemplateLoader> templates_;
  std::unique_ptr<BehaviourRunner> runner_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<DebugOverlay> debugOverlay_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::string pendingScene_;
  std::function<void(Scene&)> sceneLoaded_;
  double accumulator_ = 0;
  uint64_t lastRealNs_ = 0;
  bool quit_ = false;
  bool inFrame_ = false;
};

}  // namespace eng
