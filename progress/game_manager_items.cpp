// GameManager: characters (owned, cards, equipped, hired rounds), bullet types
// and the daily-quest version keys.
#include <algorithm>

#include "content/remote_app_config.h"
#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "foundation/pref_keys.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/stored_numbers.h"

namespace {

// Keeps what the player owns, has equipped and has hired, as integers in the preferences store.
// Ownership is a 0 or 1 flag and hired rounds are a separate count, so an item can be usable
// without being owned. Collected cards lead through CollectedCard to UnlockCharacter and the flag,
// while buying a bullet type only adds rounds. Events are pushed after the store write they
// report, so a listener that reads the store finds the new value.
eng::Prefs& Store() { return AntiCheatPref::Store(); }

// The ids a stored equipped character or bullet type may hold.
constexpr int kFirstCharacter = static_cast<int>(Constant::CharacterId::RILO);
constexpr int kLastCharacter = static_cast<int>(Constant::CharacterId::BAGIO);
constexpr int kFirstBullet = static_cast<int>(Constant::BulletId::BOMB);
constexpr int kLastBullet = static_cast<int>(Constant::BulletId::RAINBOW);

void PushCharacterUnlocked(Constant::CharacterId id) {
  UpdateShopCharacterEvent event;
  event.characterId = id;
  EventManager::PushEvent(event);
}

}  // namespace

std::shared_ptr<CharacterInfo> GameManager::GetCharacterInfo(Constant::CharacterId characterId) {
  return ItemCatalog::GetCharacter(characterId);
}

bool GameManager::IsFree(Constant::CharacterId characterId) {
  // These two are owned by rule, whatever the store holds. SetFree ignores them for the same
  // reason, so neither can be locked.
  if (characterId == Constant::CharacterId::RILO || characterId == Constant::CharacterId::BAGIO) return true;
  return Store().GetInt(pref_keys::CharacterIsFree(characterId), 0) == 1;
}

void GameManager::SetFree(Constant::CharacterId characterId, bool free) {
  if (characterId == Constant::CharacterId::RILO || characterId == Constant::CharacterId::BAGIO) return;
  Store().SetInt(pref_keys::CharacterIsFree(characterId), free ? 1 : 0);
}

int GameManager::GetNumCardCollected(Constant::CharacterId characterId) {
  return Store().GetInt(pref_keys::CharacterNumCollectedCard(characterId), 0);
}

void GameManager::SetNumCardCollected(Constant::CharacterId characterId, int count) {
  Store().SetInt(pref_keys::CharacterNumCollectedCard(characterId), count);
}

void GameManager::CollectedCard(Constant::CharacterId characterId, int dNumCardCollected) {
  const int count = stored_numbers::SaturatingAdd(GetNumCardCollected(characterId), dNumCardCollected);
  // A negative `dNumCardCollected` can take the sum below zero, so the stored count is floored: 2
  // cards and a change of -5 store 0.
  SetNumCardCollected(characterId, std::max(count, 0));
  // Cards unlock only a character that is in the catalogue and has a positive card price; without
  // the price test, a price of 0 would count as reached with no cards at all. With a price of 10,
  // 8 cards and 3 more make 11 and unlock it. The cards are not deducted.
  if (const auto character = GetCharacterInfo(characterId);
      character && character->priceCard > 0 && count >= character->priceCard)
    UnlockCharacterByCard(*character);
  // Comes last, so a listener hears of an unlock before it hears of the cards that caused it.
  CollectCardEvent event;
  event.characterId = characterId;
  EventManager::PushEvent(event);
}

// Sets the caller's record and the stored flag before the event, so both agree when a listener
// runs. SetFree, in contrast, writes the flag alone and tells nobody.
void GameManager::UnlockCharacter(CharacterInfo& characterInfo) {
  characterInfo.isFree = true;
  Store().SetInt(pref_keys::CharacterIsFree(characterInfo.characterId), 1);
  PushCharacterUnlocked(characterInfo.characterId);
}

// Charging coins or showing the video is the caller's job; the three ways end alike.
void GameManager::UnlockCharacterByCard(CharacterInfo& characterInfo) { UnlockCharacter(characterInfo); }
void GameManager::UnlockCharacterByCoin(CharacterInfo& characterInfo) { UnlockCharacter(characterInfo); }
void GameManager::UnlockCharacterByWatchVideo(CharacterInfo& characterInfo) { UnlockCharacter(characterInfo); }

void GameManager::SetCharacterEquipped(Constant::CharacterId characterId) {
  Store().SetInt(pref_keys::kCharacterEquipped, static_cast<int>(characterId));
  UpdateShopCharacterEvent event;
  // A switch affects two characters, the one put away and the one taken, so the event asks for a
  // full update and names neither.
  event.updateAll = true;
  EventManager::PushEvent(event);
}

