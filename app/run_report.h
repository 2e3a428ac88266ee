// The outcome of one run of the game: a watch on the level attempt that
// notices when its result is decided (the flag reached, or the attempt lost),
// and the JSON summary written with --report at the end of a run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameScene;

namespace app {

/// RUNNING until the flag is reached (WIN) or the attempt is lost (GAME_OVER).
enum class RunResult { RUNNING, WIN, GAME_OVER };
const char* RunResultName(RunResult result);

/// Follows the current level attempt frame by frame.
class SessionWatch {
 public:
  SessionWatch() = default;
  SessionWatch(const SessionWatch&) = delete;
  SessionWatch& operator=(const SessionWatch&) = delete;
  ~SessionWatch();

  /// Call once per frame, after the engine's step.
  void Poll();
  RunResult result() const;
  bool decided() const { return result() != RunResult::RUNNING; }
  /// The attempt being watched, or nullptr before a game scene exists.
  const GameScene* game() const;
  /// The dialog the session asked for last ("" for none).
  const std::string& lastDialog() const { return lastDialog_; }

 private:
  GameScene* hooked_ = nullptr;
  std::string lastDialog_;
};

struct RunReport {
  int level = 0;
  RunResult result = RunResult::RUNNING;
  uint64_t frames = 0;  ///< simulated frames run
  float timePlay = 0;   ///< seconds of the attempt spent in PLAY
  int coins = 0, score = 0, stars = 0, deaths = 0;
  int kills = 0;             ///< enemies killed in the attempt
  int bricks = 0;            ///< bricks broken in the attempt
  int leaves = 0;            ///< leaves picked up in the attempt
  std::vector<int> starIds;  ///< the level stars collected, in the order they were taken
  double fps = 0;       ///< simulated frames per wall-clock second
  // How the run started and ran (FrameTiming), and what drew it.
  double startMs = 0;            ///< process start to the first frame drawn
  double firstLevelFrameMs = 0;  ///< process start to the first frame showing a level
  double tapToLevelFrameMs = 0;  ///< a level asked for from a menu to its first frame (0: none was)
  double tapToLevelFrameCpuMs = 0;  ///< the main thread's CPU time over those frames
  double longestFrameMs = 0;     ///< the longest frame after the first
  double longestFrameCpuMs = 0;  ///< the most main-thread CPU time a frame after the first took
  double peakRssMb = 0;          ///< the most resident memory of the process
  double peakTextureMb = 0;      ///< the most texture memory pictures took
  std::string renderer;          ///< "software", "opengl", ...; "" for none
  uint64_t rasterised = 0;       ///< pictures rasterised (the rest were read from the disk cache)
  uint64_t rastersRead = 0;      ///< rasters read from the disk cache
  uint64_t rasterisedOnMainThread = 0;
  std::string scene;             ///< the scene shown when the run ended ("Home", "Game" ...)
};

RunReport MakeReport(const SessionWatch& watch, uint64_t frames, double wallSeconds, const std::string& scene = "");
/// One JSON object with the keys level, result, frames, timePlay, coins,
/// score, stars, deaths, kills, bricks, leaves, starIds, fps, startMs,
/// firstLevelFrameMs, tapToLevelFrameMs and tapToLevelFrameCpuMs (when a menu asked for the level), longestFrameMs, longestFrameCpuMs, peakRssMb, peakTextureMb, renderer,
/// rasterised, rastersRead and rasterisedOnMainThread.
std::string ReportJson(const RunReport& report);
/// True for the report's keys that tell how this run went on this machine
/// (wall-clock times, memory, the renderer, pictures made or read), which
/// differ from run to run of the same play.
bool IsMachineFigure(std::string_view key);
/// Writes the JSON to `path` ("-": standard output). False with a reason on failure.
bool WriteReport(const std::string& path, const RunReport& report, std::string* error);

}  // namespace app
