// The progress store: every key with its default, the start-up steps and
// their failure paths, and the progress rules (unlocks, stars, scores, hearts,
// characters, bullets) with the events they publish.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/pref_keys.h"
#include "tests/progress/progress_test_env.h"

namespace {

using Mode = Constant::Mode;
using Char = Constant::CharacterId;
using Bullet = Constant::BulletId;
using progress_test::EventRecorder;
using progress_test::ProgressTest;

class GameManagerTest : public ProgressTest {
 protected:
  // Several calls take no mode and follow this static instead, among them UpdateScore,
  // GetHighScore, UpdateNumStar and GetMaxLevel. Setting it here keeps a case from depending on
  // the mode another case left selected.
  void SetUp() override { GameManager::selectedMode = Mode::NORMAL; }

  // A catalogue with a hired character (MONGA, 3 cards) and an unowned one (LUICI).
  void UseCatalogWithHiredCharacters() {
    // LUICI has no card price and MONGA has one of 3; the card cases below rely on that
    // difference. The string must be set before ItemCatalog::Init, which is what turns it into
    // records.
    RemoteAppConfig::CONFIG.productCharStr2 =
        R"([{"characterId":0,"name":"Pako"},{"characterId":1,"name":"Luici","levelShowRewards":[4,5]},
            {"characterId":2,"name":"Monga","priceCard":3,"numRoundToHire":3}])";
    ItemCatalog::Init();
  }
};

// Each reader reads its own key and falls back to the table's default.
struct ReaderCase {
  const char* key;
  int defaultValue;  // what the reader answers on a fresh store
  int storedValue;   // written under the key; the reader must then answer it
  std::function<int()> read;
};

// Walks a table with two reads per key: one on a store without the key, which must give the
// default, and one after the key was written directly to the store. Writing past GameManager
// proves the exact key text and not just that a getter and setter agree with each other.
TEST_F(GameManagerTest, ReadersUseTheirKeyAndDefault) {
  // The spellings are uneven on purpose of the check: "pref_character_is_free1" has no underscore
  // before the id while "pref_character_num_round_left_7" has one. Values already stored are found
  // only under the exact text, so tidying a key would make them read as defaults. The trailing
  // number is the enum value, such as 1 for LUICI and 7 for ROBERT.
  const ReaderCase cases[] = {
      {"pref_last_level_unlock_normal", 1, 7, [] { return GameManager::GetLastLevelUnlock(Mode::NORMAL); }},
      {"pref_last_level_unlock_challenge", 1, 4, [] { return GameManager::GetLastLevelUnlock(Mode::CHALLENGE); }},
      {"pref_level_played_normal_3", 0, 1, [] { return int(GameManager::IsLevelPlayed(Mode::NORMAL, 3)); }},
      {"pref_level_played_challenge_3", 0, 1, [] { return int(GameManager::IsLevelPlayed(Mode::CHALLENGE, 3)); }},
      {"pref_num_level_played_normal", 0, 9, [] { return GameManager::GetNumLevelPlayed(Mode::NORMAL); }},
      {"pref_highscore_level_normal_12", 0, 4500, [] { return GameManager::GetHighScore(12); }},
      {"pref_last_level_play_normal", 1, 8, [] { return GameManager::GetLastLevelPlay(Mode::NORMAL); }},
      {"pref_last_level_play_challenge", 1, 2, [] { return GameManager::GetLastLevelPlay(Mode::CHALLENGE); }},
      {"pref_level_player_are_herenormal", 1, 14, [] { return GameManager::GetLevelPlayerAreHere(Mode::NORMAL); }},
      {"pref_version_daily_quest_level_6", 1, 3, [] { return GameManager::GetVersionDailyQuest(6); }},
      {"pref_character_is_free1", 0, 1, [] { return int(GameManager::IsFree(Char::LUICI)); }},
      {"pref_character_num_collected_card_2", 0, 5, [] { return GameManager::GetNumCardCollected(Char::MONGA); }},
      {"pref_character_equipped", 0, 6, [] { return int(GameManager::GetCharacterEquipped()); }},
      {"pref_character_num_round_left_7", 0, 2, [] { return GameManager::GetCharacterNumRoundLeft(Char::ROBERT); }},
      {"pref_bullet_is_free2", 0, 1, [] { return int(GameManager::IsFreeBullet(Bullet::BOOMERANG)); }},
      {"pref_bullet_equipped", 0, 3, [] { return int(GameManager::GetBulletEquipped()); }},
      {"pref_bullet_num_round_left_1", 0, 5, [] { return GameManager::GetBulletNumRoundLeft(Bullet::DART); }},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.key);
    GameManager::ResetForTests();  // forget the in-memory unlock copies
    // Selected again after the reset because the GetHighScore row gets its key from the selected
    // mode.
    GameManager::selectedMode = Mode::NORMAL;
    EXPECT_EQ(c.read(), c.defaultValue);
    prefs().SetInt(c.key, c.storedValue);
    // The first read may have left the default in memory. Without this second reset an unlock
    // level of 1 could be answered from there although the store now says 7.
    GameManager::ResetForTests();
    GameManager::selectedMode = Mode::NORMAL;
    EXPECT_EQ(c.read(), c.storedValue);
  }
}

