// GameManager: static fields, start-up, levels, stars, scores and hearts.
// A stored map or profile that cannot be read is kept aside before its
// default is saved over it (unreadable_copy.h); numbers read back are range-checked.
// Characters, bullet types and daily quests are in game_manager_items.cpp.
#include "progress/game_manager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "foundation/json_fields.h"
#include "foundation/pref_keys.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/stored_maps.h"
#include "progress/stored_numbers.h"
#include "progress/unreadable_copy.h"

// Holds the running game's progress in static fields and writes changes through to the preferences
// store. Init comes first: it loads the profile, derives the session id from it, runs the
// cached-reply hook and fills the heart and star maps. From then on the maps answer reads from
// memory and are written back whole when an entry changes, while scores and play counts are read
// from the store on each call. The last unlocked levels lie in between: read on first use, then
// kept in memory.
GameScene* GameManager::game = nullptr;
HomeScene* GameManager::home = nullptr;
Constant::Mode GameManager::selectedMode = Constant::Mode::NON;
int GameManager::selectedLevel = 0;
bool GameManager::isBig = false;
bool GameManager::isBullet = false;
bool GameManager::isStar = false;
User GameManager::me;
int GameManager::lastLevelUnlockNormal = 0;
int GameManager::lastLevelUnlockChallenge = 0;
std::shared_ptr<SCInitSession> GameManager::sCInitSession;
std::shared_ptr<ChallengeInfo> GameManager::challengeInfo;
std::shared_ptr<ChallengeInfo> GameManager::nextChallengeInfo;
std::shared_ptr<ChallengeInfo> GameManager::playingChallengeInfo;
std::shared_ptr<SCGetRank> GameManager::sCGetRank;
bool GameManager::loadedChallengeData = false;
std::string GameManager::gameSession;
bool GameManager::firstOpen = false;
std::map<std::string, int> GameManager::heartDic;
std::map<int, int> GameManager::starByLevelDic;
std::function<void()> GameManager::loadCachedServerReplies;

namespace {

constexpr int kGameSessionRandomLength = 5;
constexpr int kStarsPerLevel = 3;

eng::Prefs& Store() { return AntiCheatPref::Store(); }

// Gives the getter and the setter one shared mapping from mode to field. Null means the mode has
// no copy in memory, so its value goes to and from the store each time.
int* LastLevelUnlockCopy(Constant::Mode mode) {
  if (mode == Constant::Mode::NORMAL) return &GameManager::lastLevelUnlockNormal;
  if (mode == Constant::Mode::CHALLENGE) return &GameManager::lastLevelUnlockChallenge;
  return nullptr;
}

// The last unlocked level of a mode lies between 1 and one past the last
// level (set by winning the last one); the challenge's is set by the server
// and only bounded so that star totals stay in range.
int LastLevelUnlockLimit(Constant::Mode mode) {
  // The challenge bound is 2147483647 / 3 = 715827882. Three stars for each level then make at
  // most 2147483646, so GetMaxStar's multiplication cannot overflow for a level read from the
  // store.
  return mode == Constant::Mode::NORMAL ? Constant::MAX_LEVEL + 1 : std::numeric_limits<int>::max() / kStarsPerLevel;
}

}  // namespace

void GameManager::SaveTogether(const std::function<void()>& writes) { Store().RunInTransaction(writes); }

bool GameManager::ReadCachedJson(const std::string& key, const std::function<void(const nlohmann::json&)>& apply) {
  try {
    if (!Store().HasKey(key)) return false;
    // An exception from `apply` ends in the catch below too, but what `apply` changed before
    // throwing is not undone here. It should therefore parse everything first and assign its
    // target last.
    apply(json_fields::ParseStored(Store().GetString(key, "")));
    return true;
  } catch (const std::exception& error) {
    AppUtils::LogError("GameManager: cannot read " + key + ": " + error.what());
    return false;
  }
}

void GameManager::Init() {
  me = User::NewProfile();
  try {
    me = User::LoadFromLocal();
  } catch (const std::exception& error) {
    // The default profile is saved at once, with the old bytes kept aside, so
    // the player id stays the same from this start on.
    me = User::NewProfile();
    unreadable_copy::KeepAside(pref_keys::kMe, "GameManager: the stored profile", error.what(),
                               [] { me.SaveToLocal(); });
  }
  // Must follow the profile load and its fallback, because the player id that survives them
  // becomes the prefix.
  gameSession = me.playerId + "_" + AppUtils::RandomStr(kGameSessionRandomLength);

  // A missing key reads as 1, so a store that was never opened before gives true. The read has to
  // come before the next line, which writes 0 for the later starts.
  firstOpen = Store().GetInt(pref_keys::kFirstOpen, 1) == 1;
  Store().SetInt(pref_keys::kFirstOpen, 0);

  if (loadCachedServerReplies) loadCachedServerReplies();

  InitHeartMap();
  InitStarLevel();
}

