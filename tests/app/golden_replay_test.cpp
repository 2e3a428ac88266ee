// Golden replays: every shipped level has a recorded autopilot win in
// tests/fixtures/golden/ (levelN.replay) beside the trace of its run
// (levelN.trace.json), and a few hand-written runs reach what a win does not
// (a death, a revive at a milestone). The game binary of this build replays
// each and its trace must equal the recorded one, so a change of feel or of a
// level fails here, naming the replay and what changed. The traces are
// recorded by the release build and checked by the test build, so a pass also
// says that both builds play the same game. After an intended change,
// tools/golden/record renews them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/replay_reader.h"
#include "foundation/constant.h"
#include "game/scene_links.h"
#include "tests/engine/core/test_engine.h"
#include "tests/support/trace_diff.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Replays each recorded input file through the game binary and compares the trace it writes with
// the one stored beside it. The list of replays is read from the folder when tests are registered,
// so a new file becomes a test with no change here. A separate test matches the files against the
// levels that ship, in both directions. The last one feeds altered copies of a small trace to
// TraceDifferences, whose lines are the failure text of the replay tests.
const fs::path kGoldenDir = TEST_FIXTURE_DIR "/golden";
constexpr const char* kRerecord = "tools/golden/record";

/// The replays in the golden folder, by name without ".replay", sorted.
std::vector<std::string> GoldenRuns() {
  std::vector<std::string> names;
  // With an error code, a missing folder gives an empty list instead of an exception while tests
  // are still being registered.
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(kGoldenDir, ec))
    if (e.path().extension() == ".replay") names.push_back(e.path().stem().string());
  // Directory order is unspecified, so sorting keeps the order of the tests steady. It sorts as
  // text: "level10" comes before "level2".
  std::sort(names.begin(), names.end());
  return names;
}

// A file that cannot be opened reads as empty text, which is not valid JSON, so missing and broken
// files both come back as a discarded value for the caller to check.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

struct GameRun {
  int status = -1;
  std::string output;
};

// Preferences in memory give each replay the same blank start, so nothing saved by one run can
// alter the next. The status follows the shell's habit: the exit code, or 128 plus the signal
// number, and -1 when no process could be started.
GameRun Game(const std::string& args) {
  const std::string cmd = std::string(GAME_BINARY) + " --headless --no-render --prefs :memory: --data " TEST_DATA_DIR
                          " " + args + " 2>&1";
  GameRun r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return r;
}

// Puts a line break before each entry, so the list can follow directly after a sentence in a
// failure message.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += "\n  " + l;
  return text;
}

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

// A missing or unreadable recording fails before the game is started. Only when the run has
// succeeded and its trace parses are the two compared, so a crash is reported with the game's
// output and not as a list of differences.
TEST_P(GoldenReplay, EndsAsRecorded) {
  const std::string name = GetParam();
  const fs::path replay = kGoldenDir / (name + ".replay");
  const fs::path expectedFile = kGoldenDir / (name + ".trace.json");
  ASSERT_TRUE(fs::exists(expectedFile)) << name << ".replay has no recorded trace: run " << kRerecord;
  const json recorded = ReadJson(expectedFile);
  ASSERT_FALSE(recorded.is_discarded()) << expectedFile << " is not JSON";

  // The process id keeps test processes that replay the same level at the same time from writing
  // to one file.
  const fs::path traceFile = fs::temp_directory_path() / ("golden-" + name + "-" + std::to_string(::getpid()) + ".json");
  const GameRun run = Game("--input " + replay.string() + " --trace " + traceFile.string());
  const json now = ReadJson(traceFile);
  // Removed before the checks below, since a failing ASSERT leaves the function at once and would
  // leave the file behind.
  fs::remove(traceFile);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_FALSE(now.is_discarded()) << run.output;

  const std::vector<std::string> changes = test_support::TraceDifferences(recorded, now);
  EXPECT_TRUE(changes.empty()) << "level " << recorded["report"].value("level", 0) << " (" << name
                               << ".replay) no longer plays as recorded:" << Lines(changes)
                               << "\nWhen the change of feel is intended, run " << kRerecord
                               << " and commit its output with the change, saying why.";
}

// Googletest accepts only letters, digits and underscores in these names, so "level2-death" would
// become "level2_death". Two replays whose names differ only in such signs would clash.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  // The cast is needed because isalnum is undefined for negative values, which a plain char may
  // hold.
  std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return n;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenReplay, ::testing::ValuesIn(GoldenRuns()), TestName);

/// The level a replay was recorded on (its header's level=), or 0.
int RecordedLevel(const fs::path& replay) {
  const std::optional<std::string> level = eng::LoadReplayFile(replay.string()).Meta("level");
  // atoi also gives 0 for text that does not start with a number, so a malformed header is treated
  // like an absent one.
  return level ? std::atoi(level->c_str()) : 0;
}