struct WriterCase {
  const char* key;
  int expected;
  std::function<void()> write;
};

// The counterpart of the reader table: each row calls a setter and the result is read straight
// from the store. The rows share one store and run in order, so a row can build on those above it.
TEST_F(GameManagerTest, WritersStoreUnderTheirKey) {
  // The order matters for the played count: SetLevelPlayed(4) in the third row and
  // SetLevelPlayed(5) in the fourth together give the expected 2. Run alone, the fourth row would
  // store 1.
  const WriterCase cases[] = {
      {"pref_last_level_unlock_normal", 7, [] { GameManager::SetLastLevelUnlock(Mode::NORMAL, 7); }},
      {"pref_last_level_unlock_challenge", 3, [] { GameManager::SetLastLevelUnlock(Mode::CHALLENGE, 3); }},
      {"pref_level_played_challenge_4", 1, [] { GameManager::SetLevelPlayed(4, Mode::CHALLENGE); }},
      {"pref_num_level_played_challenge", 2, [] { GameManager::SetLevelPlayed(5, Mode::CHALLENGE); }},  // 4 and 5
      {"pref_highscore_level_normal_2", 500, [] { GameManager::UpdateScore(2, 500); }},
      {"pref_last_level_play_challenge", 9, [] { GameManager::SetLastLevelPlay(9, Mode::CHALLENGE); }},
      {"pref_level_player_are_herenormal", 12, [] { GameManager::SetLevelPlayerAreHere(12, Mode::NORMAL); }},
      {"pref_version_daily_quest_level_5", 1, [] { GameManager::SetVersionDailyQuest(5); }},
      {"pref_character_is_free1", 1, [] { GameManager::SetFree(Char::LUICI, true); }},
      {"pref_character_num_collected_card_3", 4, [] { GameManager::SetNumCardCollected(Char::MIRUBI, 4); }},
      {"pref_character_equipped", 4, [] { GameManager::SetCharacterEquipped(Char::RED); }},
      {"pref_character_num_round_left_5", 3, [] { GameManager::SetCharacterNumRoundLeft(Char::CAPTAIN, 3); }},
      {"pref_bullet_is_free1", 1, [] { GameManager::SetFreeBullet(Bullet::DART, true); }},
      {"pref_bullet_equipped", 2, [] { GameManager::SetBulletEquipped(Bullet::BOOMERANG); }},
      {"pref_bullet_num_round_left_3", 6, [] { GameManager::SetBulletNumRoundLeft(Bullet::RAINBOW, 6); }},
  };
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.key);
    c.write();
    // No row expects -99, so a key that was never written fails here instead of passing by a lucky
    // default.
    EXPECT_EQ(prefs().GetInt(c.key, -99), c.expected);
  }
}

TEST_F(GameManagerTest, EquippedCharacterDefaultsToTheRemoteSetting) {
  // No character was equipped, so the getter falls back to the configured id, and 3 is MIRUBI. A
  // stored choice is not involved here.
  RemoteAppConfig::CONFIG.characterDef = 3;
  EXPECT_EQ(GameManager::GetCharacterEquipped(), Char::MIRUBI);
}

