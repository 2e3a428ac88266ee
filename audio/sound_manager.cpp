// The sound facade: switches, sound object lookup, music changes.
#include "audio/sound_manager.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "foundation/handler_list.h"
#include "foundation/player_settings.h"
#include "foundation/pref_keys.h"
#include "progress/protected/anti_cheat_pref.h"

GAME_DEFINE_BEHAVIOUR(SoundManager)

namespace {

GameSoundPrefab* SoundOf(eng::GameObject* object) { return object ? object->GetBehaviour<GameSoundPrefab>() : nullptr; }

}  // namespace

// Searches only while the shared handle is empty, then keeps the result there. FindByName fills
// the same handle, so whichever lookup succeeds first serves both. The result is null without a
// current engine or a matching object.
GameSoundPrefab* SoundManager::FindByTag() {
  if (!gameMusic) {
    eng::Engine* engine = eng::Engine::Current();
    if (engine) gameMusic.Reset(SoundOf(engine->FindWithTag(kSoundObjectTag)));
  }
  return gameMusic.get();
}

GameSoundPrefab* SoundManager::FindByName() {
  if (!gameMusic) {
    eng::Engine* engine = eng::Engine::Current();
    if (engine) gameMusic.Reset(SoundOf(engine->Find(kSoundObjectName)));
  }
  return gameMusic.get();
}

// A switch that was never saved counts as on. The start-up creates the sound object before this
// call, so the volumes read here can reach it at once.
void SoundManager::InitSound() {
  onSound = AntiCheatPref::GetInt(pref_keys::kOnSound, 1) == 1;
  onMusic = AntiCheatPref::GetInt(pref_keys::kOnMusic, 1) == 1;
  GameSoundPrefab::musicVolume = player_settings::MusicVolume();
  GameSoundPrefab::soundVolume = player_settings::SoundVolume();
  if (GameSoundPrefab* object = FindByTag()) object->ApplyVolumes();
}

void SoundManager::SetMusicVolume(float volume) {
  player_settings::SetMusicVolume(volume);
  // Read back from the settings instead of using the argument, so the live volume is the one the
  // settings report.
  GameSoundPrefab::musicVolume = player_settings::MusicVolume();
  if (GameSoundPrefab* object = FindByTag()) object->ApplyVolumes();
}

void SoundManager::SetSoundVolume(float volume) {
  player_settings::SetSoundVolume(volume);
  GameSoundPrefab::soundVolume = player_settings::SoundVolume();
  if (GameSoundPrefab* object = FindByTag()) object->ApplyVolumes();
}

void SoundManager::PlaySound(ESound sound, bool loop) {
  // Only new effects are blocked here. Music goes straight to the sound object, so it doesn't
  // depend on this switch.
  if (!onSound) return;
  if (GameSoundPrefab* object = FindByTag()) object->PlaySound(sound, loop);
}

void SoundManager::StopSound(ESound sound) {
  if (GameSoundPrefab* object = gameMusic.get()) object->StopSound(sound);
}

bool SoundManager::IsPlaySound(ESound sound) {
  GameSoundPrefab* object = gameMusic.get();
  return object && object->IsPlaySound(sound);
}

void SoundManager::PlayMusic(ESound music, bool smoothChange) {
  if (!onMusic) return;
  GameSoundPrefab* object = FindByTag();
  if (!object) return;
  const bool musicPlaying = currentMusicPlaying != ESound::NON;
  // Asking for the current tune again changes nothing, so a scene can request its music without
  // restarting it.
  if (musicPlaying && currentMusicPlaying == music) return;
  if (musicPlaying && smoothChange) {
    ChangeMusic(currentMusicPlaying, music);
  } else {
    object->StopAllMusic();
    object->PlaySound(music, true);
  }
  // Set at once, although a smooth change starts the tune later, so a repeated request during the
  // change is ignored.
  currentMusicPlaying = music;
}

// A new change replaces one still running, as every timed effect does.
void SoundManager::ChangeMusic(ESound from, ESound to) {
  // Has to come before changeFrom_ is overwritten, because cancelling stops the tune recorded
  // there by the earlier change.
  CancelChange();
  SoundManager* manager = Instance();
  if (!manager) return;
  manager->changeFrom_ = from;
  manager->change_ = manager->StartRoutine(manager->ChangeMusicRoutine(from, to));
}

// The tune a cancelled change was fading out would otherwise play on for
// good, and its new tune would still start later: stop the one, drop the other.
void SoundManager::CancelChange() {
  SoundManager* manager = _instance.get();
  if (!manager || !manager->change_ || !manager->engine().routines().IsRunning(manager->change_)) return;
  manager->StopRoutine(manager->change_);
  manager->change_ = {};
  if (GameSoundPrefab* object = gameMusic.get()) object->StopSound(manager->changeFrom_);
}

// Fades the old tune, stops its source, then starts the new one after a further pause. The handle
// is read again after each wait, since the sound object may have gone in the meantime.
eng::Routine SoundManager::ChangeMusicRoutine(ESound from, ESound to) {
  if (GameSoundPrefab* object = gameMusic.get()) object->VolumnDescrease(from, kChangeFadeSeconds);
  co_await eng::WaitSeconds(kChangeStopSeconds);
  if (GameSoundPrefab* object = gameMusic.get()) object->StopSound(from);
  co_await eng::WaitSeconds(kChangeStartSeconds);
  if (GameSoundPrefab* object = gameMusic.get()) object->PlaySound(to, true);
}

bool SoundManager::IsPlayingMusic(ESound music) { return onMusic && music == currentMusicPlaying; }

void SoundManager::StopMusic() {
  GameSoundPrefab* object = FindByName();
  if (!object) return;
  // A change still waiting would start its new tune after everything had been stopped.
  CancelChange();
  object->StopAllMusic();
  // Without this, PlayMusic would take the stopped tune for the current one and refuse to start it
  // again.
  currentMusicPlaying = ESound::NON;
}

void SoundManager::SetOnMusic(bool on) {
  // Set before PlayMusic, which returns at once while the switch is off.
  onMusic = on;
  AntiCheatPref::SetInt(pref_keys::kOnMusic, on ? 1 : 0);
  if (on) PlayMusic(kDefaultMusic, false);
  else StopMusic();
}

// Switching off stops no effect that is already sounding; it only keeps PlaySound from starting
// more.
void SoundManager::SetOnSound(bool on) {
  onSound = on;
  AntiCheatPref::SetInt(pref_keys::kOnSound, on ? 1 : 0);
}

// Writes the switches directly, because SetOnMusic and SetOnSound would also save them, and
// SetOnMusic would start or stop music.
void SoundManager::ResetForTests() {
  onSound = true;
  onMusic = true;
  GameSoundPrefab::musicVolume = GameSoundPrefab::soundVolume = 1;
  gameMusic.Reset();
  currentMusicPlaying = ESound::NON;
}
