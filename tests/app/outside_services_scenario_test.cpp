// The outside services in a whole game run: level 1 played by the autopilot
// with the game pointed at the game server's analytics route; the server
// then holds the level's start and completion events, and the login event
// of the service's start before them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "tests/online/node_process.h"
#include "tests/services/services_test_env.h"

namespace {

std::string RunGame(const std::string& args, int& status) {
  const std::string cmd = std::string(GAME_BINARY) + " " + args + " 2>&1";
  std::string output;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return status = -1, output;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) output.append(buf.data(), n);
  const int raw = pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return output;
}

TEST(OutsideServicesScenario, ALevelPlayedThroughReachesTheAnalyticsCollector) {
  if (!online_test::HaveNode()) GTEST_SKIP() << "node is not installed";
  online_test::GameServerProcess server(services_test::ServerConfig());
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  const std::string origin = services_test::Origin(server);
  int status = 0;
  const std::string output = RunGame("--headless --no-render --autoplay --level 1 --frames 2400 --prefs :memory: --data " TEST_DATA_DIR
                                     " --report - --analytics " + origin + "/analytics/events", status);
  ASSERT_EQ(status, 0) << output;
  ASSERT_NE(output.find("\"result\": \"WIN\""), std::string::npos) << output;

  const nlohmann::json summary = services_test::StudioGet(origin + "/analytics/summary");
  ASSERT_TRUE(summary.is_object()) << summary;
  std::vector<std::string> names;
  for (const nlohmann::json& row : summary["events"]) names.push_back(row["name"]);
  for (const char* name : {"login", "ZumoLevelStart", "ZumoLevelComplete"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " in " << summary.dump();
}

}  // namespace