TEST_F(GameManagerTest, AlwaysOwnedCharactersAndBulletIgnoreSetFree) {
  GameManager::SetFree(Char::RILO, false);
  GameManager::SetFree(Char::BAGIO, false);
  GameManager::SetFreeBullet(Bullet::BOMB, false);
  EXPECT_TRUE(GameManager::IsFree(Char::RILO));
  EXPECT_TRUE(GameManager::IsFree(Char::BAGIO));
  EXPECT_TRUE(GameManager::IsFreeBullet(Bullet::BOMB));
  // The refusal happens on writing as well as on reading: no key appears for id 0, so the store
  // holds no "not owned" entry that contradicts the answer above.
  EXPECT_FALSE(prefs().HasKey("pref_character_is_free0"));
  EXPECT_FALSE(prefs().HasKey("pref_bullet_is_free0"));
}

TEST_F(GameManagerTest, FreshInstallStartsAtTheBeginning) {
  GameManager::Init();
  EXPECT_TRUE(GameManager::firstOpen);
  // The fallback of -1 separates a stored 0 from a missing key. This stored 0 is the mark that
  // tells a later start it is not the first.
  EXPECT_EQ(prefs().GetInt("first_open", -1), 0);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::NORMAL), 1);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::CHALLENGE), 1);
  EXPECT_EQ(GameManager::GetTotalStar(Mode::NORMAL), 0);
  EXPECT_EQ(GameManager::GetHighScore(1), 0);
  EXPECT_EQ(GameManager::GetCharacterEquipped(), Char::RILO);
  EXPECT_EQ(GameManager::GetBulletEquipped(), Bullet::BOMB);
  // Init also saved the new profile; no test line above asked for that.
  EXPECT_TRUE(prefs().HasKey("anticheat_pref_me"));
  // The session id is the player id, an underscore and five more characters, hence the 6. The
  // length is asserted first so that the substr below compares a full prefix.
  ASSERT_EQ(GameManager::gameSession.size(), GameManager::me.playerId.size() + 6);
  EXPECT_EQ(GameManager::gameSession.substr(0, GameManager::me.playerId.size() + 1), GameManager::me.playerId + "_");

  // The reset forgets what is in memory but leaves the store alone, so the second Init behaves
  // like a restart of the installed game.
  GameManager::ResetForTests();
  GameManager::Init();
  EXPECT_FALSE(GameManager::firstOpen);
}

TEST_F(GameManagerTest, InitKeepsTheStoredProfile) {
  GameManager::Init();
  // UpdateCoin has to save by itself: nothing else stores the profile before the reset, yet 250
  // must come back below.
  GameManager::me.UpdateCoin(250);
  const std::string id = GameManager::me.playerId;
  GameManager::ResetForTests();
  GameManager::Init();
  EXPECT_EQ(GameManager::me.playerId, id);
  EXPECT_EQ(GameManager::me.coin, 250);
}

TEST_F(GameManagerTest, UnreadableProfileIsLoggedAndTheOtherStepsStillRun) {
  // The percent sign is outside the base64 alphabet, so the protected copy cannot be deciphered.
  prefs().SetString("anticheat_pref_me", "%%% not base64 %%%");
  // Stars and hearts are stored in good form beside the broken profile. Reading them back at the
  // end shows that the profile failure did not stop Init from loading the other two.
  AntiCheatPref::SetString("pref_num_star_levels", R"({"4":2})");
  prefs().SetString("pref_heart_map", R"({"NORMAL_2_7":1})");
  GameManager::Init();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("profile"), std::string::npos);
  // A new, empty profile takes the place of the unreadable one, with an id of its own, so play can
  // go on.
  EXPECT_EQ(GameManager::me.coin, 0);
  EXPECT_EQ(GameManager::me.playerId.size(), 14u);
  // The broken copy stays, under a key of its own, for a later build or a support request to look at.
  EXPECT_EQ(prefs().GetString("anticheat_pref_me_unreadable_20231114T221320", ""), "%%% not base64 %%%");
  EXPECT_EQ(GameManager::GetNumStar(Mode::NORMAL, 4), 2);
  EXPECT_TRUE(GameManager::IsEatHeart(Mode::NORMAL, 2, 7));
}

