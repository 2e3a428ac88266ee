// The connection's receive and send paths without a network: each reply's
// reaction and where it is kept, a non-zero status, frames that are damaged in
// every way a server could damage them, the remote switches, and the log
// lines (queued to the next frame, secrets masked, floods summarised).
#include <gtest/gtest.h>

#include <stdexcept>

#include "online/message_registry.h"
#include "online/messages/cs_requests.h"
#include "online/stored_replies.h"
#include "tests/online/online_test_env.h"

namespace online_test {
namespace {

// Frames are handed straight to ConnectionManager, and the tests read what came of them: hook
// calls in kept, requests in sent, replies on the bus, and the stored values. Log lines are
// queued, so a test has to call Pump before it reads lines or errors. Replies are stored at the
// end of a frame as well, though stored_replies::Load already sees a reply that is still waiting
// to be written. Most checks compare the store before and after a frame to show that a refused one
// left no trace.
const nlohmann::json kChallenge = {{"level", 7}, {"assetbundle", "c7"}, {"openDate", 0}, {"paths", {1, 2, 3}},
                                   {"stars", nlohmann::json::array({4})}, {"levelType", 1}, {"assetbundlePath", "challengepath"}};

// Works on its own copy of the fields and sets the three common ones last, so a token passed in
// among the fields would be blanked. Tests that need a token put it on the returned object.
nlohmann::json Reply(nlohmann::json fields, int status = 0) {
  fields["status"] = status;
  fields["msg"] = status == 0 ? "ok" : "refused";
  fields["accessToken"] = "";
  return fields;
}

// The same row serves as the top list's single entry and as the player's own item. The token is
// set after Reply because Reply blanks it. array() is spelled out because braces around a single
// value need not give a list.
nlohmann::json LeaderBoard(int area) {
  const nlohmann::json row = {{"rank", 1}, {"playerId", "PID_A"}, {"name", "Ana"}, {"avatar", ""}, {"totalStar", 180},
                              {"countryCode", "VN"}};
  nlohmann::json body = Reply({{"playerId", "PID_TEST"}, {"area", area}, {"top100", nlohmann::json::array({row})}, {"topNearby", nlohmann::json::array()},
                               {"myItem", row}});
  body["accessToken"] = "lb-SECRET-5678";
  return body;
}

class ConnectionReceive : public OnlineTest {
 protected:
  void SetUp() override {
    AttachSocket();
    RecordHooks();
  }
};

TEST_F(ConnectionReceive, SessionReplyKeepsTheConfigurationAndAsksForChallengeAndRank) {
  // The recorder has to exist before the frame arrives, since the bus hands a reply to those
  // listening at that moment.
  BusRecorder bus({"SC_INIT_SESSION"});
  nlohmann::json body = Reply({{"appConfig", {{"greeting", "hello"}}}, {"countryCode", "VN"}});
  body["accessToken"] = "tk-SECRET-1234";
  Receive("SC_INIT_SESSION", body);

  EXPECT_EQ(kept, std::vector<std::string>{"session VN"});
  // The configuration is kept twice: in memory for the running game and, as compact JSON text, in
  // the protected store.
  EXPECT_EQ(AppConfig::CONFIG.values, nlohmann::json({{"greeting", "hello"}}));
  EXPECT_EQ(AntiCheatPref::GetString("pref_app_config"), R"({"greeting":"hello"})");
  // The order counts: the challenge is asked for before the rank.
  ASSERT_EQ(SentNames(), (std::vector<std::string>{"CS_GET_CHALLENGE_INFO_2", "CS_GET_RANK"}));
  EXPECT_EQ(sent[0]["body"], nlohmann::json::object());
  EXPECT_EQ(sent[1]["body"], nlohmann::json({{"playerId", "PID_TEST"}}));
  EXPECT_EQ(bus.received, std::vector<std::string>{"SC_INIT_SESSION status 0"});

  // Logged at the next frame, the token masked.
  EXPECT_TRUE(lines.empty());
  ConnectionManager::Pump();
  bool logged = false;
  // Looks for the line by its start, because the sent requests put lines of their own into the
  // same queue.
  for (const std::string& line : lines)
    if (line.rfind("ConnectionManager: Receiver message: SC_INIT_SESSION | ", 0) == 0) {
      logged = true;
      EXPECT_NE(line.find(R"("accessToken":"***")"), std::string::npos) << line;
    }
  EXPECT_TRUE(logged);
}

TEST_F(ConnectionReceive, RankAndLeaderBoardsAreStoredWithTheirTokenOnlyProtected) {
  nlohmann::json rank = Reply({{"rank", 42}, {"rankPoint", 12.5}});
  rank["accessToken"] = "tk-SECRET-1234";
  Receive("SC_GET_RANK", rank);
  EXPECT_EQ(kept, std::vector<std::string>{"rank 42"});
  const std::string plain = prefs().GetString("pref_sc_get_rank");
  // The readable entry holds null where the token was, and the token goes under a protected key of
  // its own. Load puts the two together again, as the check on stored.accessToken shows. Comparing
  // the whole text also fixes the order of the fields.
  EXPECT_EQ(plain, R"({"status":0,"msg":"ok","accessToken":null,"rank":42,"rankPoint":12.5})");
  EXPECT_FALSE(prefs().GetString("anticheat_pref_sc_get_rank_access_token").empty());
  SCGetRank stored;
  ASSERT_TRUE(stored_replies::Load("pref_sc_get_rank", stored));
  EXPECT_EQ(stored.rank, 42);
  EXPECT_FLOAT_EQ(stored.rankPoint, 12.5f);
  EXPECT_EQ(stored.accessToken, "tk-SECRET-1234");

  // Each area under its own key; any other area is handed on but kept nowhere.
  BusRecorder bus({"SC_GET_LEADER_BOARD"});
  const struct {
    int area;
    // A null key marks an area that is not stored; the loop then expects an unchanged store
    // instead of a loadable board.
    const char* key;
  } areas[] = {{0, "pref_sc_get_leader_board_all"}, {1, "pref_sc_get_leader_board_country"}, {2, nullptr}};
  for (const auto& a : areas) {
    SCOPED_TRACE(a.area);
    const auto before = StoreSnapshot();
    Receive("SC_GET_LEADER_BOARD", LeaderBoard(a.area));
    if (!a.key) {
      EXPECT_EQ(StoreSnapshot(), before);
      continue;
    }
    EXPECT_EQ(prefs().GetString(a.key).find("lb-SECRET"), std::string::npos);
    SCGetLeaderBoard board;
    ASSERT_TRUE(stored_replies::Load(a.key, board));
    EXPECT_EQ(board.area, a.area);
    ASSERT_EQ(board.top100.size(), 1u);
    EXPECT_EQ(board.top100[0].name, "Ana");
    ASSERT_TRUE(board.myItem);
    EXPECT_EQ(board.myItem->totalStar, 180);
    EXPECT_EQ(board.accessToken, "lb-SECRET-5678");
  }
  // Three replies for three areas: the one that was not stored still reached the bus.
  EXPECT_EQ(bus.received.size(), 3u);

  // A later reply without a token leaves none behind.
  Receive("SC_GET_RANK", Reply({{"rank", 40}}));
  SCGetRank later;
  ASSERT_TRUE(stored_replies::Load("pref_sc_get_rank", later));
  EXPECT_EQ(later.rank, 40);
  EXPECT_EQ(later.accessToken, "");
  // The protected key itself must go. If it stayed, Load would join the new rank 40 to the token
  // that came with rank 42.
  EXPECT_FALSE(prefs().HasKey("anticheat_pref_sc_get_rank_access_token"));
}

TEST_F(ConnectionReceive, RepliesOfOneFrameAreStoredOnceTheLastOfEachKey) {
  // Delivered as the pump does, before the frame's end writes the store.
  for (const int rank : {7, 8, 9})
    ConnectionManager::OnMessage(nlohmann::json{{"name", "SC_GET_RANK"}, {"body", Reply({{"rank", rank}})}}.dump());
  SCGetRank read;  // a reader within the frame sees the last one
  ASSERT_TRUE(stored_replies::Load("pref_sc_get_rank", read));
  EXPECT_EQ(read.rank, 9);

  // A fifth value would do as well, but 10 differs from the 9 just read, so the raw entry checked
  // below must come from this reply. It is read after Pump, which ends the frame and writes the
  // store.
  ConnectionManager::OnMessage(nlohmann::json{{"name", "SC_GET_RANK"}, {"body", Reply({{"rank", 10}})}}.dump());
  ConnectionManager::Pump();
  EXPECT_EQ(nlohmann::json::parse(prefs().GetString("pref_sc_get_rank"))["rank"], 10);
}

TEST_F(ConnectionReceive, ChallengeReplyWorksUnderBothNames) {
  for (const char* name : {"SC_GET_CHALLENGE_INFO_2", "SC_GET_CHALLENGE_INFO"}) {
    SCOPED_TRACE(name);
    kept.clear();
    // Both passes need the same start: the first one leaves level 8 under this key, and its hook
    // calls in kept.
    prefs().SetString("pref_next_challenge_info", R"({"level":3})");
    BusRecorder bus({name});

    // Only the current challenge: stored; the next one in the store unchanged, in memory none.
    Receive(name, Reply({{"challengeInfo", kChallenge}}));
    // The hook reports no next challenge although the store holds level 3, so it is told what the
    // reply carried and not what was stored earlier.
    EXPECT_EQ(kept, std::vector<std::string>{"challenge 7 next none"});
    EXPECT_EQ(ChallengeInfo::FromJson(nlohmann::json::parse(prefs().GetString("pref_challenge_info"))).paths,
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(prefs().GetString("pref_next_challenge_info"), R"({"level":3})");

    // Both: both stored.
    nlohmann::json next = kChallenge;
    next["level"] = 8;
    // This value is far above 2147483647, the largest 32-bit signed integer, so reading it back
    // unchanged shows that openDate keeps 64 bits on the way in and out.
    next["openDate"] = 1893456000000LL;
    Receive(name, Reply({{"challengeInfo", kChallenge}, {"nextChallengeInfo", next}}));
    EXPECT_EQ(ChallengeInfo::FromJson(nlohmann::json::parse(prefs().GetString("pref_next_challenge_info"))).openDate,
              1893456000000LL);

    // No current challenge: nothing changes, whichever name.
    const auto before = StoreSnapshot();
    const size_t keptBefore = kept.size();
    Receive(name, Reply({{"nextChallengeInfo", next}}));
    EXPECT_EQ(StoreSnapshot(), before);
    EXPECT_EQ(kept.size(), keptBefore);
    // All three replies of this pass reached the bus, including the last, which changed nothing.
    EXPECT_EQ(bus.received.size(), 3u);
  }
}

TEST_F(ConnectionReceive, NonZeroStatusChangesNothingButReachesTheBus) {
  // These replies carry fields that a zero status would let through to the handler's reaction, and
  // the codes 1, 2 and 3 show that the refusal is not tied to one particular value.
  const std::pair<const char*, nlohmann::json> replies[] = {
      {"SC_INIT_SESSION", Reply({{"appConfig", {{"a", 1}}}, {"countryCode", "VN"}}, 1)},
      {"SC_GET_RANK", Reply({{"rank", 99}}, 1)},
      {"SC_GET_CHALLENGE_INFO_2", Reply({{"challengeInfo", kChallenge}}, 2)},
      {"SC_GET_LEADER_BOARD", Reply({{"area", 0}}, 3)},
  };
  for (const auto& [name, body] : replies) {
    SCOPED_TRACE(name);
    BusRecorder bus({name});
    const auto before = StoreSnapshot();
    Receive(name, body);
    EXPECT_EQ(StoreSnapshot(), before);
    // dump() turns the number into text, so the reply to the leaderboard is expected as
    // "SC_GET_LEADER_BOARD status 3".
    EXPECT_EQ(bus.received, std::vector<std::string>{std::string(name) + " status " + body["status"].dump()});
  }
  EXPECT_TRUE(kept.empty());
  EXPECT_TRUE(sent.empty());  // no follow-up requests
  EXPECT_TRUE(AppConfig::CONFIG.values.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(ConnectionReceive, DamagedFramesAreLoggedOnceAndChangeNothing) {
  // A good reply first puts rank 5 into the store, so a damaged frame that overwrote or cleared it
  // would show up in the snapshot.
  Receive("SC_GET_RANK", Reply({{"rank", 5}}));
  BusRecorder bus({"SC_GET_RANK", "SC_GET_LEADER_BOARD", "SC_GET_CHALLENGE_INFO_2", "SC_INIT_SESSION"});
  const auto stored = StoreSnapshot();
  // One hundred opening brackets and as many closing ones: well-formed JSON, but nested very deep.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  struct Case {
    std::string frame;
    const char* firstLine;  // the error line that must open the report
  };
  // The cases go from text that is no frame at all, through a wrong name or body, to single fields
  // of the wrong kind. Among the ranks, 1e20 is beyond a 64-bit integer, whose limit is about
  // 9.2e18, and 2.5 is not whole; both are refused and not rounded or cut.
  const Case cases[] = {
      {"not json", "Error when handler"},
      {"", "Error when handler"},
      {"[1,2]", "Error when handler"},
      {R"({"body":{}})", "Error when handler"},
      {R"({"name":7,"body":{}})", "Error when handler"},
      {R"({"name":"SC_NOPE","body":{"accessToken":"tk-SECRET-1234"}})", "Could not find handler"},
      {R"({"name":"SC_GET_RANK","body":"{not json"})", "Error when handler"},
      {R"({"name":"SC_GET_RANK","body":[1]})", "Error when handler"},
      {R"({"name":"SC_GET_RANK","body":{"rank":"high","accessToken":"tk-SECRET-1234"}})", "Error when handler"},
      {R"({"name":"SC_GET_RANK","body":{"rank":1e20}})", "Error when handler"},
      {R"({"name":"SC_GET_RANK","body":{"rank":2.5}})", "Error when handler"},
      {R"({"name":"SC_GET_RANK","body":{"status":"0"}})", "Error when handler"},
      {R"({"name":"SC_GET_LEADER_BOARD","body":{"area":0,"top100":{"rank":1}}})", "Error when handler"},
      {R"({"name":"SC_GET_LEADER_BOARD","body":{"area":0,"myItem":3}})", "Error when handler"},
      {R"({"name":"SC_GET_LEADER_BOARD","body":{"area":0,"top100":[null]}})", "Error when handler"},
      {R"({"name":"SC_GET_CHALLENGE_INFO_2","body":{"challengeInfo":{"level":1,"paths":["a"]}}})", "Error when handler"},
      {R"({"name":"SC_INIT_SESSION","body":{"appConfig":"x"}})", "Error when handler"},
      {R"({"name":"SC_GET_RANK","body":)" + deep + "}", "Error when handler"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    // Emptied for each case, so that errors[0] is the first line this very frame caused.
    errors.clear();
    ConnectionManager::OnMessage(c.frame);
    ConnectionManager::Pump();
    ASSERT_FALSE(errors.empty());
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(errors[0].rfind(std::string("ConnectionManager: ") + c.firstLine + " for message: ", 0), 0u) << errors[0];
    // The report names the frame and, for a decoding error, what was wrong: never more.
    EXPECT_LE(errors.size(), 2u);
    EXPECT_EQ(StoreSnapshot(), stored);
  }
  // Not even the frames with a known name and a partly good body were handed on.
  EXPECT_TRUE(bus.received.empty());
  EXPECT_TRUE(sent.empty());

  // And the next good frame is handled.
  Receive("SC_GET_RANK", Reply({{"rank", 6}}));
  EXPECT_EQ(bus.received, std::vector<std::string>{"SC_GET_RANK status 0"});
}

TEST_F(ConnectionReceive, AFailingHandlerIsCaughtAndTheNextFrameHandled) {
  bool fail = true;
  int handled = 0;
  EventManager::AddEvent("SC_GET_LIST_DAILY_QUEST", this, [&](EventArgs /*args*/) {
    // Counted before the throw, so the failing call is included in the expected total of 2.
    ++handled;
    if (fail) throw std::runtime_error("the view could not draw the page");
  });
  const nlohmann::json page = Reply({{"page", 2}, {"dailyQuestInfos", nlohmann::json::array({{{"level", 3}, {"day", "Mon"}}})}, {"endNext", true}});
  // The exception has to be caught inside the delivery; if it came out here, the test would end
  // before the second frame.
  Receive("SC_GET_LIST_DAILY_QUEST", page);
  fail = false;
  Receive("SC_GET_LIST_DAILY_QUEST", page);
  // The listener refers to local variables of this test, so it is taken off the bus before they go
  // out of scope.
  EventManager::RemoveEvent("SC_GET_LIST_DAILY_QUEST", this);
  ConnectionManager::Pump();
  EXPECT_EQ(handled, 2);
  // Both lines belong to the first frame: one names the frame, the other carries the exception's
  // text. The second frame adds none.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("ConnectionManager: Error when handler for message: {", 0), 0u);
  EXPECT_EQ(errors[1], "ConnectionManager: the view could not draw the page");
}

TEST_F(ConnectionReceive, SendingFollowsTheSwitchAndNeverLogsASecret) {
  // Server sending switched off: nothing goes out, replies are still handled.
  RemoteAppConfig::CONFIG.enableLogServer = false;
  // With the switch off this request is dropped, not kept for later: sent is still empty below and
  // holds just the push message once sending is on again.
  ConnectionManager::SendMessage(CSGetRank("PID_TEST"));
  Receive("SC_GET_RANK", Reply({{"rank", 3}}));
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(kept, std::vector<std::string>{"rank 3"});
  RemoteAppConfig::CONFIG.enableLogServer = true;

  CSPushNotificationToken push;
  push.token = "push-SECRET-9";
  ConnectionManager::SendMessage(push);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"]["token"], "push-SECRET-9");  // the server gets it; the log does not
  ConnectionManager::Pump();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), R"(ConnectionManager: Send message: CS_PUSH_NOTIFICATION_TOKEN | {"token":"***"})");

  // A type the registries do not know is refused, told, and not sent.
  class Undeclared : public MessageOut {
   public:
    Undeclared() : MessageOut("CS_UNDECLARED") {}
    nlohmann::ordered_json Body() const override { return nlohmann::ordered_json::object(); }
  };
  ConnectionManager::SendMessage(Undeclared());
  ConnectionManager::Pump();
  // Still the one push message from before, so the undeclared type did not go out.
  EXPECT_EQ(sent.size(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("CS_UNDECLARED"), std::string::npos);
}

TEST_F(ConnectionReceive, AFloodIsWrittenWithinTheBudgetAndSummarised) {
  // Each of these frames has an unknown name and so asks for one error line, 10000 in all within a
  // single window.
  for (int i = 0; i < 10000; ++i) ConnectionManager::OnMessage(R"({"name":"SC_FLOOD","body":{}})");
  // Runs a full window of frames, because the summary is written when the window ends.
  for (int frame = 0; frame < ConnectionLog::kWindowFrames; ++frame) ConnectionManager::Pump();
  // The budget's lines plus one summary. The summary counts 9,960 unwritten lines, so 10000 - 9960
  // = 40 were written and errors holds 41.
  ASSERT_EQ(errors.size(), ConnectionLog::kLinesPerWindow + 1);
  EXPECT_EQ(errors.back(), "ConnectionManager: 9,960 more log lines of the last second were not written (a flood)");
  // The next window writes again.
  ConnectionManager::OnMessage(R"({"name":"SC_FLOOD","body":{}})");
  ConnectionManager::Pump();
  // One line more than before, 42 with the numbers above: the new window starts with a fresh
  // budget.
  EXPECT_EQ(errors.size(), ConnectionLog::kLinesPerWindow + 2);
}

}  // namespace
}  // namespace online_test
