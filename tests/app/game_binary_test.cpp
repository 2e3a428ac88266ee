// The game binary as a whole process: headless runs, screenshots, and bad
// data files that must end in one clear line and a non-zero status.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/sdl/sdl_handles.h"
#include "tests/online/node_process.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the built game through a shell for each test and judges it from outside, by its exit
// status, its printed text and the files it leaves. RunGame collects the first two in a RunResult,
// and TempDir gives a test its own folder for scenes, replays, preferences or reports. Tests that
// start the game more than once share a preferences file or a cache folder between the runs, so
// the order of those runs is part of what they check.
struct RunResult {
  // Stays -1 when the shell could not be started, a value no finished process gives, so the status
  // checks fail.
  int status = -1;
  std::string output;  // stdout and stderr together
};

RunResult RunGame(const std::string& args) {
  // Standard error is folded into standard output because popen reads only one stream; error lines
  // and reports then land in the same text.
  std::string cmd = std::string(GAME_BINARY) + " " + args + " 2>&1";
  RunResult r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  // Reading to the end before pclose keeps the game from blocking on a full pipe while the test
  // waits for it to exit.
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
  int raw = pclose(pipe);
  // A death by signal is told as 128 plus the signal number, as shells do: an abort, signal 6,
  // gives 134, which cannot be mistaken for the refusal status 2.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return r;
}

// The process id keeps test processes running side by side apart. Clearing the folder first
// matters because ids are reused, and a run that stopped at an ASSERT leaves its folder behind.
fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("game-binary-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(GameBinary, HeadlessSandboxWritesAScreenshotThatIsNotBlank) {
  fs::path dir = TempDir("shot");
  fs::path png = dir / "frame.png";
  RunResult r = RunGame("--headless --frames 30 --scene Sandbox --prefs :memory: --data " TEST_DATA_DIR " --screenshot " +
                        png.string());
  ASSERT_EQ(r.status, 0) << r.output;
  const eng::sdl::Surface loaded(IMG_Load(png.c_str()));
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The conversion fixes the layout at four bytes a pixel, whatever the PNG was loaded as, which
  // the uint32_t access below depends on.
  const eng::sdl::Surface s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_NE(s, nullptr);
  std::set<uint32_t> colours;
  auto* px = static_cast<uint32_t*>(s->pixels);
  // Every fourth pixel of every fourth row is enough to count colours. The pitch is in bytes and
  // may include padding, so a row's step is pitch / 4 pixels, not the width.
  for (int y = 0; y < s->h; y += 4)
    for (int x = 0; x < s->w; x += 4) colours.insert(px[y * (s->pitch / 4) + x]);
  EXPECT_GT(colours.size(), 20u) << "the frame is (nearly) one colour";
  fs::remove_all(dir);
}

// Covers three depths of damage: valid JSON naming an unknown behaviour, text cut off in the
// middle, and valid JSON of the wrong shape. Each message must name the file as well as the fault.
TEST(GameBinary, BadSceneFilesEndInOneLineAndANonZeroStatus) {
  struct Case {
    const char* scene;
    const char* expected;
  } cases[] = {
      {"{ \"objects\": [ { \"components\": [ { \"type\": \"Mystery\" } ] } ] }", "unknown behaviour type \"Mystery\""},
      {"{ \"objects\": [ ", "not valid JSON"},
      {"{ \"objects\": 3 }", "expected an array of objects"},
  };
  fs::path dir = TempDir("bad");
  fs::create_directories(dir / "scenes");
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts. Opening it truncates the previous case's file.
    std::ofstream(dir / "scenes" / "Broken.json") << c.scene;
    RunResult r = RunGame("--headless --frames 2 --prefs :memory: --scene Broken --data " + dir.string());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("Broken.json"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
  }
  fs::remove_all(dir);
}

TEST(GameBinary, ASceneThatDoesNotExistGetsOneErrorLineAndTheHomeScene) {
  RunResult r = RunGame("--headless --no-render --frames 30 --prefs :memory: --report - --scene Nowhere --data " TEST_DATA_DIR);
  EXPECT_EQ(r.status, 0) << r.output;
  size_t errors = 0;
  std::istringstream in(r.output);
  // rfind with position 0 matches only at the start of the line, so the word "error: " further
  // along is not counted. The comparison adds 1 or 0.
  for (std::string line; std::getline(in, line);) errors += line.rfind("error: ", 0) == 0;
  EXPECT_EQ(errors, 1u) << r.output;
  EXPECT_NE(r.output.find("there is no scene \"Nowhere\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"scene\": \"Home\""), std::string::npos) << r.output;
}