TEST_F(GameManagerTest, UnreadableCachesAreLoggedAndLeftEmpty) {
  prefs().SetString("pref_heart_map", "{broken");
  // This text is valid JSON, but "five" is not a level number, so it fails at a later stage than
  // the heart map's broken text.
  AntiCheatPref::SetString("pref_num_star_levels", R"({"five":3})");
  GameManager::Init();
  // One line per broken cache: a failure in the first does not hide the second, and creating a
  // fresh profile logs nothing.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(GameManager::heartDic.empty());
  EXPECT_TRUE(GameManager::starByLevelDic.empty());
}

// Three keys cover the three outcomes: a valid reply is applied, a missing one is passed over
// silently and a malformed one is logged without reaching the callback.
TEST_F(GameManagerTest, CachedRepliesAreReadThroughTheHookOneKeyAtATime) {
  prefs().SetString("pref_challenge_info", R"({"level":7})");
  prefs().SetString("pref_sc_get_rank", "not json");
  std::vector<std::string> applied;
  // The hook holds a reference to the local vector, so it must be taken down before this test
  // ends.
  GameManager::loadCachedServerReplies = [&] {
    for (const char* key : {"pref_challenge_info", "pref_next_challenge_info", "pref_sc_get_rank"})
      GameManager::ReadCachedJson(key, [&](const nlohmann::json& j) { applied.push_back(key + j.dump()); });
  };
  GameManager::Init();
  // Cleared at once after Init: a later Init in another test would otherwise write into a vector
  // that no longer exists.
  GameManager::loadCachedServerReplies = nullptr;
  EXPECT_EQ(applied, std::vector<std::string>{R"(pref_challenge_info{"level":7})"});
  // Just one error although two keys gave nothing: the absent "pref_next_challenge_info" is no
  // failure.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("pref_sc_get_rank"), std::string::npos);
}

TEST_F(GameManagerTest, UnlockNeverGoesBackwards) {
  // Finishing a level unlocks the one after it, so level 1 gives 2.
  GameManager::UnlockNextLevel(Mode::NORMAL, 1);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::NORMAL), 2);
  GameManager::SetLastLevelUnlock(Mode::NORMAL, 10);
  // Level 3 would unlock 4, which is below the 10 already reached, so both the memory copy and the
  // stored value stay. Replaying an early level thus costs no progress.
  GameManager::UnlockNextLevel(Mode::NORMAL, 3);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::NORMAL), 10);
  EXPECT_EQ(prefs().GetInt("pref_last_level_unlock_normal", 0), 10);
  // A level counts as passed when it lies below the unlocked one: with 10 unlocked, 9 is passed
  // and 10 is merely open.
  EXPECT_TRUE(GameManager::IsPassedLevel(9));
  EXPECT_FALSE(GameManager::IsPassedLevel(10));
}

TEST_F(GameManagerTest, ChallengeUnlockComparesWithTheNormalUnlock) {
  GameManager::SetLastLevelUnlock(Mode::NORMAL, 5);
  GameManager::UnlockNextLevel(Mode::CHALLENGE, 4);  // 5 is not below 5
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::CHALLENGE), 1);
  // Level 6 gives 7, which is above the normal unlock of 5, so it is stored, and under the
  // challenge key alone. The candidate is measured against the normal value even though the
  // challenge value is the one written.
  GameManager::UnlockNextLevel(Mode::CHALLENGE, 6);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::CHALLENGE), 7);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Mode::NORMAL), 5);
}

