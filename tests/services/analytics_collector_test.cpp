// Our analytics kit against the game server itself: events logged while the
// collector is away are kept on disk (across a restart of the game too) and
// reach the server once it is back, in order and none twice; a collector that
// answers 500 or never answers is logged once per outage; a full queue drops
// its oldest events; and the analytics manager sends nothing before its
// service has started and no player id once the player turned that off.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "services/analytics/analytics_collector.h"
#include "services/analytics/analytics_kit.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/event_queue_file.h"
#include "services/analytics/remote_service_manager.h"
#include "tests/services/services_test_env.h"
#include "tests/services/stub_http.h"

namespace services_test {
namespace {

using analytics::AnalyticsCollector;

// Short intervals let an outage, its retries and the recovery pass within one test. With a batch
// of 3, the eight events of the first test cannot travel in a single request, so their order has
// to hold across batches as well. A test that needs other limits changes the returned copy before
// it builds the collector.
AnalyticsCollector::Settings Quick(const std::string& url, const std::string& queueFile) {
  AnalyticsCollector::Settings s;
  s.url = url;
  s.queueFile = queueFile;
  s.batchSize = 3;
  s.flushIntervalMs = 20;
  s.minBackoffMs = 20;
  s.maxBackoffMs = 100;
  s.requestTimeoutSeconds = 2;
  s.installId = "install-test";
  return s;
}

// A missing file counts as 0, because the stream fails to open and the loop never runs. An
// expected 0 therefore means that nothing is left on disk, whether the file was emptied or
// removed. Blank lines are not counted.
size_t LinesOf(const std::string& file) {
  std::ifstream in(file);
  size_t n = 0;
  for (std::string line; std::getline(in, line);) n += !line.empty();
  return n;
}

/// Captures warnings while it lives.
struct Warnings {
  // The sink captures this object's address, so it must stay where it was built until the
  // destructor puts the previous sink back. Tests declare it before the collector: locals are
  // destroyed in reverse order, so whatever the collector logs while closing still lands in live
  // storage.
  Warnings() {
    previous = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      if (level != eng::LogLevel::Info) lines.emplace_back(line);
    });
  }
  ~Warnings() { eng::SetLogSink(previous); }
  // Counts lines, not occurrences: a line that holds the text twice adds 1.
  size_t Containing(const std::string& text) const {
    size_t n = 0;
    for (const std::string& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
  eng::LogSink previous;
};

TEST(AnalyticsCollector, OfflineEventsReachTheServerWhenItComesBackInOrderAndNoneTwice) {
  if (!online_test::HaveNode()) GTEST_SKIP() << "node is not installed";
  TempDir dir;
  const std::string queue = dir.File("analytics/queue.jsonl");
  // A port the server will take later; nothing listens there for now.
  std::string error;
  int port = 0;
  {
    // The probe only finds out a port. The inner scope ends that server before the offline
    // collector starts, so the collector's requests meet no listener.
    online_test::GameServerProcess probe(ServerConfig());
    ASSERT_TRUE(probe.Start(error)) << error;
    port = probe.port();
  }
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/analytics/events";
  {
    AnalyticsCollector offline(Quick(url, queue));
    for (int i = 1; i <= 7; ++i) offline.Log("analytics", "E" + std::to_string(i), {{"Level", i}}, "", 1000 + i);
    // Waits for a failed send before the scope closes the collector. Without this the queue could
    // be written out before delivery was ever tried, and the check of seven lines would say
    // nothing about events that survive a failure.
    ASSERT_TRUE(WaitUntil([&] { return offline.stats().failing; }));
  }
  // The game was closed while offline: what it had not delivered is on disk.
  EXPECT_EQ(LinesOf(queue), 7u);

  // A second collector on the same queue file stands for the restarted game. E8 is logged while
  // the server is still down, so it has to line up behind the seven events read back from disk.
  AnalyticsCollector collector(Quick(url, queue));
  collector.Log("attribution", "E8", {}, "PID_ME", 1008);
  // Passing the probe's port puts the server at the address the collector has been given all
  // along.
  online_test::GameServerProcess server(ServerConfig(port));
  ASSERT_TRUE(server.Start(error)) << error;
  // The count is 8 and not 1 because events taken over from the file count as delivered by the
  // collector that sends them.
  ASSERT_TRUE(WaitUntil([&] { return collector.stats().delivered == 8; })) << collector.stats().delivered;
  EXPECT_EQ(collector.stats().waiting, 0u);
  EXPECT_EQ(LinesOf(queue), 0u);

  const nlohmann::json kept = StudioGet(Origin(server) + "/analytics/install/install-test");
  ASSERT_TRUE(kept.is_object()) << kept;
  std::vector<std::string> names;
  // The set shows that no two events share an id. If the second collector gave E8 an id already
  // used before the restart, the names could still look right, but the set would hold 7.
  std::set<std::string> ids;
  for (const nlohmann::json& e : kept["events"]) {
    names.push_back(e["name"]);
    ids.insert(e["id"].get<std::string>());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}));
  EXPECT_EQ(ids.size(), 8u);
  // The nested braces build the JSON object {"Level": 1}, since the inner pair starts with a
  // string.
  EXPECT_EQ(kept["events"][0]["params"], nlohmann::json({{"Level", 1}}));
  EXPECT_EQ(kept["events"][7]["source"], "attribution");
  EXPECT_EQ(kept["events"][7]["playerId"], "PID_ME");
}