TEST(GameBinary, AMalformedReplayIsRefusedWithItsFileAndLine) {
  fs::path dir = TempDir("replay");
  fs::path replay = dir / "bad.replay";
  std::ofstream(replay) << "replay 1 scene=Sandbox\n30 -\n12 Right+Jump\n";
  RunResult r = RunGame("--headless --prefs :memory: --data " TEST_DATA_DIR " --input " + replay.string());
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find(replay.string() + ": at line 3"), std::string::npos) << r.output;
  fs::remove_all(dir);
}

TEST(GameBinary, AnUnreadablePreferencesFileIsMovedAsideAndTheGameStarts) {
  fs::path dir = TempDir("prefs");
  fs::path prefs = dir / "prefs.db";
  // Content with no variation is easy to compare whole, which is how the loop below recognises the
  // moved file without knowing its new name.
  const std::string garbage(4096, '\x5a');
  std::ofstream(prefs, std::ios::binary) << garbage;
  RunResult r = RunGame("--headless --frames 3 --data " TEST_DATA_DIR " --prefs " + prefs.string());
  EXPECT_EQ(r.status, 0) << r.output;
  int movedAside = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    // Skips the fresh store and companions named after it with a dash, leaving only files that
    // could be the old one.
    if (e.path() == prefs || e.path().string().find("prefs.db-") != std::string::npos) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kept == garbage) ++movedAside;
  }
  EXPECT_EQ(movedAside, 1) << "the unreadable file must be kept, byte for byte, under a new name\n" << r.output;
  EXPECT_TRUE(fs::exists(prefs)) << "a fresh store takes its place";
  fs::remove_all(dir);
}

TEST(GameBinary, ANormalRunPrintsOnlyWarningsAndErrorsAndVerboseLinesOnRequest) {
  fs::path dir = TempDir("quiet");
  const std::string prefs = (dir / "prefs.db").string();
  const std::string run = "--headless --no-render --autoplay --level 1 --frames 120 --data " TEST_DATA_DIR " --prefs " + prefs;
  // Returns the lines that start with neither "warning: " nor "error: ". A quiet run must yield an
  // empty list, though it may still print warnings.
  auto verboseLines = [](const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("warning: ", 0) != 0 && line.rfind("error: ", 0) != 0) lines.push_back(line);
    return lines;
  };

  RunResult quiet = RunGame(run);
  ASSERT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_EQ(verboseLines(quiet.output), std::vector<std::string>{}) << quiet.output;

  RunResult verbose = RunGame(run + " --verbose");
  ASSERT_EQ(verbose.status, 0) << verbose.output;
  EXPECT_NE(verbose.output.find("Time load scene: "), std::string::npos) << verbose.output;
  EXPECT_NE(verbose.output.find("Time load level: "), std::string::npos) << verbose.output;

  {
    eng::EngineConfig config;
    config.prefsPath = prefs;
    // Written to the same file that the runs open, so the third run has the very arguments of the
    // quiet one and differs only in this preference.
    eng::OpenPrefs(config)->SetInt("pref_enable_log", 1);
  }
  RunResult bySetting = RunGame(run);
  ASSERT_EQ(bySetting.status, 0) << bySetting.output;
  EXPECT_NE(bySetting.output.find("Time load level: "), std::string::npos) << bySetting.output;
  fs::remove_all(dir);
}

TEST(GameBinary, ALevelThatDoesNotExistEndsHeadlessInOneLineAndANonZeroStatus) {
  // The three numbers are tried separately, and SCOPED_TRACE names the one that failed.
  for (const char* level : {"30", "61", "999"}) {
    SCOPED_TRACE(level);
    RunResult r = RunGame(std::string("--headless --no-render --prefs :memory: --report - --data " TEST_DATA_DIR " --level ") +
                          level);
    EXPECT_EQ(r.status, 2) << r.output;
    // A single newline in the whole output also shows that no report was printed, although
    // --report - asks for one on standard output.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_NE(r.output.find(std::string("there is no level ") + level), std::string::npos) << r.output;
  }
}