TEST_F(GameManagerTest, MaxLevelAndMaxStarFollowTheSelectedMode) {
  GameManager::SetLastLevelUnlock(Mode::CHALLENGE, 8);
  struct Case { Mode mode; int maxLevel, maxStar; };
  // The normal maximum is a fixed 60 whatever is unlocked, while the challenge maximum is its own
  // unlock level, here 8. Stars are three per level, 60 * 3 = 180 and 8 * 3 = 24. NON is the
  // exception: one level but no stars.
  for (const Case& c : {Case{Mode::NORMAL, 60, 180}, Case{Mode::CHALLENGE, 8, 24}, Case{Mode::NON, 1, 0}}) {
    GameManager::selectedMode = c.mode;
    EXPECT_EQ(GameManager::GetMaxLevel(), c.maxLevel);
    EXPECT_EQ(GameManager::GetMaxStar(), c.maxStar);
  }
}

TEST_F(GameManagerTest, LevelPlayedIsCountedOnce) {
  GameManager::SetLevelPlayed(3, Mode::NORMAL);
  // The repeat finds level 3 already marked as played and leaves the counter alone; levels 3 and 4
  // then make 2, where counting calls would give 3.
  GameManager::SetLevelPlayed(3, Mode::NORMAL);
  GameManager::SetLevelPlayed(4, Mode::NORMAL);
  EXPECT_EQ(GameManager::GetNumLevelPlayed(Mode::NORMAL), 2);
  EXPECT_EQ(GameManager::GetNumLevelPlayed(Mode::CHALLENGE), 0);
}

TEST_F(GameManagerTest, PositionOnTheMapIsCappedAtTheMaxLevel) {
  // 61 is one past the 60 levels of the normal mode, the smallest value the cap has to change.
  GameManager::SetLevelPlayerAreHere(61, Mode::NORMAL);
  EXPECT_EQ(GameManager::GetLevelPlayerAreHere(Mode::NORMAL), 60);
}

TEST_F(GameManagerTest, StarsKeepTheBestAndPersistProtected) {
  struct Case { int first, second, kept; };
  // Covers a worse second result, a better one, and a first result of zero that must not block a
  // later star.
  for (const Case& c : {Case{3, 2, 3}, Case{2, 3, 3}, Case{0, 1, 1}}) {
    // Empties the map in memory so that the previous case's best for level 5 cannot win over this
    // one's.
    GameManager::starByLevelDic.clear();
    GameManager::UpdateNumStar(5, c.first);
    GameManager::UpdateNumStar(5, c.second);
    EXPECT_EQ(GameManager::GetNumStar(Mode::NORMAL, 5), c.kept);
  }
  // The last case left level 5 with 1 star, so adding 2 for level 7 gives the stored text below
  // and a total of 3.
  GameManager::UpdateNumStar(7, 2);
  // Read through AntiCheatPref because the star map is kept as a protected string, unlike the
  // heart map, which goes to the plain store.
  EXPECT_EQ(AntiCheatPref::GetString("pref_num_star_levels", ""), R"({"5":1,"7":2})");
  EXPECT_EQ(GameManager::GetTotalStar(Mode::NORMAL), 3);
  EXPECT_EQ(GameManager::GetAllTotalStar(), 3);
  EXPECT_EQ(GameManager::GetTotalStar(Mode::CHALLENGE), 0);
  EXPECT_EQ(GameManager::GetNumStar(Mode::CHALLENGE, 7), 0);

  // With the map emptied, the 2 stars for level 7 can come only from what UpdateNumStar stored.
  GameManager::starByLevelDic.clear();
  GameManager::InitStarLevel();
  EXPECT_EQ(GameManager::GetNumStar(Mode::NORMAL, 7), 2);
}

TEST_F(GameManagerTest, StarsOutsideTheNormalModeChangeNothing) {
  GameManager::selectedMode = Mode::CHALLENGE;
  GameManager::UpdateNumStar(5, 3);
  EXPECT_TRUE(GameManager::starByLevelDic.empty());
  // The protected key is checked as well as the map, so a write that skipped the memory copy would
  // also be noticed.
  EXPECT_FALSE(prefs().HasKey("anticheat_pref_num_star_levels"));
}

