// The analytics side: nothing is logged before the service kit starts, event
// names take the mode prefix, and video events add the running total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/game_manager.h"
#include "services/analytics/remote_service_manager.h"

namespace {

class RemoteServiceManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The function set by Start captures the fixture, so it must be removed before the fixture is
    // destroyed.
    RemoteServiceManager::SetStarted(nullptr);
    GameManager::selectedMode = Constant::Mode::NORMAL;
  }
  // Setting a function is what starts the service. Each event is flattened into its name followed
  // by one " key=value" entry per parameter, so a single vector shows the order of events and
  // parameters together.
  void Start() {
    RemoteServiceManager::SetStarted([this](const std::string& name, const RemoteServiceManager::Params& params) {
      logged.push_back(name);
      for (const auto& [k, v] : params) logged.push_back(" " + k + "=" + std::to_string(v));
    });
  }
  std::vector<std::string> logged;
};

TEST_F(RemoteServiceManagerTest, BeforeTheKitStartsNothingIsLogged) {
  RemoteServiceManager::LogLevelStart(3);
  RemoteServiceManager::Log("CLICK_SHOP");
  // Starting after the calls would bring out anything that had been held back for later.
  Start();
  EXPECT_TRUE(logged.empty());  // nothing was queued either
}

TEST_F(RemoteServiceManagerTest, NamesTakeTheModePrefix) {
  struct Case {
    Constant::Mode mode;
    const char* name;
  };
  for (const Case& c : {Case{Constant::Mode::NORMAL, "ZumoLevelStart"}, Case{Constant::Mode::CHALLENGE, "C_ZumoLevelStart"},
                        Case{Constant::Mode::NON, "N_ZumoLevelStart"}}) {
    GameManager::selectedMode = c.mode;
    // The prefix comes from the mode selected at the moment of the call, so the same name gives a
    // different result on each pass.
    EXPECT_EQ(RemoteServiceManager::EventName("ZumoLevelStart"), c.name);
  }
}

TEST_F(RemoteServiceManagerTest, VideoEventsCountTowardsTheTotalAndSpinIsNeverPrefixed) {
  Start();
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  RemoteServiceManager::LogLevelStart(12);
  RemoteServiceManager::LogVideoLevel("ZumoWatchVideoSpin", 4, true, false);
  RemoteServiceManager::LogVideoComplete("ZumoWatchVideoReward", 1);
  // Each video call logs two events, its own and then the total, which has neither prefix nor
  // parameters. The spin event goes without "C_" even in challenge mode, and of its arguments only
  // the level is logged. The level start adds nothing to the total.
  EXPECT_EQ(logged, (std::vector<std::string>{"C_ZumoLevelStart", " Level=12", "ZumoWatchVideoSpin", " Level=4",
                                              "TotalWatchVideoReward", "C_ZumoWatchVideoReward", " Complete=1",
                                              "TotalWatchVideoReward"}));
}

}  // namespace