// Goes through the level numbers first, then through the files. The second pass is needed for
// replays not named after their level, such as the hand-written ones, which the first never looks
// at.
TEST(GoldenReplays, EveryShippedLevelHasARecordedAutopilotWinAndNoOtherLevelHasOne) {
  eng::Engine engine(eng::test::HeadlessConfig(TEST_DATA_DIR));
  int shipped = 0;
  for (int level = 1; level <= Constant::MAX_LEVEL; ++level) {
    const bool ships = SceneLinks::LevelShips(engine, level);
    const std::string name = "level" + std::to_string(level);
    const fs::path replay = kGoldenDir / (name + ".replay");
    shipped += ships;
    if (!ships) {
      EXPECT_FALSE(fs::exists(replay)) << name << ".replay is for a level that does not ship";
      // Continues after an EXPECT or ADD_FAILURE, so one run of the test lists all the levels that
      // need attention.
      continue;
    }
    if (!fs::exists(replay)) {
      ADD_FAILURE() << "level " << level << " ships without a golden replay: run " << kRerecord << " " << level;
      continue;
    }
    // Guards against a copied or renamed file: level3.replay must have been recorded on level 3.
    EXPECT_EQ(RecordedLevel(replay), level) << name << ".replay";
    const json trace = ReadJson(kGoldenDir / (name + ".trace.json"));
    EXPECT_EQ(trace["report"].value("result", ""), "WIN") << name << ".replay is not a win";
  }
  // Without this, a wrong data folder in which no level ships could let the loop pass with nothing
  // checked.
  EXPECT_GT(shipped, 0);
  for (const std::string& name : GoldenRuns()) {
    const int level = RecordedLevel(kGoldenDir / (name + ".replay"));
    EXPECT_TRUE(SceneLinks::LevelShips(engine, level)) << name << ".replay is for level " << level << ", which does not ship";
  }
}

/// A recorded trace: the hero walks right 1 unit a sample, two objects.
json RecordedTrace() {
  // Positions are whole thousandths of a unit, so 4000 is 4.000. A hero sample is frame, x, y and
  // state, one every 5 frames up to the report's 20; an object is its path, x, y and whether it is
  // active.
  return json::parse(R"({
    "report": {"level": 2, "result": "WIN", "frames": 20, "deaths": 0},
    "hash": "00000000000000aa", "heroEvery": 5,
    "hero": [[5, 1000, 0, 1], [10, 2000, 0, 1], [15, 3000, 0, 1], [20, 4000, 0, 1]],
    "objects": [["Level2/Player0", 4000, 0, true], ["Level2/Objects/Ladder", 9000, -3000, true]]
  })");
}

// Each case makes one kind of change and expects the exact lines for it, in order. The wording is
// checked because it is what a developer reads when a golden replay fails.
TEST(TraceDifferences, NameWhatChangedAndWhereTheHeroFirstLeftHisPath) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"nothing", [](json&) {}, {}},
      {"a report field and the end",
       [](json& t) {
         t["report"]["frames"] = 25;
         t["report"]["result"] = "GAME_OVER";
         // Extends the path past the last recorded sample, at frame 20, without touching the
         // shared ones, so the result speaks of a longer path and not of a departure.
         t["hero"].push_back({25, 4500, -1000, 3});
       },
       {"result: recorded \"WIN\", now \"GAME_OVER\"", "frames: recorded 20, now 25",
        "the hero's path: recorded to frame 20, now on to frame 25"}},
      {"the hero's path from one sample on",
       [](json& t) {
         // x goes from 3000 to 3045 and y from 0 to 10, which gives the expected "+0.045, +0.010
         // units".
         t["hero"][2] = {15, 3045, 10, 2};
         // Frame 20 differs too, yet only frame 15 is expected in the output: later samples
         // usually just follow from the first departure.
         t["hero"][3] = {20, 4090, 0, 1};
       },
       {"the hero left his recorded path first at frame 15: now (3.045, 0.010) in state 2, recorded (3.000, 0.000) "
        "in state 1 (off by +0.045, +0.010 units)"}},
      {"a run that stops sooner",
       [](json& t) { t["hero"].erase(3); },
       {"the hero's path: recorded at frame 20 (4.000, 0.000) in state 1, now not sampled there (the run ends "
        "sooner, or he is not there yet)"}},
      {"an object's end", [](json& t) { t["objects"][1] = {"Level2/Objects/Ladder", 9000, -3500, false}; },
       {"Level2/Objects/Ladder ended at (9.000, -3.500) inactive, recorded (9.000, -3.000) active"}},
      {"an object more", [](json& t) { t["objects"].insert(t["objects"].begin() + 1, json::array({"Level2/Coin", 0, 0, true})); },
       {"3 objects at the end, recorded 2",
        "the objects differ from #1 on: now \"Level2/Coin\", recorded \"Level2/Objects/Ladder\""}},
      {"the hash alone", [](json& t) { t["hash"] = "00000000000000bb"; },
       {"hash: recorded \"00000000000000aa\", now \"00000000000000bb\", though every figure agrees (the recorded "
        "trace was edited, or the hash changed)"}},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so one change does not carry over into the next.
    json now = RecordedTrace();
    c.change(now);
    EXPECT_EQ(test_support::TraceDifferences(RecordedTrace(), now), c.lines) << c.what;
  }
}

}  // namespace