TEST_F(GameManagerTest, ScoresKeepTheBestPerMode) {
  EXPECT_EQ(GameManager::UpdateScore(3, 900), 900);
  // UpdateScore returns the best score, not the one passed in: 400 does not beat 900.
  EXPECT_EQ(GameManager::UpdateScore(3, 400), 900);
  GameManager::selectedMode = Mode::CHALLENGE;
  // The mode is part of the key, so level 3 starts again from 0 in the challenge mode.
  EXPECT_EQ(GameManager::GetHighScore(3), 0);
  EXPECT_EQ(GameManager::UpdateScore(3, 100), 100);
  EXPECT_EQ(prefs().GetInt("pref_highscore_level_challenge_3", 0), 100);

  GameManager::SetLastLevelUnlock(Mode::NORMAL, 3);
  prefs().SetInt("pref_highscore_level_normal_1", 50);
  prefs().SetInt("pref_highscore_level_normal_4", 7000);  // beyond the unlock: not counted
  // Levels 1 to 3 add up to 50 + 0 + 900 = 950. The challenge score of 100 stays out although that
  // mode is still selected.
  EXPECT_EQ(GameManager::GetTotalScore(), 950);
}

TEST_F(GameManagerTest, HeartIsEatenOnceUnderItsKey) {
  EXPECT_EQ(pref_keys::HeartKey(Mode::NORMAL, 7, 2005), "NORMAL_7_2005");
  EXPECT_FALSE(GameManager::IsEatHeart(Mode::NORMAL, 12, 3041));
  GameManager::EatHeart(Mode::NORMAL, 12, 3041);
  EXPECT_TRUE(GameManager::IsEatHeart(Mode::NORMAL, 12, 3041));
  EXPECT_EQ(prefs().GetString("pref_heart_map", ""), R"({"NORMAL_12_3041":1})");
  // Deleting the key turns it into a detector: the heart is still known in memory, so the second
  // EatHeart must return early, and any write would bring the key back.
  prefs().DeleteKey("pref_heart_map");
  GameManager::EatHeart(Mode::NORMAL, 12, 3041);  // already eaten: nothing written
  EXPECT_FALSE(prefs().HasKey("pref_heart_map"));
  // The mode belongs to the heart's identity, so the same level and number in the challenge mode
  // are still uneaten.
  EXPECT_FALSE(GameManager::IsEatHeart(Mode::CHALLENGE, 12, 3041));
}

TEST_F(GameManagerTest, HiredCharacterSpendsRoundsAndFallsBackToRilo) {
  UseCatalogWithHiredCharacters();
  GameManager::SetCharacterEquipped(Char::MONGA);
  GameManager::SetCharacterNumRoundLeft(Char::MONGA, 3);
  // Created after the setup calls so that it records just what UseCharacter publishes.
  EventRecorder events;
  // Spends one of three rounds. With rounds remaining, MONGA stays equipped and the shop is not
  // told.
  GameManager::UseCharacter(Char::MONGA);
  EXPECT_EQ(GameManager::GetCharacterNumRoundLeft(Char::MONGA), 2);
  EXPECT_EQ(GameManager::GetCharacterEquipped(), Char::MONGA);
  EXPECT_TRUE(events.lines.empty());

  GameManager::SetCharacterNumRoundLeft(Char::MONGA, 1);
  GameManager::UseCharacter(Char::MONGA);
  EXPECT_EQ(GameManager::GetCharacterNumRoundLeft(Char::MONGA), 0);
  EXPECT_EQ(GameManager::GetCharacterEquipped(), Char::RILO);
  // Reaching zero changes which character is equipped, and that is announced once for the whole
  // shop, not for a single id.
  EXPECT_EQ(events.lines, std::vector<std::string>{"UPDATE_SHOP_CHARACTER all"});
}

