// The connection against the scriptable socket.io 4 peer, for what the game
// server itself never sends or cannot show: the frames of the session start in
// their order, a refused session start, a reply sent as an object,
// bad input of every kind, the frames after a reconnection (no second
// "Login", what was sent meanwhile after the new session start), and no
// server at all. No log line of any run shows the token.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "online/connection_log.h"
#include "online/messages/cs_requests.h"
#include "online/messages/sc_replies.h"
#include "online/stored_replies.h"
#include "tests/online/live_connection_env.h"

namespace online_test {
namespace {

constexpr const char* kToken = "tk-SECRET-1234";

class PeerConnection : public LiveConnectionTest {
 protected:
  void SetUp() override {
    LiveConnectionTest::SetUp();
    secrets = {kToken};
  }
  eng::Prefs& prefs() { return engine->prefs(); }
  PeerProcess::Config PeerConfig(int port = 0) {
    PeerProcess::Config config;
    config.port = port;
    config.token = kToken;
    return config;
  }
  /// A frame as the server sends it: {"name", "body"} as JSON text.
  static nlohmann::json Frame(const std::string& name, const nlohmann::json& body) {
    return nlohmann::ordered_json{{"name", name}, {"body", body}}.dump();
  }
};

TEST_F(PeerConnection, SessionStartSendsTheProfileThenTheLoginThenTheFollowUps) {
  PeerProcess peer(PeerConfig());
  StartPeer(peer);
  StartSession(peer);

  // The peer may answer a request before it has written it down: wait for
  // its record of all four.
  ASSERT_TRUE(RunUntil([&] { return peer.ReceivedNames().size() >= 4; }, std::chrono::seconds(5)));
  const std::vector<nlohmann::json> received = peer.Received();
  ASSERT_EQ(peer.ReceivedNames(),
            (std::vector<std::string>{"CS_INIT_SESSION", "CS_LOG_EVENT", "CS_GET_CHALLENGE_INFO_2", "CS_GET_RANK"}));
  EXPECT_EQ(received[0]["argType"], "string");  // the frame travels as JSON text
  EXPECT_EQ(received[0]["body"]["playerInfo"]["playerId"], GameManager::me.playerId);
  EXPECT_EQ(received[0]["body"]["playerInfo"]["platform"], 1);
  EXPECT_EQ(received[1]["body"]["key"], "Login");
  EXPECT_EQ(received[2]["body"], nlohmann::json::object());
  EXPECT_EQ(received[3]["body"], nlohmann::json({{"playerId", GameManager::me.playerId}}));

  // The peer's leaderboard reply carries the token: stored under its area's key, the token only protected.
  NetworkBehaviour::Send(CSGetLeaderBoard(GameManager::me.playerId, CSGetLeaderBoard::AREA_COUNTRY));
  ASSERT_TRUE(RunUntil([&] { return prefs().HasKey("pref_sc_get_leader_board_country"); }));
  EXPECT_EQ(prefs().GetString("pref_sc_get_leader_board_country").find(kToken), std::string::npos);
  SCGetLeaderBoard board;
  ASSERT_TRUE(stored_replies::Load("pref_sc_get_leader_board_country", board));
  EXPECT_EQ(board.accessToken, kToken);
  EXPECT_TRUE(Logged("ConnectionManager: Receiver message: SC_INIT_SESSION | "));
}

TEST_F(PeerConnection, RefusedRepliesChangeNothingAndAFrameSentAsAnObjectIsRead) {
  PeerProcess peer(PeerConfig());
  StartPeer(peer);
  StartSession(peer);

  // Refused replies reach the bus and change nothing; the session reply sends no follow-ups.
  const std::string storedRank = prefs().GetString("pref_sc_get_rank");
  std::vector<int> statuses;
  EventManager::AddEvent("SC_GET_RANK", this, [&](EventArgs args) {
    statuses.push_back(dynamic_cast<const SCGetRank&>(*args[0]).status);
  });
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", Frame("SC_INIT_SESSION", {{"status", 1}, {"countryCode", "FR"}})}}));
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", Frame("SC_GET_RANK", {{"status", 1}, {"rank", 99}})}}));
  // As an object, which the game takes as well as text.
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", {{"name", "SC_GET_RANK"}, {"body", {{"status", 0}, {"rank", 43}}}}}}));
  ASSERT_TRUE(RunUntil([&] { return statuses.size() == 2; }));
  EventManager::RemoveEvent("SC_GET_RANK", this);
  EXPECT_EQ(statuses, (std::vector<int>{1, 0}));
  EXPECT_EQ(GameManager::sCGetRank->rank, 43);
  EXPECT_NE(prefs().GetString("pref_sc_get_rank"), storedRank);
  EXPECT_EQ(GameManager::me.countryCode, "VN");
  RunFrames(10);
  const auto names = peer.ReceivedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "CS_GET_RANK"), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PeerConnection, BadInputKeepsTheConnectionAndTheStore) {
  PeerProcess peer(PeerConfig());
  StartPeer(peer);
  StartSession(peer);
  const std::string rank = prefs().GetString("pref_sc_get_rank");
  const std::string challenge = prefs().GetString("pref_challenge_info");

  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", "not json"}}));
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", Frame("SC_NOPE", {{"accessToken", kToken}})}}));
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", Frame("SC_GET_RANK", {{"rank", "high"}, {"accessToken", kToken}})}}));
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"longText", 10 << 20}}));
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", Frame("SC_FLOOD", nlohmann::json::object())}, {"count", 10000}}));
  ASSERT_TRUE(peer.Command({{"cmd", "emit"}, {"arg", Frame("SC_GET_LIST_DAILY_QUEST", {{"page", 1}})}}));
  bool lastSeen = false;
  EventManager::AddEvent("SC_GET_LIST_DAILY_QUEST", this, [&](EventArgs) { lastSeen = true; });
  const long before = frames;
  // A bound for a hang only: under the sanitizers on a busy machine the
  // flood and the 10 MB frame take many seconds to arrive.
  ASSERT_TRUE(RunUntil([&] { return lastSeen; }, std::chrono::seconds(90)));
  EventManager::RemoveEvent("SC_GET_LIST_DAILY_QUEST", this);
  // The flood was spread over frames: a frame handles a bounded share of it.
  EXPECT_GE(frames - before, static_cast<long>(10000 / ConnectionManager::kMaxDeliveriesPerFrame));
  RunFrames(ConnectionLog::kWindowFrames);

  EXPECT_TRUE(ConnectionManager::connected);
  EXPECT_EQ(peer.Count("disconnect"), 0u);
  EXPECT_EQ(prefs().GetString("pref_sc_get_rank"), rank);
  EXPECT_EQ(prefs().GetString("pref_challenge_info"), challenge);
  EXPECT_TRUE(Logged("ConnectionManager: Error when handler for message: not json"));
  EXPECT_TRUE(Logged("ConnectionManager: Could not find handler for message: {\"name\":\"SC_NOPE\""));
  EXPECT_TRUE(Logged("ConnectionManager: refused a frame of 104857"));
  // The flood: a few lines written, the rest counted in summaries; none lost.
  size_t floodLines = 0, summarised = 0;
  for (const std::string& line : errors) {
    if (line.find("\"SC_FLOOD\"") != std::string::npos) ++floodLines;
    const size_t more = line.find(" more log lines of the last second were not written (a flood)");
    if (more == std::string::npos) continue;
    std::string count = line.substr(std::string("ConnectionManager: ").size(), more - std::string("ConnectionManager: ").size());
    count.erase(std::remove(count.begin(), count.end(), ','), count.end());
    summarised += std::stoul(count);
  }
  // Written lines are bounded by the windows the flood spanned (a loaded
  // machine spreads it over more frames), far below the flood itself.
  const long windows = (frames - before) / ConnectionLog::kWindowFrames + 2;
  EXPECT_LE(floodLines, ConnectionLog::kLinesPerWindow * static_cast<size_t>(windows));
  EXPECT_LT(floodLines, 5000u);
  EXPECT_GE(floodLines + summarised, 10000u);
  EXPECT_LE(floodLines + summarised, 10010u);
}