TEST(AnalyticsCollector, ACollectorThatFailsIsLoggedOnceAndItsEventsStayQueued) {
  struct Case {
    const char* name;
    int status;  // 0: never answers
    // Requests to wait for before the warnings are counted. It must be above 1, or a warning per
    // failure would look the same as a warning per outage. The silent case asks for fewer because
    // each of its requests lasts a whole timeout.
    int requests;
  };
  for (const Case c : {Case{"answers 500", 500, 3}, Case{"never answers", 0, 2}}) {
    SCOPED_TRACE(c.name);
    Warnings warnings;
    TempDir dir;
    StubHttp stub(c.status);
    AnalyticsCollector::Settings s = Quick(stub.Url("/analytics/events"), dir.File("queue.jsonl"));
    s.requestTimeoutSeconds = 1;
    AnalyticsCollector collector(s);
    collector.Log("analytics", "A", {}, "", 1);
    collector.Log("analytics", "B", {}, "", 2);
    // The second function runs while the wait goes on. Sending does not hang on Tick, as the first
    // test delivers without it; here it runs during the outage and once more before the warnings
    // are counted.
    ASSERT_TRUE(WaitUntil([&] { return stub.requests() >= c.requests; }, [&] { collector.Tick(); }));
    collector.Tick();
    EXPECT_EQ(warnings.Containing("did not take a batch"), 1u);
    // A refused batch stays in the queue, in memory and on disk alike: both events are still
    // waiting and both lines are still in the file.
    EXPECT_EQ(collector.stats().waiting, 2u);
    EXPECT_EQ(collector.stats().delivered, 0u);
    EXPECT_EQ(LinesOf(dir.File("queue.jsonl")), 2u);
  }
}

TEST(AnalyticsCollector, AFullQueueDropsItsOldestEventsFirst) {
  Warnings warnings;
  TempDir dir;
  // Every batch is refused, so an event can leave the queue only by being dropped.
  StubHttp stub(503);
  AnalyticsCollector::Settings s = Quick(stub.Url("/analytics/events"), dir.File("queue.jsonl"));
  // Five events against room for 3 gives 5 - 3 = 2 dropped, E1 and E2, and leaves E3 to E5.
  s.maxQueued = 3;
  s.batchSize = 10;
  s.flushIntervalMs = 10000;  // all five in one hand-over
  {
    AnalyticsCollector collector(s);
    for (int i = 1; i <= 5; ++i) collector.Log("analytics", "E" + std::to_string(i), {}, "", i);
    // Starts the hand-over now instead of after the 10000 ms set above.
    collector.FlushSoon();
    ASSERT_TRUE(WaitUntil([&] { return collector.stats().dropped == 2; }, [&] { collector.Tick(); }));
    collector.Tick();
  }
  // Opened only after the scope above has closed the collector, so the file is no longer in use.
  // The limit of 10 is above the 3 lines expected, so this reader drops nothing itself.
  analytics::EventQueueFile file(dir.File("queue.jsonl"), 10);
  EXPECT_EQ(file.Load(), 0u);
  std::vector<std::string> names;
  for (const auto& e : file.Front(10)) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"E3", "E4", "E5"}));
  EXPECT_EQ(warnings.Containing("dropped the 2 oldest"), 1u);
}

TEST(AnalyticsCollector, ADamagedQueueFileKeepsItsGoodLines) {
  Warnings warnings;
  TempDir dir;
  // The stream is a temporary: it closes at the end of this statement, so the whole text is on
  // disk before Load reads it.
  std::ofstream(dir.File("queue.jsonl"))
      << R"({"id":"a:1","source":"analytics","name":"Good","params":{"Level":2},"time":5})" << "\n"
      << "{\"id\": \n" << R"({"id":"a:2","source":"analytics","name":"Text","params":{"Level":"x"},"time":5})" << "\n"
      << R"({"id":"a:3","source":"analytics","name":"Huge","params":{"Level":4294967296},"time":5})" << "\n";
  analytics::EventQueueFile file(dir.File("queue.jsonl"), 10);
  // Load returns the number of lines it refused. Of the four, one breaks off in the middle, one
  // has a text where a number belongs, and one holds 4294967296, which is 2 to the power 32 and
  // does not fit a 32-bit int.
  EXPECT_EQ(file.Load(), 3u);
  ASSERT_EQ(file.size(), 1u);
  EXPECT_EQ(file.Front(1)[0].params, (std::vector<std::pair<std::string, int>>{{"Level", 2}}));
}