TEST_F(GameManagerTest, OwnedOrUnknownCharactersSpendNoRounds) {
  UseCatalogWithHiredCharacters();
  GameManager::SetFree(Char::LUICI, true);
  // A round is stored on purpose, so that spending one by mistake would show as 0 below.
  GameManager::SetCharacterNumRoundLeft(Char::LUICI, 1);
  GameManager::SetCharacterNumRoundLeft(Char::JACOB, 1);  // not in the catalogue
  GameManager::UseCharacter(Char::LUICI);
  GameManager::UseCharacter(Char::JACOB);
  GameManager::UseCharacter(Char::RILO);
  EXPECT_EQ(GameManager::GetCharacterNumRoundLeft(Char::LUICI), 1);
  EXPECT_EQ(GameManager::GetCharacterNumRoundLeft(Char::JACOB), 1);
  // RILO is owned from the start, so using it must not even create a counter.
  EXPECT_FALSE(prefs().HasKey("pref_character_num_round_left_0"));
}

TEST_F(GameManagerTest, LastCardUnlocksTheCharacterThenAnnouncesTheCard) {
  UseCatalogWithHiredCharacters();
  EventRecorder events;
  // Two of the three cards are not enough, so this call announces the card and nothing else.
  GameManager::CollectedCard(Char::MONGA, 2);
  EXPECT_FALSE(GameManager::IsFree(Char::MONGA));
  GameManager::CollectedCard(Char::MONGA, 1);
  EXPECT_TRUE(GameManager::IsFree(Char::MONGA));
  // The catalogue's record is updated along with the stored flag, so code that holds the record
  // sees the ownership without a rebuild.
  EXPECT_TRUE(GameManager::GetCharacterInfo(Char::MONGA)->isFree);
  EXPECT_EQ(GameManager::GetNumCardCollected(Char::MONGA), 3);
  // The first entry is from the call with 2 cards. The completing card then publishes the shop
  // update before its own event, so a listener to COLLECT_CARD already finds the character owned.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"COLLECT_CARD 2", "UPDATE_SHOP_CHARACTER 2", "COLLECT_CARD 2"}));
}

TEST_F(GameManagerTest, CardCountNeverGoesBelowZero) {
  UseCatalogWithHiredCharacters();
  GameManager::CollectedCard(Char::LUICI, -4);  // LUICI has no card price: never unlocked by cards
  EXPECT_EQ(GameManager::GetNumCardCollected(Char::LUICI), 0);
  // With no card price set, comparing the count with the price alone would unlock LUICI at once;
  // 50 cards show that such a character is left out of card unlocking.
  GameManager::CollectedCard(Char::LUICI, 50);
  EXPECT_FALSE(GameManager::IsFree(Char::LUICI));
}

TEST_F(GameManagerTest, UnlockingByCoinOrVideoOwnsTheCharacter) {
  UseCatalogWithHiredCharacters();
  EventRecorder events;
  GameManager::UnlockCharacterByCoin(*GameManager::GetCharacterInfo(Char::LUICI));
  // A video gives MONGA for good, although its record also offers hiring for 3 rounds: the
  // ownership flag is stored, as it is for the coin purchase.
  GameManager::UnlockCharacterByWatchVideo(*GameManager::GetCharacterInfo(Char::MONGA));
  EXPECT_EQ(prefs().GetInt("pref_character_is_free1", 0), 1);
  EXPECT_EQ(prefs().GetInt("pref_character_is_free2", 0), 1);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"UPDATE_SHOP_CHARACTER 1", "UPDATE_SHOP_CHARACTER 2"}));
}

TEST_F(GameManagerTest, BulletHireAddsRoundsAndEquipAnnouncesAll) {
  ItemCatalog::Init();
  EventRecorder events;
  GameManager::SetBulletNumRoundLeft(Bullet::DART, 2);
  GameManager::UnlockBulletByCoin(*GameManager::GetBulletInfo(Bullet::DART));
  // Hiring adds to what is left: 2 rounds plus the Dart's 5 make 7. Overwriting the counter would
  // lose the 2 the player still had.
  EXPECT_EQ(GameManager::GetBulletNumRoundLeft(Bullet::DART), 7);
  GameManager::SetBulletEquipped(Bullet::DART);
  EXPECT_EQ(GameManager::GetBulletEquipped(), Bullet::DART);
  // Hiring names the one bullet, equipping names all. Setting the counter directly published
  // nothing, or a third line would stand here.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"UPDATE_SHOP_BULLET 1", "UPDATE_SHOP_BULLET all"}));
}

}  // namespace
