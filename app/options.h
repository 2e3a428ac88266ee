// The game's command line: parsed into one record, so main stays short and the
// parsing is testable.
#pragma once

#include <cstdint>
#include <optional>
#include <array>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool render = true;          ///< --no-render: null renderer (benchmarks)
  uint64_t frames = 0;         ///< 0: run until quit
  std::string screenshot;      ///< PNG of the last frame
  std::string input;           ///< replay file to drive the input
  std::string record;          ///< file to record the input into
  uint64_t seed = 1;
  bool seedGiven = false;
  std::string dataDir;         ///< "" finds data/ beside the binary or in the working folder
  std::string prefs;           ///< "" uses the user's data folder
  /// --scene NAME; "" opens the scene a replay names, else the game on the
  /// last unlocked level (until the home scene opens first).
  std::string scene;
  int level = 0;               ///< --level N: open the game scene on level N (0: not given)
  bool autoplay = false;       ///< --autoplay: the built-in bot plays
  bool autoplayStars = false;  ///< --autoplay stars: it fetches the level's stars before the flag
  std::string report;          ///< --report FILE: JSON summary at the end ("-": standard output)
  std::string trace;           ///< --trace FILE: the run's fingerprint at the end (see run_trace.h)
  int width = 1280, height = 720;
  bool help = false;
  int renderLevel = 0;         ///< --render-level N: draw level N to `out` and stop
  std::string out;             ///< --out FILE: the level render's PNG
  /// --server URL: the realtime server instead of the configured one ("": the configured one)
  std::string serverUrl;
  bool verbose = false;        ///< --verbose: the verbose log lines too
  bool debugOverlay = false;   ///< --debug-overlay: colliders, the hero's state and the frame cost (F3 switches)
  std::string renderer;        ///< --renderer NAME: the SDL renderer of the window ("" chooses)
  /// --raster-cache DIR: where rasters are kept between runs; "" the user's
  /// cache folder, "none" nowhere.
  std::string rasterCache;
  /// --safe-area L,T,R,B: screen pixels kept clear at each edge, as a phone's
  /// notch or rounded corners would (0 each by default).
  std::array<int, 4> safeArea{0, 0, 0, 0};
  /// --content URL: content bundles are updated from this address before the first scene.
  std::string contentUrl;
  /// --remote-config URL: the remote configuration is fetched from this address at start.
  std::string remoteConfigUrl;
  /// --analytics URL: analytics events are batched to this collection route.
  std::string analyticsUrl;
  /// --promotions URL: the house ads show the promotions listed at this address.
  std::string promotionsUrl;
};

/// Parses argv (without the program name). On a bad option returns nullopt and
/// sets `error` to one line naming it.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace app
