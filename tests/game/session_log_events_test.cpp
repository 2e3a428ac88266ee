// The log events an attempt sends to the realtime server: start, death,
// revive and completion, their bodies, and the remote switch that drops them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/network_behaviour.h"
#include "online/connection_manager.h"
#include "progress/progress_hooks.h"
#include "tests/game/game_session_env.h"

namespace game_test {
namespace {

// Runs attempts with the connection's emitter replaced by one that parses each outgoing frame and
// keeps the bodies of the CS_LOG_EVENT ones, in order of sending. Tests then look an event up by
// its key and compare its fields with the session's own values. Events are read straight after the
// call that causes them, with no frame in between.
class SessionLogEvents : public GameSessionTest {
 protected:
  void SetUp() override {
    GameSessionTest::SetUp();
    InstallProgressHooks();
    GameManager::me.playerId = "PID_test";
    ConnectionManager::SetEmitter([this](const std::string&, const std::string& argument) {
      const nlohmann::json frame = nlohmann::json::parse(argument);
      if (frame["name"] == "CS_LOG_EVENT") events.push_back(frame["body"]);
    });
  }
  void TearDown() override {
    // The emitter captures this fixture, so it must be gone before the fixture is.
    ConnectionManager::SetEmitter(nullptr);
    NetworkBehaviour::SetMessageSender(nullptr);
    GameSessionTest::TearDown();
  }
  // Gives the first event with that key, or null. The pointer leads into `events`, so do not use
  // it after another event has arrived, which may move the vector's contents.
  const nlohmann::json* Find(const std::string& key) const {
    for (const auto& e : events)
      if (e["key"] == key) return &e;
    return nullptr;
  }
  std::vector<nlohmann::json> events;
};

TEST_F(SessionLogEvents, StartAndDeathCarryTheLevelSessionAndPosition) {
  PlayUntilReady();
  const nlohmann::json* start = Find("LevelStart");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ((*start)["value"], "Level_1");
  EXPECT_EQ((*start)["des"], "Ses_" + game->sessionId);
  EXPECT_EQ((*start)["level"], 1);
  EXPECT_EQ((*start)["mode"], 0);
  EXPECT_EQ((*start)["playerId"], "PID_test");
  EXPECT_EQ((*start)["platform"], 1);
  // rfind from position 0 is a prefix test: player id and level are fixed, the rest of the id is
  // left open.
  EXPECT_EQ(game->sessionId.rfind("PID_test_1_", 0), 0u);

  // 12.7 tells cutting from rounding: the body must say Pos_12, not Pos_13.
  player()->gameObject().SetPosition({12.7f, pos().y, 0});
  game->PlayerDie(false);
  const nlohmann::json* die = Find("PlayerDie");
  ASSERT_NE(die, nullptr);
  EXPECT_EQ((*die)["des"], "Pos_12");
  EXPECT_EQ((*die)["value"], "Level_1");
}

TEST_F(SessionLogEvents, CompletionCarriesTheSecondsPlayed) {
  PlayUntilReady();
  Frames(150);
  game->PlayerInFlag(0);
  const nlohmann::json* done = Find("LevelComplete");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ((*done)["time"], static_cast<int>(game->timePlay));
  EXPECT_EQ((*done)["des"], "Ses_" + game->sessionId);
}

TEST_F(SessionLogEvents, TheRemoteSwitchDropsThem) {
  // Switched off before play begins, so the start event must be dropped as well as the death.
  RemoteAppConfig::CONFIG.enableLogInView = false;
  PlayUntilReady();
  game->PlayerDie(false);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace game_test
