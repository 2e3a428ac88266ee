// Recordings of autopilot runs, through the game binary as a whole process:
// replaying one gives the autopilot's report again, every time, and a replay
// is refused on a level it was not recorded on.
#include <gtest/gtest.h>

#include "app/run_report.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string output;
};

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

/// The report without its figures of how the run ran (wall-clock times,
/// memory, pictures made or read), which differ run to run.
nlohmann::json Report(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_object())
    for (auto it = j.begin(); it != j.end();) it = app::IsMachineFigure(it.key()) ? j.erase(it) : std::next(it);
  return j;
}

class AutopilotReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("autopilot-replay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(AutopilotReplay, AReplayOfAnAutopilotRunEndsWithTheSameReportEveryTime) {
  const fs::path replay = dir / "level1.replay";
  GameRun played = Game("--autoplay --level 1 --record " + replay.string() + " --report " + (dir / "auto.json").string());
  ASSERT_EQ(played.status, 0) << played.output;
  const nlohmann::json expected = Report(dir / "auto.json");
  ASSERT_TRUE(expected.is_object()) << played.output;
  EXPECT_EQ(expected["result"], "WIN");
  EXPECT_EQ(expected["level"], 1);
  for (const char* name : {"first.json", "second.json"}) {
    GameRun again = Game("--input " + replay.string() + " --report " + (dir / name).string());
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(Report(dir / name), expected) << name;
  }
}

TEST_F(AutopilotReplay, AReplayForAnotherLevelIsRefusedInOneLine) {
  const fs::path replay = dir / "level1.replay";
  std::ofstream(replay) << "replay 1 level=1 scene=Game\n30 -\n";
  GameRun r = Game("--level 2 --input " + replay.string());
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find(replay.string() + ": at line 1: the replay was recorded on level 1, not level 2"),
            std::string::npos)
      << r.output;
}

}  // namespace