void GameManager::InitHeartMap() {
  heartDic.clear();
  // A missing key is no failure: the map stays empty, and nothing is set aside or written.
  if (!Store().HasKey(pref_keys::kHeartMap)) return;
  try {
    heartDic = stored_maps::ParseHeartMap(json_fields::ParseStored(Store().GetString(pref_keys::kHeartMap, "")));
  } catch (const std::exception& error) {
    // Cleared before the lambda runs, since PushHeartMap writes whatever heartDic holds at that
    // time; the unreadable text is thus replaced by an empty object.
    heartDic.clear();
    unreadable_copy::KeepAside(pref_keys::kHeartMap, "GameManager: the stored heart map", error.what(),
                               [] { PushHeartMap(); });
  }
}

void GameManager::InitStarLevel() {
  try {
    const std::string stored = AntiCheatPref::GetString(pref_keys::kNumStarLevels, "");
    // An absent or empty string means no stars yet and skips the parser, so a new player does not
    // end in the branch for unreadable data.
    starByLevelDic = stored.empty() ? std::map<int, int>() : stored_maps::ParseStarMap(json_fields::ParseStored(stored));
  } catch (const std::exception& error) {
    starByLevelDic.clear();
    unreadable_copy::KeepAside(pref_keys::kNumStarLevels, "GameManager: the stored star map", error.what(),
                               [] { PushStarMap(); });
  }
}

int GameManager::GetLastLevelUnlock(Constant::Mode mode) {
  int* copy = LastLevelUnlockCopy(mode);
  // Zero marks a copy that was not read yet, so the first call goes on to the store and later ones
  // return from here.
  if (copy && *copy > 0) return *copy;
  const int level = stored_numbers::Clamped(Store().GetInt(pref_keys::LastLevelUnlock(mode), 1), 1,
                                            LastLevelUnlockLimit(mode), pref_keys::LastLevelUnlock(mode));
  if (copy) *copy = level;
  return level;
}

// The copy and the store change together, because GetLastLevelUnlock does not look at the store
// again once the copy is positive. The range is applied when reading, not here, so callers pass a
// level that is already valid.
void GameManager::SetLastLevelUnlock(Constant::Mode mode, int level) {
  if (int* copy = LastLevelUnlockCopy(mode)) *copy = level;
  Store().SetInt(pref_keys::LastLevelUnlock(mode), level);
}

void GameManager::UnlockNextLevel(Constant::Mode mode, int level) {
  // In normal mode with level 7 unlocked, winning level 7 makes `next` 8 and stores it; replaying
  // level 3 makes it 4, which is already reached, so nothing is written.
  const int next = GetNextLevel(level);
  // Both modes compare with the normal mode's unlock, as earlier builds did;
  // the server sets the challenge value directly on every challenge reply.
  if (GetLastLevelUnlock(Constant::Mode::NORMAL) >= next) return;
  if (mode == Constant::Mode::NORMAL) SetLastLevelUnlock(Constant::Mode::NORMAL, next);
  else if (mode == Constant::Mode::CHALLENGE) SetLastLevelUnlock(Constant::Mode::CHALLENGE, next);
}

// The last unlocked level itself does not count as passed: with 8 unlocked, 7 is passed and 8 is
// not. This is why winning the final level unlocks one past it, or the final level would never
// count.
bool GameManager::IsPassedLevel(int level) { return level < GetLastLevelUnlock(Constant::Mode::NORMAL); }

// The answer follows selectedMode, so a scene must have set it. With neither mode selected it is
// 1, which also caps what SetLevelPlayerAreHere stores.
int GameManager::GetMaxLevel() {
  if (selectedMode == Constant::Mode::NORMAL) return Constant::MAX_LEVEL;
  if (selectedMode == Constant::Mode::CHALLENGE) return GetLastLevelUnlock(Constant::Mode::CHALLENGE);
  return 1;
}

void GameManager::SetLevelPlayed(int level, Constant::Mode mode) {
  const std::string playedKey = pref_keys::LevelPlayed(mode, level);
  // The count and the flag go together: a stop between them would count the
  // level again at its next start.
  Store().RunInTransaction([&] {
    // Only a level whose flag is still 0 raises the count, so replays leave it alone. The flag
    // must be read before it is set below.
    if (Store().GetInt(playedKey, 0) == 0)
      Store().SetInt(pref_keys::NumLevelPlayed(mode), stored_numbers::SaturatingAdd(GetNumLevelPlayed(mode), 1));
    Store().SetInt(playedKey, 1);
  });
}

bool GameManager::IsLevelPlayed(Constant::Mode mode, int level) {
  return Store().GetInt(pref_keys::LevelPlayed(mode, level), 0) == 1;
}

int GameManager::GetNumLevelPlayed(Constant::Mode mode) { return Store().GetInt(pref_keys::NumLevelPlayed(mode), 0); }

int GameManager::GetLastLevelPlay(Constant::Mode mode) { return Store().GetInt(pref_keys::LastLevelPlay(mode), 1); }

