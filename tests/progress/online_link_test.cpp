// The progress store's side of the connection: the replies cached by an
// earlier run are read back at start (the rank with its token from the
// protected copy), and a damaged one is logged and left out while the others
// still load.
#include <gtest/gtest.h>

#include "online/messages/sc_replies.h"
#include "online/stored_replies.h"
#include "progress/progress_hooks.h"
#include "tests/progress/progress_test_env.h"

namespace {

using progress_test::ProgressTest;

class OnlineLink : public ProgressTest {
 protected:
  void SetUp() override { InstallProgressHooks(); }
  void TearDown() override { NetworkBehaviour::SetMessageSender(nullptr); }

  void StoreEarlierRun() {
    prefs().SetString("pref_challenge_info", R"({"level":7,"paths":[1,2]})");
    prefs().SetString("pref_next_challenge_info", R"({"level":8,"openDate":1893456000000})");
    SCGetRank rank;
    rank.rank = 42;
    rank.rankPoint = 12.5f;
    rank.accessToken = "tk-earlier";
    stored_replies::Store("pref_sc_get_rank", rank);
  }
};

TEST_F(OnlineLink, RepliesOfAnEarlierRunAreReadBackAtStart) {
  StoreEarlierRun();
  GameManager::Init();
  ASSERT_TRUE(GameManager::challengeInfo && GameManager::nextChallengeInfo && GameManager::sCGetRank);
  EXPECT_EQ(GameManager::challengeInfo->paths, (std::vector<int>{1, 2}));
  EXPECT_EQ(GameManager::nextChallengeInfo->openDate, 1893456000000LL);
  EXPECT_EQ(GameManager::sCGetRank->rank, 42);
  EXPECT_EQ(GameManager::sCGetRank->accessToken, "tk-earlier");
  EXPECT_TRUE(errors.empty());
}

TEST_F(OnlineLink, ADamagedCachedReplyIsLoggedAndLeftOut) {
  struct Case {
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"pref_challenge_info", "{not json"},
      {"pref_challenge_info", R"({"level":"seven"})"},
      {"pref_sc_get_rank", R"({"rank":[1]})"},
      {"anticheat_pref_sc_get_rank_access_token", "not base64!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    GameManager::ResetForTests();
    InstallProgressHooks();
    errors.clear();
    StoreEarlierRun();
    prefs().SetString(c.key, c.value);
    GameManager::Init();
    ASSERT_EQ(errors.size(), 1u);
    const bool rankDamaged = std::string(c.key).find("rank") != std::string::npos;
    EXPECT_EQ(GameManager::sCGetRank == nullptr, rankDamaged);
    EXPECT_EQ(GameManager::challengeInfo == nullptr, !rankDamaged);
    EXPECT_TRUE(GameManager::nextChallengeInfo);
    EXPECT_EQ(prefs().GetString(c.key), c.value);  // left as it was
  }
}

}  // namespace
