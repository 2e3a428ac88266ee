// GameManager: the static holder of the game's progress and of the selections
// that travel between scenes (mode, level, carried power-ups, the current
// scenes, the profile, cached server replies). Every progress value lives in
// the preferences store under the keys of pref_keys.h and is written at once.
// The store is AntiCheatPref::Store(): the current engine's, or one set
// explicitly; ResetForTests puts every static field back to its initial value.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/constant.h"
#include "progress/product_info.h"
#include "progress/user.h"

class GameScene;
class HomeScene;
class SCInitSession;
class ChallengeInfo;
class SCGetRank;

class GameManager {
 public:
  // Selections and the objects of the running scenes.
  static GameScene* game;  ///< the level controller while a level scene exists
  static HomeScene* home;  ///< the home scene while it exists
  static Constant::Mode selectedMode;
  static int selectedLevel;
  static bool isBig, isBullet, isStar;  ///< power-ups carried into the next level
  static User me;
  /// In-memory copies of the last unlocked level per mode; 0 = not read yet.
  static int lastLevelUnlockNormal, lastLevelUnlockChallenge;
  // Server replies (records of the message catalogue).
  static std::shared_ptr<SCInitSession> sCInitSession;
  static std::shared_ptr<ChallengeInfo> challengeInfo, nextChallengeInfo, playingChallengeInfo;
  static std::shared_ptr<SCGetRank> sCGetRank;
  static bool loadedChallengeData;
  /// playerId + "_" + 5 random characters, made by Init.
  static std::string gameSession;
  static bool firstOpen;
  /// Eaten hearts: pref_keys::HeartKey -> 1.
  static std::map<std::string, int> heartDic;
  /// Best stars (0..3) per normal-mode level.
  static std::map<int, int> starByLevelDic;

  /// Reads the cached challenge, next-challenge and rank replies into their
  /// fields. The reply records come with the message catalogue, which sets this
  /// hook (using ReadCachedJson for each key); while it is empty Init skips the step.
  static std::function<void()> loadCachedServerReplies;
  /// Runs `writes` so that every preference they write is stored together, or
  /// none when `writes` throws: the writes of one event (a won level) never
  /// land half.
  static void SaveTogether(const std::function<void()>& writes);

  /// If the plain string `key` is present, parses it and hands it to `apply`;
  /// a parse or apply failure is logged and leaves everything unchanged.
  /// Returns whether `apply` ran to the end.
  static bool ReadCachedJson(const std::string& key, const std::function<void(const nlohmann::json&)>& apply);

  // Start-up.
  static void Init();
  static void InitHeartMap();
  static void InitStarLevel();

  // Levels.
  static int GetLastLevelUnlock(Constant::Mode mode);
  static void SetLastLevelUnlock(Constant::Mode mode, int level);
  static void UnlockNextLevel(Constant::Mode mode, int level);
  static int GetNextLevel(int level) { return level + 1; }
  static bool IsPassedLevel(int level);
  static int GetMaxLevel();
  static std::string GetTextWorld(int level) { return std::to_string(level); }
  static void SetLevelPlayed(int level, Constant::Mode mode);
  static bool IsLevelPlayed(Constant::Mode mode, int level);
  static int GetNumLevelPlayed(Constant::Mode mode);
  static int GetLastLevelPlay(Constant::Mode mode);
  static void SetLastLevelPlay(int level, Constant::Mode mode);
  static int GetLevelPlayerAreHere(Constant::Mode mode);
  /// Lowers `level` to GetMaxLevel first.
  static void SetLevelPlayerAreHere(int level, Constant::Mode mode);

  // Stars and scores.
  static int GetNumStar(Constant::Mode mode, int level);
  static int GetTotalStar(Constant::Mode mode);
  static int GetAllTotalStar() { return GetTotalStar(Constant::Mode::NORMAL); }
  static int GetMaxStar();
  /// Normal mode only; keeps the best.
  static void UpdateNumStar(int level, int numStar);
  /// Writes the whole star map to the protected store.
  static void PushStarMap();
  static int GetHighScore(int level);
  /// Keeps the best score under the selected mode and returns it.
  static int UpdateScore(int level, int score);
  static int GetTotalScore();

  // Hearts placed in levels (the heart id is the id of the brick that holds it).
  static bool IsEatHeart(Constant::Mode mode, int level, int heartId);
  static void EatHeart(Constant::Mode mode, int level, int heartId);
  static void PushHeartMap();

  // Characters.
  static std::shared_ptr<CharacterInfo> GetCharacterInfo(Constant::CharacterId characterId);
  static bool IsFree(Constant::CharacterId characterId);
  static void SetFree(Constant::CharacterId characterId, bool free);
  static int GetNumCardCollected(Constant::CharacterId characterId);
  static void SetNumCardCollected(Constant::CharacterId characterId, int count);
  static void CollectedCard(Constant::CharacterId characterId, int dNumCardCollected);
  static void UnlockCharacterByCard(CharacterInfo& characterInfo);
  static void UnlockCharacterByCoin(CharacterInfo& characterInfo);
  static void UnlockCharacterByWatchVideo(CharacterInfo& characterInfo);
  static void SetCharacterEquipped(Constant::CharacterId characterId);
  static Constant::CharacterId GetCharacterEquipped();
  static int GetCharacterNumRoundLeft(Constant::CharacterId characterId);
  static void SetCharacterNumRoundLeft(Constant::CharacterId characterId, int count);
  /// Once per level start: spends one hired round of a character not owned.
  static void UseCharacter(Constant::CharacterId characterId);

  // Bullet types.
  static std::shared_ptr<BulletInfo> GetBulletInfo(Constant::BulletId bulletId);
  static bool IsFreeBullet(Constant::BulletId bulletId);
  static void SetFreeBullet(Constant::BulletId bulletId, bool free);
  static void SetBulletEquipped(Constant::BulletId bulletId);
  static Constant::BulletId GetBulletEquipped();
  static int GetBulletNumRoundLeft(Constant::BulletId bulletId);
  static void SetBulletNumRoundLeft(Constant::BulletId bulletId, int count);
  static void UnlockBulletByCoin(BulletInfo& bulletInfo);

  // Daily quests.
  static int GetVersionDailyQuest(int level);
  static void SetVersionDailyQuest(int level);

  /// Every static field back to its initial value (tests).
  static void ResetForTests();

 private:
  static void UnlockCharacter(CharacterInfo& characterInfo);
};