// The analytics manager through the kit, as the game wires it.
class AnalyticsKitTest : public ::testing::Test {
 protected:
  // The managers keep their state in statics, so each test starts by clearing what an earlier one
  // left. The store is set first because configuring the kit later reads and writes the install id
  // through it.
  void SetUp() override {
    AntiCheatPref::SetStore(&prefs);
    GameManager::me.playerId = "PID_PLAYER0001";
    GameManager::selectedMode = Constant::Mode::NORMAL;
    RemoteServiceManager::ResetServiceForTests();
    RemoteServiceManager::SetStarted(nullptr);
    RemoteServiceManager::ConfigureKit("http://127.0.0.1:1/config", {});
  }
  // Runs before the members are destroyed. The kit shuts down first, while its store and folder
  // still exist, and the store pointer is cleared before prefs goes away.
  void TearDown() override {
    AnalyticsKit::Shutdown();
    RemoteServiceManager::SetStarted(nullptr);
    RemoteServiceManager::ResetServiceForTests();
    AntiCheatPref::SetStore(nullptr);
    GameManager::selectedMode = Constant::Mode::NON;
  }
  eng::MemoryPrefs prefs;
  TempDir dir;
};

TEST_F(AnalyticsKitTest, NothingBeforeTheServiceStartsAndNoPlayerIdOnceTurnedOff) {
  if (!online_test::HaveNode()) GTEST_SKIP() << "node is not installed";
  std::string error;
  online_test::GameServerProcess server(ServerConfig());
  ASSERT_TRUE(server.Start(error)) << error;
  AnalyticsCollector::Settings s = Quick(Origin(server) + "/analytics/events", dir.File("queue.jsonl"));
  s.installId = "";  // as the game does: the stored id
  AnalyticsKit::Configure(s);
  // Configure has to make an id and store it by itself, since the settings bring none. The query
  // to the server below finds the events by this id.
  const std::string installId = prefs.GetString("pref_analytics_install_id");
  ASSERT_EQ(installId.size(), 16u);

  // Logged too early, this event is discarded and not held back: the queue stays empty, and the
  // server's list below starts with the login event and level 5.
  RemoteServiceManager::LogLevelStart(4);
  EXPECT_EQ(AnalyticsKit::Collector()->stats().waiting, 0u);

  RemoteServiceManager::InitService();  // the kit has started: the login event, then ours
  RemoteServiceManager::LogLevelStart(5);
  // Switched between two events, so one delivery shows both sides: the level start keeps the id it
  // was logged with, even if it is sent after the switch, and the level complete carries null.
  AnalyticsKit::SetPersonalised(false);
  RemoteServiceManager::LogLevelComplete(5, 30, false);
  ASSERT_TRUE(WaitUntil([] { return AnalyticsKit::Collector()->stats().delivered == 3; }));

  const nlohmann::json kept = StudioGet(Origin(server) + "/analytics/install/" + installId);
  ASSERT_EQ(kept["events"].size(), 3u) << kept;
  EXPECT_EQ(kept["events"][0]["name"], "login");
  EXPECT_EQ(kept["events"][1]["name"], "ZumoLevelStart");
  EXPECT_EQ(kept["events"][1]["params"], nlohmann::json({{"Level", 5}}));
  EXPECT_EQ(kept["events"][1]["playerId"], "PID_PLAYER0001");
  EXPECT_EQ(kept["events"][2]["name"], "ZumoLevelComplete");
  EXPECT_TRUE(kept["events"][2]["playerId"].is_null());
}

}  // namespace
}  // namespace services_test

namespace services_test {
namespace {

TEST_F(AnalyticsKitTest, AttributionSendsOnlyOnceStartedWithAGoodKey) {
  Warnings warnings;
  // A server that refuses everything keeps accepted events in the queue, so the waiting count
  // tells exactly what was let through.
  StubHttp stub(503);
  AnalyticsKit::Configure(Quick(stub.Url("/analytics/events"), ""));
  // Each key breaks one half of the rule: the first is too short, the second has 22 characters but
  // one of them is a hyphen.
  for (const char* key : {"short", "k7QmR2xV9pL4nT8wZ3c-6b"}) {
    AttributionManager::InitAttribution(key, "dev.example.game");
    EXPECT_FALSE(AttributionManager::Started()) << key;
  }
  EXPECT_EQ(warnings.Containing("InitAttribution failed: the developer key is not 22 letters and digits"), 2u);
  EXPECT_EQ(warnings.Containing("k7QmR2"), 0u);  // the key itself is never written
  // An event logged before a good start is lost, not kept for later. That is why the count after
  // the good key is 1 and not 2.
  AttributionManager::Log("af_inters_ad_eligible");
  EXPECT_EQ(AnalyticsKit::Collector()->stats().waiting, 0u);
  AttributionManager::InitAttribution("k7QmR2xV9pL4nT8wZ3cY6b", "dev.example.game");
  AttributionManager::Log("af_inters_ad_eligible");
  EXPECT_EQ(AnalyticsKit::Collector()->stats().waiting, 1u);
  // The fixture's TearDown does not reset this manager, so the test that started it has to.
  AttributionManager::ResetForTests();
}

}  // namespace
}  // namespace services_test
