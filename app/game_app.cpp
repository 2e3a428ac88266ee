#include "app/game_app.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_system.h"
#include "engine/input/input.h"
#include "engine/input/replay_reader.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "app/engine_settings.h"
#include "app/frame_timing.h"
#include "app/level_render.h"
#include "app/run_report.h"
#include "app/run_trace.h"
#include "app/outside_services.h"
#include "app/startup.h"
#include "foundation/constant.h"
#include "audio/sound_manager.h"
#include "content/content_update.h"
#include "content/net/http_client.h"
#include "content/remote_app_config.h"
#include "game/level_template_source.h"
#include "services/analytics/remote_service_manager.h"
#include "game/debug_overlay_lines.h"
#include "game/game_scene.h"
#include "game/game_audio.h"
#include "foundation/constant.h"
#include "game/scene_links.h"
#include "game/autopilot/autopilot.h"
#include "progress/game_manager.h"
#include "level/object_pool.h"
#include "level/register_types.h"
#include "enemies/register_types.h"
#include "game/camera/register_types.h"
#include "game/controls/register_types.h"
#include "game/register_types.h"
#include "audio/register_types.h"
#include "ui/register_types.h"
#include "scenes/desktop/desktop_window.h"
#include "scenes/my_scene_manager.h"
#include "scenes/register_types.h"

