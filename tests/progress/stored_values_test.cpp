// What comes back from storage when it is not what the game wrote: an
// unreadable profile or progress map is kept aside, byte for byte, before a
// default is saved over it; numbers out of range are clamped or dropped with
// a log line, and sums and counts made from them never overflow.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>

#include "foundation/pref_keys.h"
#include "tests/progress/progress_test_env.h"

namespace {

using Mode = Constant::Mode;
using progress_test::ProgressTest;

// The headless test clock starts at 2023-11-14 22:13:20 UTC.
constexpr const char* kStamp = "20231114T221320";

// Each test writes raw values into the store, calls Start, and then looks at what GameManager made
// of them and which error lines were captured.
class StoredValuesTest : public ProgressTest {
 protected:
  // GameManager::Init is left to Start, since the values under test must be in the store before
  // anything is loaded.
  void SetUp() override { GameManager::selectedMode = Mode::NORMAL; }

  // A fresh start on whatever the store holds now.
  void Start() {
    // Clears the values held in memory, so what follows can only come from the store; the engine
    // and its store live on through the call.
    GameManager::ResetForTests();
    GameManager::selectedMode = Mode::NORMAL;
    GameManager::Init();
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : errors)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(StoredValuesTest, AnUnreadableProfileIsKeptAsideBeforeANewOneIsSaved) {
  struct Case {
    const char* what;
    std::string clear;      // stored under "pref_me"
    std::string protected_;  // stored under "anticheat_pref_me"; "" for none
  };
  // In the first case the clear copy is readable but the protected one is not. The clear copy is
  // not used as a substitute: the test expects a new 14-character id, not PID_OLD.
  const Case cases[] = {
      {"enciphered copy that is not Base64", R"({"playerId":"PID_OLD","coin":77})", "%%% not base64 %%%"},
      {"enciphered copy of text that is not JSON", R"({"coin":)", AntiCheatPref::Encrypt(R"({"coin":)")},
      {"JSON that is not an object", "[1,2]", AntiCheatPref::Encrypt("[1,2]")},
      {"only a clear copy, and it is not JSON", "coins: 77", ""},
  };
  const std::string aside = std::string("pref_me_unreadable_") + kStamp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the copies set aside by the previous case. The stamp is the same for every case, so
    // a leftover would already hold the plain name.
    prefs().DeleteAll();
    errors.clear();
    prefs().SetString("pref_me", c.clear);
    if (!c.protected_.empty()) prefs().SetString("anticheat_pref_me", c.protected_);

    Start();
    // The default "-" tells a missing key from an empty one. Each copy is kept raw under its own
    // name, so the last case, with no protected copy, has none of that kind set aside.
    EXPECT_EQ(prefs().GetString(aside, "-"), c.clear);
    EXPECT_EQ(prefs().GetString("anticheat_" + aside, "-"), c.protected_.empty() ? "-" : c.protected_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("profile"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside), std::string::npos) << errors[0];
    // The new profile is stored at once, so the next start reads it back.
    EXPECT_EQ(GameManager::me.playerId.size(), 14u);
    EXPECT_EQ(User::LoadFromLocal(), GameManager::me);

    const std::string id = GameManager::me.playerId;
    errors.clear();
    // The stored profile is now readable, so this start must load it and set nothing aside; a
    // second copy at the same stamp would get the suffix -2.
    Start();
    EXPECT_EQ(GameManager::me.playerId, id);
    EXPECT_FALSE(prefs().HasKey(aside + "-2"));
    EXPECT_TRUE(errors.empty()) << errors[0];
  }
}

TEST_F(StoredValuesTest, UnreadableProgressMapsAreKeptAsideToo) {
  prefs().SetString("pref_heart_map", "{broken");
  prefs().SetString("anticheat_pref_num_star_levels", "AAAA");  // deciphers to bad padding
  // Readable, yet not used once the protected copy fails; it is kept aside along with it.
  prefs().SetString("pref_num_star_levels", R"({"4":2})");
  Start();
  EXPECT_TRUE(GameManager::heartDic.empty());
  EXPECT_TRUE(GameManager::starByLevelDic.empty());
  EXPECT_EQ(errors.size(), 2u);

  // These saves write over both damaged maps, so the copies set aside must exist by then or the
  // old text is lost.
  GameManager::EatHeart(Mode::NORMAL, 3, 12);
  GameManager::UpdateNumStar(2, 1);
  EXPECT_EQ(prefs().GetString(std::string("pref_heart_map_unreadable_") + kStamp), "{broken");
  EXPECT_EQ(prefs().GetString(std::string("anticheat_pref_num_star_levels_unreadable_") + kStamp), "AAAA");
  EXPECT_EQ(prefs().GetString(std::string("pref_num_star_levels_unreadable_") + kStamp), R"({"4":2})");
  Start();
  EXPECT_TRUE(GameManager::IsEatHeart(Mode::NORMAL, 3, 12));
  EXPECT_EQ(GameManager::GetNumStar(Mode::NORMAL, 2), 1);
}

TEST_F(StoredValuesTest, NumbersOutOfRangeAreClampedOrDroppedAndLogged) {
  struct Case {
    const char* what;
    std::function<void(eng::Prefs&)> store;
    std::function<void()> check;  // runs after a start on the stored values
    const char* logged;           // part of the error line that names the refused value
  };
  const Case cases[] = {
      {"a heart eaten with the value 1e10 stays eaten",
       [](eng::Prefs& p) { p.SetString("pref_heart_map", R"({"NORMAL_1_5":1e10,"NORMAL_1_6":1})"); },
       [] {
         EXPECT_TRUE(GameManager::IsEatHeart(Mode::NORMAL, 1, 5));
         EXPECT_TRUE(GameManager::IsEatHeart(Mode::NORMAL, 1, 6));
         // 1e10 does not fit an int; it becomes 1, so the heart still counts as eaten.
         EXPECT_EQ(GameManager::heartDic["NORMAL_1_5"], 1);
       },
       "NORMAL_1_5"},
      {"stars that sum past the int range are clamped to three",
       [](eng::Prefs&) { AntiCheatPref::SetString("pref_num_star_levels", R"({"1":2147483647,"2":2147483647,"3":1})"); },
       [] {
         EXPECT_EQ(GameManager::GetNumStar(Mode::NORMAL, 1), 3);
         // Clamping comes before the sum: 3 + 3 + 1 = 7, where the raw values would overflow.
         EXPECT_EQ(GameManager::GetTotalStar(Mode::NORMAL), 7);
       },
       "clamped to 3"},
      {"star levels that are no level are dropped, the rest kept",
       [](eng::Prefs&) {
         // 0, 61, -4, 99999999999 and x are the five refused keys; only level 5 stays.
         AntiCheatPref::SetString("pref_num_star_levels", R"({"0":1,"61":2,"-4":1,"99999999999":3,"x":1,"5":2})");
       },
       [] { EXPECT_EQ(GameManager::starByLevelDic, (std::map<int, int>{{5, 2}})); },
       "has 5 entries out of range"},
      {"star counts that are no whole number are dropped",
       [](eng::Prefs&) {
         // The string, 2.5 and null are dropped. 3.0 counts as the whole number 3, and -2 is
         // raised to 0 instead of being dropped.
         AntiCheatPref::SetString("pref_num_star_levels", R"({"1":"3","2":2.5,"3":null,"4":3.0,"5":-2})");
       },
       [] { EXPECT_EQ(GameManager::starByLevelDic, (std::map<int, int>{{4, 3}, {5, 0}})); },
       "\"2\": 2.5 dropped"},
      {"a last unlocked level of two billion is one past the last level",
       [](eng::Prefs& p) { p.SetInt("pref_last_level_unlock_normal", 2'000'000'000); },
       [] {
         EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::NORMAL), Constant::MAX_LEVEL + 1);
         EXPECT_EQ(GameManager::GetTotalScore(), 0);
       },
       "pref_last_level_unlock_normal"},
      {"best scores at the int maximum add up to the int maximum",
       [](eng::Prefs& p) {
         // Unlocks up to level 3 so that all three scores count; their plain int sum would
         // overflow.
         p.SetInt("pref_last_level_unlock_normal", 3);
         for (int level = 1; level <= 3; ++level) p.SetInt(pref_keys::HighScoreLevel(Mode::NORMAL, level), INT_MAX);
       },
       [] { EXPECT_EQ(GameManager::GetTotalScore(), INT_MAX); }, nullptr},
      {"counts at the int maximum stay there",
       [](eng::Prefs& p) {
         p.SetInt("pref_num_level_played_normal", INT_MAX);
         p.SetInt(pref_keys::CharacterNumCollectedCard(Constant::CharacterId::MONGA), INT_MAX);
       },
       [] {
         // Level 9 has no played flag in this store, so starting it would add one; at INT_MAX the
         // count must hold instead.
         GameManager::SetLevelPlayed(9, Mode::NORMAL);
         EXPECT_EQ(GameManager::GetNumLevelPlayed(Mode::NORMAL), INT_MAX);
         GameManager::CollectedCard(Constant::CharacterId::MONGA, 1);
         EXPECT_EQ(GameManager::GetNumCardCollected(Constant::CharacterId::MONGA), INT_MAX);
       },
       nullptr},
      {"an equipped character or bullet that does not exist is the first one",
       [](eng::Prefs& p) {
         // One value above the range and one below it; both fall back to the first entry rather
         // than the nearest.
         p.SetInt("pref_character_equipped", 99);
         p.SetInt("pref_bullet_equipped", -1);
       },
       [] {
         EXPECT_EQ(GameManager::GetCharacterEquipped(), Constant::CharacterId::RILO);
         EXPECT_EQ(GameManager::GetBulletEquipped(), Constant::BulletId::BOMB);
       },
       "pref_character_equipped"},
      {"profile counts below zero or beyond their type",
       [](eng::Prefs&) {
         // One bad field does not cost the whole profile: the id stays, coin is raised to 0, power
         // is too large and becomes 0, and leaf, which is no number, takes the new-profile value
         // of 3.
         AntiCheatPref::SetString("pref_me", R"({"playerId":"PID_KEPT","coin":-40,"power":1e10,"leaf":"many"})");
       },
       [] {
         EXPECT_EQ(GameManager::me.playerId, "PID_KEPT");
         EXPECT_EQ(GameManager::me.coin, 0);
         EXPECT_EQ(GameManager::me.power, 0);
         EXPECT_EQ(GameManager::me.leaf, 3);
       },
       "the stored power"},
      {"coins at the long maximum stay there",
       [](eng::Prefs&) { AntiCheatPref::SetString("pref_me", R"({"coin":9223372036854775807})"); },
       [] {
         // INT64_MAX is already stored, so adding 100 must saturate.
         GameManager::me.UpdateCoin(100);
         EXPECT_EQ(GameManager::me.coin, INT64_MAX);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().DeleteAll();
    c.store(prefs());
    // Cleared after the store step, so the lines checked below come from the start or the check
    // itself.
    errors.clear();
    Start();
    c.check();
    if (c.logged) {
      EXPECT_TRUE(Logged(c.logged)) << (errors.empty() ? "no error line" : errors[0]);
    }
  }
}

}  // namespace
