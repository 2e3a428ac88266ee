// A player whose stored profile cannot be read plays level 1 to the flag: the
// game goes on with a new profile and saves it at the win, and the bytes of
// both stored copies of the old one are still in the preferences file
// afterwards, under a key named after the time. The game binary runs
// headless with the autopilot on a real preferences file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/progress/crash_child.h"

namespace {

// Every string of the file, by key, read through SQLite itself.
std::map<std::string, std::string> StoredStrings(const std::string& path) {
  std::map<std::string, std::string> values;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE typeof(value) IN ('text', 'blob')", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
      values[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
          std::string(static_cast<const char*>(sqlite3_column_blob(s, 1)), sqlite3_column_bytes(s, 1));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return values;
}

int RunGame(const std::string& args, std::string& output) {
  FILE* pipe = popen((std::string(GAME_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(UnreadableProfileScenario, PlayingALevelKeepsTheOriginalBytes) {
  struct Case {
    const char* what;
    std::string clear;
    std::string enciphered;
  };
  const Case cases[] = {
      {"a damaged enciphered copy", R"({"playerId":"PID_ORIGINAL01","coin":4321})",
       "FdyvM6FIHKX848AXB9/Ae5lKaxXErEglsbHvf8XH036TbYAgv4g!!damaged!!"},
      {"JSON that is not an object", R"(["PID_ORIGINAL01",4321])", AntiCheatPref::Encrypt(R"(["PID_ORIGINAL01",4321])")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::test::ScratchDir dir;
    const std::string path = dir / "prefs.db";
    {
      auto store = crash_child::OpenFileStore(path);
      ASSERT_TRUE(store->persistent());
      store->SetString("pref_me", c.clear);
      store->SetString("anticheat_pref_me", c.enciphered);
      store->SetInt("show_help_game", 1);
    }

    std::string output;
    const int status = RunGame("--headless --no-render --autoplay --level 1 --report - --data " TEST_DATA_DIR
                               " --prefs " + path, output);
    ASSERT_EQ(status, 0) << output;
    ASSERT_NE(output.find("\"result\": \"WIN\""), std::string::npos) << output;

    const auto stored = StoredStrings(path);
    std::string clearAside, encipheredAside;
    for (const auto& [key, value] : stored) {
      if (key.starts_with("pref_me_unreadable_")) clearAside = key;
      if (key.starts_with("anticheat_pref_me_unreadable_")) encipheredAside = key;
    }
    ASSERT_FALSE(clearAside.empty()) << output;
    EXPECT_EQ(encipheredAside, "anticheat_" + clearAside);
    EXPECT_EQ(stored.at(clearAside), c.clear);
    EXPECT_EQ(stored.at(encipheredAside), c.enciphered);
    EXPECT_NE(output.find(clearAside), std::string::npos) << "the log says where the copies went\n" << output;
    // The win saved the new profile over the old key, readable again.
    auto store = crash_child::OpenFileStore(path);
    AntiCheatPref::SetStore(store.get());
    const std::string now = AntiCheatPref::GetString("pref_me", "");
    AntiCheatPref::SetStore(nullptr);
    EXPECT_NE(now.find("\"playerId\":\"PID_"), std::string::npos) << now;
    EXPECT_EQ(now.find("PID_ORIGINAL01"), std::string::npos) << now;
  }
}

}  // namespace