void GameManager::SetLastLevelPlay(int level, Constant::Mode mode) {
  Store().SetInt(pref_keys::LastLevelPlay(mode), level);
}

int GameManager::GetLevelPlayerAreHere(Constant::Mode mode) {
  return Store().GetInt(pref_keys::LevelPlayerAreHere(mode), 1);
}

void GameManager::SetLevelPlayerAreHere(int level, Constant::Mode mode) {
  // The cap comes from the selected mode, so `mode` has to be that same mode for it to fit. In
  // normal mode, MAX_LEVEL + 1 is stored as MAX_LEVEL.
  Store().SetInt(pref_keys::LevelPlayerAreHere(mode), std::min(level, GetMaxLevel()));
}

int GameManager::GetNumStar(Constant::Mode mode, int level) {
  if (mode != Constant::Mode::NORMAL) return 0;
  const auto it = starByLevelDic.find(level);
  return it == starByLevelDic.end() ? 0 : it->second;
}

int GameManager::GetTotalStar(Constant::Mode mode) {
  if (mode != Constant::Mode::NORMAL) return 0;
  int total = 0;
  for (const auto& [level, stars] : starByLevelDic) total += stars;
  return total;
}

int GameManager::GetMaxStar() {
  if (selectedMode == Constant::Mode::NORMAL) return GetMaxLevel() * kStarsPerLevel;
  if (selectedMode == Constant::Mode::CHALLENGE)
    return GetLastLevelUnlock(Constant::Mode::CHALLENGE) * kStarsPerLevel;
  return 0;
}

void GameManager::UpdateNumStar(int level, int numStar) {
  if (selectedMode != Constant::Mode::NORMAL) return;
  // An equal or lower result writes nothing. A first result of 0 stars stops here as well, because
  // a level without an entry already reads as 0.
  if (GetNumStar(Constant::Mode::NORMAL, level) >= numStar) return;
  starByLevelDic[level] = numStar;
  PushStarMap();
}

void GameManager::PushStarMap() {
  nlohmann::json json = nlohmann::json::object();
  // JSON object keys are strings, so the level is converted: level 3 with 2 stars becomes "3": 2.
  for (const auto& [lvl, stars] : starByLevelDic) json[std::to_string(lvl)] = stars;
  AntiCheatPref::SetString(pref_keys::kNumStarLevels, json.dump());
}

int GameManager::GetHighScore(int level) {
  return Store().GetInt(pref_keys::HighScoreLevel(selectedMode, level), 0);
}

int GameManager::UpdateScore(int level, int score) {
  const int best = GetHighScore(level);
  // With a best of 500, a score of 450 returns 500 and leaves the store alone, while 620 is stored
  // and returned.
  if (best >= score) return best;
  Store().SetInt(pref_keys::HighScoreLevel(selectedMode, level), score);
  return score;
}

int GameManager::GetTotalScore() {
  int total = 0;
  const int last = GetLastLevelUnlock(Constant::Mode::NORMAL);
  // Goes up to and including the last unlocked level; a level without a score adds 0. Each level
  // costs one store read, so the result is worth keeping if it is needed often.
  for (int level = 1; level <= last; ++level) {
    const int best = Store().GetInt(pref_keys::HighScoreLevel(Constant::Mode::NORMAL, level), 0);
    // A negative stored score counts as 0, so it cannot lower the total, and the saturating sum
    // stops at the int limit where a plain one would overflow.
    total = stored_numbers::SaturatingAdd(total, std::max(best, 0));
  }
  return total;
}

bool GameManager::IsEatHeart(Constant::Mode mode, int level, int heartId) {
  return heartDic.count(pref_keys::HeartKey(mode, level, heartId)) > 0;
}

void GameManager::EatHeart(Constant::Mode mode, int level, int heartId) {
  const std::string key = pref_keys::HeartKey(mode, level, heartId);
  // A heart already eaten returns before the push, which would otherwise write the whole map again
  // for no change.
  if (heartDic.count(key)) return;
  heartDic[key] = 1;
  PushHeartMap();
}

void GameManager::PushHeartMap() {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : heartDic) json[key] = value;
  Store().SetString(pref_keys::kHeartMap, json.dump());
}

// Resets memory only. The store keeps its values, so after this the next GetLastLevelUnlock reads
// the stored level again.
void GameManager::ResetForTests() {
  game = nullptr;
  home = nullptr;
  selectedMode = Constant::Mode::NON;
  selectedLevel = 0;
  isBig = isBullet = isStar = false;
  me = User();
  lastLevelUnlockNormal = lastLevelUnlockChallenge = 0;
  sCInitSession.reset();
  challengeInfo.reset();
  nextChallengeInfo.reset();
  playingChallengeInfo.reset();
  sCGetRank.reset();
  loadedChallengeData = false;
  gameSession.clear();
  firstOpen = false;
  heartDic.clear();
  starByLevelDic.clear();
}