TEST_F(PeerConnection, AfterTheServerIsBackTheNewSessionComesFirstWithoutLogin) {
  auto first = std::make_unique<PeerProcess>(PeerConfig());
  StartPeer(*first);
  const int port = first->port();
  StartSession(*first);

  first->Kill();
  ASSERT_TRUE(RunUntil([] { return !ConnectionManager::connected; }));
  // The game goes on, and what it sends meanwhile waits for the next session.
  RunFrames(30);
  GameManager::me.SaveToRemote();
  ASSERT_TRUE(RunUntil([&] { return Logged("ConnectionManager: OnReconnecting"); }));

  PeerProcess second(PeerConfig(port));
  StartPeer(second);
  ASSERT_TRUE(RunUntil([&] { return second.ReceivedNames().size() >= 4; }))
      << ::testing::PrintToString(second.ReceivedNames());
  EXPECT_TRUE(ConnectionManager::connected);
  // A new session, without the first connection's "Login"; the profile update after it.
  EXPECT_EQ(second.ReceivedNames(),
            (std::vector<std::string>{"CS_INIT_SESSION", "CS_UPDATE_INFO", "CS_GET_CHALLENGE_INFO_2", "CS_GET_RANK"}));
  EXPECT_EQ(second.Received()[0]["body"]["playerInfo"]["playerId"], GameManager::me.playerId);
  EXPECT_TRUE(Logged("ConnectionManager: OnDisconnect"));
  EXPECT_TRUE(Logged("ConnectionManager: OnReconnect"));
}

/// A port on loopback where nothing listens (or, with `listening`, where a
/// socket takes connections and never answers).
class QuietPort {
 public:
  explicit QuietPort(bool listening) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (listening) {
      listen(fd_, 8);
    } else {
      close(fd_);
      fd_ = -1;
    }
  }
  ~QuietPort() {
    if (fd_ >= 0) close(fd_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/socket.io/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST_F(PeerConnection, WithoutAServerTheGamePlaysOnAndNothingWaits) {
  for (const bool listening : {false, true}) {
    SCOPED_TRACE(listening ? "a server that never answers" : "nothing listening");
    lines.clear();
    ConnectionManager::options.timeout = std::chrono::milliseconds(300);
    QuietPort port(listening);
    Connect(port.Url());
    GameManager::me.SaveToRemote();  // kept, not waited for
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntil([&] { return Logged("ConnectionManager: OnReconnecting"); }, std::chrono::seconds(5)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(Logged("ConnectionManager: could not connect to 127.0.0.1:"));
    if (listening) {
      EXPECT_TRUE(Logged("timeout"));
    }
    EXPECT_FALSE(ConnectionManager::connected);
    EXPECT_TRUE(errors.empty()) << errors.front();  // offline is normal: nothing to report
    ConnectionManager::CloseConnection();
  }
}

}  // namespace
}  // namespace online_test