Constant::CharacterId GameManager::GetCharacterEquipped() {
  // With nothing stored, the configured default is used. It passes through the same range check as
  // a stored id, so a configured value outside the range also ends as RILO.
  const int stored = Store().GetInt(pref_keys::kCharacterEquipped, RemoteAppConfig::CONFIG.characterDef);
  return static_cast<Constant::CharacterId>(
      stored_numbers::InRangeOr(stored, kFirstCharacter, kLastCharacter, kFirstCharacter, pref_keys::kCharacterEquipped));
}

int GameManager::GetCharacterNumRoundLeft(Constant::CharacterId characterId) {
  return Store().GetInt(pref_keys::CharacterNumRoundLeft(characterId), 0);
}

void GameManager::SetCharacterNumRoundLeft(Constant::CharacterId characterId, int count) {
  Store().SetInt(pref_keys::CharacterNumRoundLeft(characterId), count);
}

void GameManager::UseCharacter(Constant::CharacterId characterId) {
  // An owned character has no rounds to spend, and an id without a catalogue entry is left alone.
  if (!GetCharacterInfo(characterId) || IsFree(characterId)) return;
  const int roundsLeft = GetCharacterNumRoundLeft(characterId);
  SetCharacterNumRoundLeft(characterId, stored_numbers::SaturatingAdd(roundsLeft, -1));
  // Tests the count from before this round was spent. With 1 left, 0 is stored and RILO is
  // equipped, because the hire ends with this level; with 3 left, 2 is stored and the equipped
  // character stays.
  if (roundsLeft == 1) SetCharacterEquipped(Constant::CharacterId::RILO);
}

std::shared_ptr<BulletInfo> GameManager::GetBulletInfo(Constant::BulletId bulletId) {
  return ItemCatalog::GetBullet(bulletId);
}

bool GameManager::IsFreeBullet(Constant::BulletId bulletId) {
  // BOMB needs no stored flag and is also what GetBulletEquipped falls back to, so the fallback is
  // a type the player owns.
  if (bulletId == Constant::BulletId::BOMB) return true;
  return Store().GetInt(pref_keys::BulletIsFree(bulletId), 0) == 1;
}

void GameManager::SetFreeBullet(Constant::BulletId bulletId, bool free) {
  if (bulletId == Constant::BulletId::BOMB) return;
  Store().SetInt(pref_keys::BulletIsFree(bulletId), free ? 1 : 0);
}

void GameManager::SetBulletEquipped(Constant::BulletId bulletId) {
  Store().SetInt(pref_keys::kBulletEquipped, static_cast<int>(bulletId));
  UpdateShopBulletEvent event;
  event.updateAll = true;
  EventManager::PushEvent(event);
}

Constant::BulletId GameManager::GetBulletEquipped() {
  // A missing value and one outside the range both come out as BOMB.
  const int stored = Store().GetInt(pref_keys::kBulletEquipped, static_cast<int>(Constant::BulletId::BOMB));
  return static_cast<Constant::BulletId>(
      stored_numbers::InRangeOr(stored, kFirstBullet, kLastBullet, kFirstBullet, pref_keys::kBulletEquipped));
}

int GameManager::GetBulletNumRoundLeft(Constant::BulletId bulletId) {
  return Store().GetInt(pref_keys::BulletNumRoundLeft(bulletId), 0);
}

void GameManager::SetBulletNumRoundLeft(Constant::BulletId bulletId, int count) {
  Store().SetInt(pref_keys::BulletNumRoundLeft(bulletId), count);
}

void GameManager::UnlockBulletByCoin(BulletInfo& bulletInfo) {
  // Adds to the rounds still left: 4 left and 10 hired give 14. The ownership flag is not touched,
  // so IsFreeBullet answers as before, and no coins are charged here.
  SetBulletNumRoundLeft(bulletInfo.bulletId, stored_numbers::SaturatingAdd(GetBulletNumRoundLeft(bulletInfo.bulletId),
                                                                           bulletInfo.numRoundToHire));
  UpdateShopBulletEvent event;
  event.bulletId = bulletInfo.bulletId;
  EventManager::PushEvent(event);
}

int GameManager::GetVersionDailyQuest(int level) {
  // A level with nothing stored reads as version 1.
  return Store().GetInt(pref_keys::VersionDailyQuestLevel(level), 1);
}

void GameManager::SetVersionDailyQuest(int level) { Store().SetInt(pref_keys::VersionDailyQuestLevel(level), 1); }