namespace app {

void RegisterSandboxTypes(eng::TypeRegistry& registry);

void RegisterGameTypes(eng::TypeRegistry& registry) {
  RegisterSandboxTypes(registry);
  RegisterLevelTypes(registry);
  RegisterEnemyTypes(registry);
  RegisterGameSessionTypes(registry);
  RegisterCameraTypes(registry);
  RegisterControlsTypes(registry);
  RegisterAudioGameTypes(registry);
  RegisterUiTypes(registry);
  RegisterSceneTypes(registry);
}

std::optional<ESound> SoundFromName(const std::string& name) {
  for (int id = 1; id < kESoundCount; ++id)
    if (ESoundName(static_cast<ESound>(id)) == name) return static_cast<ESound>(id);
  // Level records name their music by number ("MUSIC_28").
  constexpr std::string_view kMusicPrefix = "MUSIC_";
  if (name.rfind(kMusicPrefix, 0) == 0) {
    int id = 0;
    const char* first = name.data() + kMusicPrefix.size();
    auto [p, ec] = std::from_chars(first, name.data() + name.size(), id);
    if (ec == std::errc() && p == name.data() + name.size() && id > 0 && id < kESoundCount) return static_cast<ESound>(id);
  }
  return std::nullopt;
}

void RouteGameAudio() {
  GameAudioSink sink;
  sink.playSound = [](const std::string& name) {
    if (auto id = SoundFromName(name)) SoundManager::PlaySound(*id);
    else eng::LogError("GameAudio: no sound named " + name);
  };
  sink.playMusic = [](const std::string& name) {
    if (auto id = SoundFromName(name)) SoundManager::PlayMusic(*id);
    else eng::LogError("GameAudio: no music named " + name);
  };
  sink.stopMusic = [] { SoundManager::StopMusic(); };
  SetGameAudioSink(std::move(sink));
}

std::string FindDataDir(const std::string& given, const char* argv0) {
  namespace fs = std::filesystem;
  if (!given.empty()) return given;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
  for (const fs::path& candidate : {fs::path("data"), exe / "data", exe / "../data", exe / "../../data"})
    if (fs::is_directory(candidate / "scenes", ec)) return candidate.lexically_normal().string();
  return "data";
}

namespace {

// Headless runs always end: after --frames, when the replay runs out, when an
// autopilot or replayed attempt is decided, or after a default span so a run
// without any of these still finishes.
constexpr uint64_t kDefaultHeadlessFrames = 600;
/// An autopilot run without --frames stops after this many frames at most
/// (longer than any level timer, which decides the attempt first).
constexpr uint64_t kMaxAutoplayFrames = 60 * 60 * 10;

/// Runs the main loop; returns the number of frames stepped.
uint64_t RunFrames(eng::Engine& engine, const Options& o, SessionWatch& watch, RunTrace* trace, FrameTiming& timing) {
  const bool replaying = !o.input.empty();
  const bool endOnResult = o.headless && (replaying || o.autoplay);
  uint64_t limit = o.frames;
  if (limit == 0 && o.headless && o.autoplay) limit = kMaxAutoplayFrames;
  if (limit == 0 && o.headless && !replaying) {
    limit = kDefaultHeadlessFrames;
    eng::LogWarning("Headless run without --frames: stopping after " + std::to_string(limit) + " frames.");
  }
  uint64_t n = 0;
  while (limit == 0 || n < limit) {
    const MySceneManager* scenes = MySceneManager::Instance();
    const bool inGame = scenes && scenes->currentScene == EScene::GAME;
    if (!engine.Step()) break;
    ++n;
    watch.Poll();
    if (trace) trace->AfterFrame(engine, n);
    const GameScene* game = watch.game() ? watch.game() : GameManager::game;
    scenes = MySceneManager::Instance();
    timing.FrameDone(game && game->obLevel, !inGame && scenes && scenes->currentScene == EScene::GAME);
    if (endOnResult && watch.decided()) break;
    if (replaying && engine.input().replayFinished() && o.frames == 0) break;
  }
  return n;
}

/// Refuses a replay recorded on another level than the one asked for; a
/// replay that names its level opens that level when none was asked for.
void CheckReplayLevel(const eng::Replay& replay, Options& o) {
  const std::optional<std::string> recorded = replay.Meta("level");
  if (!recorded) return;
  if (o.level == 0) {
    int n = 0;
    auto [p, ec] = std::from_chars(recorded->data(), recorded->data() + recorded->size(), n);
    if (ec != std::errc() || n <= 0) throw eng::DataError(replay.file, "line 1", "level=" + *recorded + " is not a level number");
    o.level = n;
    o.scene = "Game";
  } else if (*recorded != std::to_string(o.level)) {
    throw eng::DataError(replay.file, "line 1",
                         "the replay was recorded on level " + *recorded + ", not level " + std::to_string(o.level));
  }
}

/// A run that names no scene opens the one its replay was recorded in, the
/// level when one is named, else the splash, which leads on to the home scene.
void ChooseFirstScene(const eng::Replay* replay, Options& o) {
  if (!o.scene.empty()) return;
  if (replay)
    if (std::optional<std::string> recorded = replay->Meta("scene")) {
      o.scene = *recorded;
      return;
    }
  o.scene = MySceneManager::SceneFile(o.level > 0 ? EScene::GAME : EScene::SPLASH);
}

/// Opens the first scene. The game's own scenes go through the scene manager,
/// so that back navigation knows them (a level opened directly goes back to
/// the map); the developer's scenes (the sandbox, previews) are loaded as
/// they are, after the start-up that no scene controller of theirs runs. A
/// name that is neither gets one error line and the home scene.
void OpenFirstScene(eng::Engine& engine, Options& o) {
  std::optional<EScene> scene = MySceneManager::SceneOf(o.scene);
  if (!scene && !std::filesystem::is_regular_file(engine.templates().SceneFile(o.scene))) {
    eng::LogError("game: there is no scene \"" + o.scene + "\"; opening the home scene");
    scene = EScene::HOME;
  }
  if (!scene) {
    MyBaseScene::InitGame();
    engine.LoadScene(o.scene);
    return;
  }
  o.scene = MySceneManager::SceneFile(*scene);
  MySceneManager* scenes = MySceneManager::Instance();
  if (*scene == EScene::GAME) scenes->Record(EScene::NON, EScene::SELECT_LEVEL);
  scenes->ChangeScene(*scene, true);
}

/// "1 to 5": the levels this build ships.
std::string ShippedLevels(eng::Engine& engine) {
  int last = 0;
  for (int n = 1; n <= Constant::MAX_LEVEL; ++n)
    if (SceneLinks::LevelShips(engine, n)) last = n;
  return last > 0 ? "1 to " + std::to_string(last) : "none";
}


// What the splash will do once it exists: the two-phase content update,
// frames stepped until it has finished (or failed: the game goes on with the
// cached and built-in data), at most 30 seconds.
void UpdateContent(eng::Engine& engine, const Options& o) {
  if (o.contentUrl.empty()) return;
  // The update needs the configuration and the store, which the first scene
  // would start: start them now (the scene then finds them running).
  MyBaseScene::InitGame();
  Constant::UPDATE_ASSET_BUNDLE = true;
  RemoteAppConfig::CONFIG.assetbundleUrl = o.contentUrl;
  // The splash runs the update itself, with its progress line; a run that
  // opens another scene first waits for it here.
  const bool splashFirst = o.scene.empty() ? o.level <= 0 && o.input.empty()
                                           : MySceneManager::SceneOf(o.scene) == EScene::SPLASH;
  if (splashFirst) {
    RemoteAppConfig::CONFIG.enableUpdateInSplash = true;
    return;
  }
  bool done = false;
  ContentUpdate::CheckAndDownloadAssetBundle(
      [&done] { done = true; },
      [&done](const std::string& error) {
        std::fprintf(stderr, "game: content update: %s\n", error.c_str());
        done = true;
      },
      nullptr);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

int RunGame(const Options& given) {
  // Before anything logs; start-up may still turn it on from the player's setting.
  Constant::SHOW_LOG = given.verbose;
  if (given.renderLevel > 0) return RenderLevel(given);
  Options o = given;
  eng::EngineConfig config;
  config.title = "Leafy Run";
  config.headless = o.headless;
  config.render = o.render;
  config.width = o.width;
  config.height = o.height;
  config.dataDir = o.dataDir;
  config.prefsPath = o.prefs;
  config.appFolderName = "leafy-run";
  config.seed = o.seed;
  config.audio = !o.headless;
  config.debugOverlay = o.debugOverlay;
  if (o.headless) config.wallStartMs = -1;
  const EngineSettings settings = ReadSettings(SettingsPath(config.appFolderName));
  config.renderer = o.renderer.empty() ? settings.renderer : o.renderer;
  config.spriteMemoryMb = settings.spriteMemoryMb;
  config.rasterCacheLimitMb = settings.rasterCacheMb;
  config.rasterCacheDir = o.rasterCache == "none" ? ""
                          : o.rasterCache.empty() ? DefaultRasterCacheDir(config.appFolderName)
                                                  : o.rasterCache;

  SessionWatch watch;
  try {
    eng::Engine engine(config);
    RegisterGameTypes(engine.types());
    RegisterDebugOverlayLines(engine);
    const OutsideServices outsideServices(o, config);
    if (!o.remoteConfigUrl.empty()) {
      Constant::LOAD_REMOTE_CONFIG = true;
      RemoteServiceManager::ConfigureKit(o.remoteConfigUrl, content::HttpOptions{});
    }
    InstallStartup(engine, o.serverUrl);
    engine.ui().SetSafeArea({static_cast<float>(o.safeArea[0]), static_cast<float>(o.safeArea[1]),
                             static_cast<float>(o.safeArea[2]), static_cast<float>(o.safeArea[3])});
    DesktopWindow::Install(engine);
    RouteGameAudio();
    UpdateContent(engine, o);
    if (!o.input.empty()) {
      engine.input().LoadReplay(o.input);
      CheckReplayLevel(*engine.input().replay(), o);
    }
    ChooseFirstScene(o.input.empty() ? nullptr : engine.input().replay(), o);
    if (o.scene == "Game" && o.level > 0 && !SceneLinks::LevelShips(engine, o.level) &&
        !level_templates::FromBundles(o.level)) {
      // Nobody would see the session's notice headless: say it and stop. In a
      // window the session shows it and opens the last unlocked level.
      if (o.headless) {
        std::fprintf(stderr, "game: there is no level %d (this build has levels %s)\n", o.level,
                     ShippedLevels(engine).c_str());
        return 2;
      }
    }
    if (!o.record.empty()) {
      engine.input().StartRecording(o.record);
      engine.input().SetRecordingMetadata("scene", o.scene);
      engine.input().SetRecordingMetadata("seed", std::to_string(o.seed));
    }
    if (o.level > 0) {
      GameManager::selectedMode = Constant::Mode::NORMAL;
      GameManager::selectedLevel = o.level;
      if (!o.record.empty()) engine.input().SetRecordingMetadata("level", std::to_string(o.level));
    }
    OpenFirstScene(engine, o);
    if (o.autoplay) {
      auto* pilot = engine.persistentScene().CreateObject("Autopilot")->AddBehaviour<autopilot::Autopilot>();
      if (o.autoplayStars) pilot->goal = autopilot::Autopilot::Goal::Stars;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    RunTrace trace;
    FrameTiming timing;
    const uint64_t frames = RunFrames(engine, o, watch, o.trace.empty() ? nullptr : &trace, timing);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    const RunReport report = MakeReport(watch, frames, wall.count(), engine.activeScene().name());
    if (!o.report.empty()) {
      RunReport report = MakeReport(watch, frames, wall.count(), engine.activeScene().name());
      report.startMs = timing.startMs();
      report.firstLevelFrameMs = timing.firstLevelFrameMs();
      report.tapToLevelFrameMs = timing.tapToLevelFrameMs();
      report.tapToLevelFrameCpuMs = timing.tapToLevelFrameCpuMs();
      report.longestFrameMs = timing.longestFrameMs();
      report.longestFrameCpuMs = timing.longestFrameCpuMs();
      report.peakRssMb = PeakResidentMb();
      report.renderer = engine.render().rendererName();
      const eng::SpriteCache::Stats pictures = engine.render().sprites().stats();
      report.peakTextureMb = static_cast<double>(pictures.peakBytes) / (1 << 20);
      report.rasterised = pictures.rasterised;
      report.rastersRead = pictures.readFromDisk;
      report.rasterisedOnMainThread = pictures.rasterisedHere;
      std::string why;
      if (!WriteReport(o.report, report, &why)) {
        std::fprintf(stderr, "game: cannot write the report %s: %s\n", o.report.c_str(), why.c_str());
        return 1;
      }
    }
    if (!o.trace.empty()) {
      trace.Finish(engine, frames);
      std::string why;
      if (!WriteTrace(o.trace, trace, report, &why)) {
        std::fprintf(stderr, "game: cannot write the trace %s: %s\n", o.trace.c_str(), why.c_str());
        return 1;
      }
    }
    if (!o.record.empty()) {
      std::string why;
      if (!engine.input().StopRecording(&why)) {
        std::fprintf(stderr, "game: cannot write the recording %s: %s\n", o.record.c_str(), why.c_str());
        return 1;
      }
    }
    if (!o.screenshot.empty()) {
      std::string why;
      if (!engine.render().SaveScreenshot(o.screenshot, &why)) {
        std::fprintf(stderr, "game: cannot write screenshot %s: %s\n", o.screenshot.c_str(), why.c_str());
        return 1;
      }
    }
  } catch (const eng::DataError& e) {
    std::fprintf(stderr, "game: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game: fatal: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace app