TEST(GameBinary, TheFirstRunOpensLevelOneAndTheNextRunsOpenTheHomeScene) {
  fs::path dir = TempDir("first-run");
  // Past the splash's 2 s and the scene change.
  const std::string run = "--headless --no-render --frames 200 --report - --data " TEST_DATA_DIR " --prefs " +
                          (dir / "prefs.db").string();
  // The folder is new, so this run finds no preferences. It has to come first: the later runs open
  // the Home scene because of what it stored.
  RunResult first = RunGame(run);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("\"scene\": \"Game\""), std::string::npos) << first.output;
  // The comma ends the number, so level 10 or 12 would not match.
  EXPECT_NE(first.output.find("\"level\": 1,"), std::string::npos) << first.output;
  // Going round twice shows that the change lasts, and that the second run does not itself bring
  // the first-run behaviour back.
  for (int run2 = 0; run2 < 2; ++run2) {
    RunResult next = RunGame(run);
    ASSERT_EQ(next.status, 0) << next.output;
    EXPECT_NE(next.output.find("\"scene\": \"Home\""), std::string::npos) << next.output;
  }
  fs::remove_all(dir);
}

TEST(GameBinary, TheReportTellsTheStartAndASecondStartReadsPicturesFromTheCache) {
  fs::path dir = TempDir("cache");
  // Both runs share the "rasters" folder but write separate reports. Rendering is left on, since
  // pictures have to be made for the cache to fill.
  auto run = [&](const std::string& name) {
    const fs::path report = dir / (name + ".json");
    RunResult r = RunGame("--headless --level 1 --autoplay --frames 60 --prefs :memory: --data " TEST_DATA_DIR
                          " --raster-cache " + (dir / "rasters").string() + " --report " + report.string());
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns JSON.
    EXPECT_EQ(r.status, 0) << r.output;
    std::ifstream in(report);
    // With exceptions off, a missing or broken report gives a discarded value, which the is_object
    // check then turns into a test failure.
    return nlohmann::json::parse(in, nullptr, false);
  };
  // Declarators are initialised from left to right, so "first" meets the empty cache and "second"
  // the filled one.
  const nlohmann::json first = run("first"), second = run("second");
  ASSERT_TRUE(first.is_object() && second.is_object());
  EXPECT_GT(first["startMs"].get<double>(), 0);
  EXPECT_GE(first["firstLevelFrameMs"].get<double>(), first["startMs"].get<double>());
  EXPECT_GT(first["longestFrameMs"].get<double>(), 0);
  EXPECT_GT(first["peakRssMb"].get<double>(), 1);
  EXPECT_EQ(first["renderer"], "software");
  EXPECT_GT(first["rasterised"].get<uint64_t>(), 0u);
  EXPECT_EQ(first["rastersRead"].get<uint64_t>(), 0u);
  // What the first made before it ended is read back, not made again.
  EXPECT_GT(second["rastersRead"].get<uint64_t>(), 0u);
  // Fewer and not zero: the second run may still make pictures that the first had not stored when
  // it ended.
  EXPECT_LT(second["rasterised"].get<uint64_t>(), first["rasterised"].get<uint64_t>());
  fs::remove_all(dir);
}

TEST(GameBinary, ALevelNamedOnTheCommandLineOpensStraightAway) {
  // Only 30 frames, against the 200 that the first-run test allows for the splash, so the level
  // must open without waiting for it.
  RunResult r = RunGame("--headless --no-render --frames 30 --level 2 --prefs :memory: --report - --data " TEST_DATA_DIR);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("\"scene\": \"Game\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"level\": 2,"), std::string::npos) << r.output;
}

TEST(GameBinary, BadCommandLineIsRefused) {
  RunResult r = RunGame("--frames nope");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("--frames needs a positive whole number"), std::string::npos);
}

}  // namespace

// Checks the connection from the server's side: a game that never reached the server could still
// exit with 0, so the proof is the session line in the server's log. Without node the test is
// skipped, not failed.
TEST(GameBinary, TheServerOptionPointsTheGameAtARunningServer) {
  if (!online_test::HaveNode()) GTEST_SKIP() << "node is not installed: no game server to point the game at";
  online_test::GameServerProcess::Config config;
  config.env = {"SERVER_LOG_LEVEL=info"};  // so that the session's start is written
  online_test::GameServerProcess server(config);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  RunResult r = RunGame("--headless --no-render --autoplay --level 1 --frames 900 --prefs :memory: --data " TEST_DATA_DIR
                        " --server " + server.Url());
  ASSERT_EQ(r.status, 0) << r.output;
  // The game has already exited here, but its line may still be on the way from the server
  // process, hence the wait of up to a second.
  EXPECT_TRUE(server.WaitForLine(" started (country ", std::chrono::seconds(1))) << r.output;
}
