// The connection against the game server itself (server/, started on a free
// loopback port with an in-memory store): the session start with its
// follow-up requests and where each reply is kept, both leaderboards under
// their areas' keys, the challenge reply under both its names, a refused
// request that changes nothing, and the server
// killed and started again while the game runs, after which a new session
// begins. No log line shows the session's token.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "online/message_registry.h"
#include "online/messages/cs_requests.h"
#include "online/messages/sc_replies.h"
#include "online/stored_replies.h"
#include "tests/online/live_connection_env.h"

namespace online_test {
namespace {

class ServerConnection : public LiveConnectionTest {
 protected:
  static GameServerProcess::Config ServerConfig(int port = 0) {
    GameServerProcess::Config config;
    config.port = port;
    config.env = {"SERVER_DEFAULT_COUNTRY=VN", R"(SERVER_APP_CONFIG={"greeting":"hello"})",
                  R"(SERVER_CHALLENGES=[{"level":7,"openDate":0,"paths":[1,2,3],"stars":[4,5],"levelType":1},)"
                  R"({"level":8,"openDate":4102444800000}])"};
    return config;
  }
  eng::Prefs& prefs() { return engine->prefs(); }

  /// The challenge request by its older name, which the game itself no
  /// longer sends, so that the server answers by the older reply name.
  struct OlderChallengeRequest : MessageOut {
    static constexpr const char* kName = "CS_GET_CHALLENGE_INFO";
    OlderChallengeRequest() : MessageOut(kName) {}
    nlohmann::ordered_json Body() const override { return nlohmann::ordered_json::object(); }
  };

  /// The session's token, once it started: no log line may show it.
  void KeepTokenSecret() {
    ASSERT_TRUE(GameManager::sCInitSession);
    ASSERT_FALSE(GameManager::sCInitSession->accessToken.empty());
    secrets.push_back(GameManager::sCInitSession->accessToken);
  }
};

TEST_F(ServerConnection, SessionStartKeepsEveryReplyAndTheBoardsGoUnderTheirKeys) {
  GameServerProcess server(ServerConfig());
  StartPeer(server);
  StartSession(server.Url());
  KeepTokenSecret();

  // The session reply: the country taken by the profile, the configuration stored protected.
  EXPECT_EQ(GameManager::me.countryCode, "VN");
  EXPECT_EQ(AppConfig::CONFIG.values, nlohmann::json({{"greeting", "hello"}}));
  EXPECT_EQ(AntiCheatPref::GetString("pref_app_config"), R"({"greeting":"hello"})");
  // The follow-ups' replies: the challenges and the rank, kept, stored, read back the next start.
  EXPECT_EQ(GameManager::challengeInfo->level, 7);
  ASSERT_TRUE(GameManager::nextChallengeInfo);
  EXPECT_EQ(GameManager::nextChallengeInfo->openDate, 4102444800000LL);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::CHALLENGE), 7);
  EXPECT_EQ(GameManager::sCGetRank->rank, 1);  // the only player
  GameManager::challengeInfo.reset();
  GameManager::sCGetRank.reset();
  GameManager::Init();
  ASSERT_TRUE(GameManager::challengeInfo && GameManager::sCGetRank);
  EXPECT_EQ(GameManager::challengeInfo->paths, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GameManager::sCGetRank->rank, 1);

  // Each board under its area's key, the player's own row in it.
  for (const int area : {CSGetLeaderBoard::AREA_ALL, CSGetLeaderBoard::AREA_COUNTRY}) {
    SCOPED_TRACE(area);
    const std::string key = SCGetLeaderBoard::StoreKey(area);
    NetworkBehaviour::Send(CSGetLeaderBoard(GameManager::me.playerId, area));
    ASSERT_TRUE(RunUntil([&] { return prefs().HasKey(key); }));
    SCGetLeaderBoard board;
    ASSERT_TRUE(stored_replies::Load(key, board));
    EXPECT_EQ(board.area, area);
    ASSERT_TRUE(board.myItem);
    EXPECT_EQ(board.myItem->name, GameManager::me.name);
    EXPECT_EQ(board.myItem->rank, 1);
  }

  // The challenge reply under either name: the server answers the older
  // request by the older reply name, which the game reads the same way.
  ConnectionManager::Registry().DeclareOut<OlderChallengeRequest>(OlderChallengeRequest::kName);
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "older name" : "current name");
    GameManager::challengeInfo->level = 0;  // so that each reply is seen to act
    prefs().SetString("pref_challenge_info", "{}");
    if (older) {
      NetworkBehaviour::Send(OlderChallengeRequest());
    } else {
      NetworkBehaviour::Send(CSGetChallengeInfo());
    }
    ASSERT_TRUE(RunUntil([] { return GameManager::challengeInfo->level == 7; })) << ::testing::PrintToString(lines);
    EXPECT_EQ(ChallengeInfo::FromJson(nlohmann::json::parse(prefs().GetString("pref_challenge_info"))).level, 7);
  }

  // A request the server refuses (another player's rank): its reply reaches
  // the bus with its status and changes nothing.
  const std::string storedRank = prefs().GetString("pref_sc_get_rank");
  std::vector<int> statuses;
  EventManager::AddEvent("SC_GET_RANK", this, [&](EventArgs args) {
    statuses.push_back(dynamic_cast<const SCGetRank&>(*args[0]).status);
  });
  NetworkBehaviour::Send(CSGetRank("PID_AAAAAAAAAA"));
  ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }));
  EventManager::RemoveEvent("SC_GET_RANK", this);
  EXPECT_NE(statuses[0], 0);
  EXPECT_EQ(prefs().GetString("pref_sc_get_rank"), storedRank);
  EXPECT_EQ(GameManager::sCGetRank->rank, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();

  // The token is in no plain preference.
  for (const char* key : {"pref_sc_get_rank", "pref_challenge_info", "pref_app_config", "pref_me",
                          "pref_sc_get_leader_board_all", "pref_sc_get_leader_board_country"})
    EXPECT_EQ(prefs().GetString(key).find(secrets.back()), std::string::npos) << key;
}

TEST_F(ServerConnection, AServerKilledAndStartedAgainGivesTheGameANewSession) {
  auto first = std::make_unique<GameServerProcess>(ServerConfig());
  StartPeer(*first);
  const int port = first->port();
  StartSession(first->Url());
  KeepTokenSecret();
  const std::string firstToken = GameManager::sCInitSession->accessToken;
  const auto firstRank = GameManager::sCGetRank;

  first->Kill();
  ASSERT_TRUE(RunUntil([] { return !ConnectionManager::connected; }));
  const long framesBefore = frames;
  RunFrames(60);  // the game goes on
  EXPECT_EQ(frames, framesBefore + 60);

  GameServerProcess second(ServerConfig(port));
  StartPeer(second);
  ASSERT_TRUE(RunUntil([&] { return GameManager::sCInitSession->accessToken != firstToken; }))
      << ::testing::PrintToString(lines);
  KeepTokenSecret();
  EXPECT_TRUE(ConnectionManager::connected);
  EXPECT_TRUE(Logged("ConnectionManager: OnDisconnect"));
  EXPECT_TRUE(Logged("ConnectionManager: OnReconnecting"));
  EXPECT_TRUE(Logged("ConnectionManager: OnReconnect"));
  // The new session's follow-ups were answered too.
  EXPECT_TRUE(RunUntil([&] { return GameManager::sCGetRank != firstRank; }));
}

}  // namespace
}  // namespace online_test
