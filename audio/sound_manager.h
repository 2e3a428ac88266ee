// SoundManager: the one way game code plays sound. Every operation is static
// and plays through the sound object (GameSoundPrefab, found by its tag
// "GameSound" on first use) by ESound id. Two switches, sound effects and
// music, are kept in the protected preferences ("pref_on_sound",
// "pref_on_music", 1 = on, default on). Music changes either at once or
// smoothly: the old tune fades out over 2 s, 3 s later it stops, and 1 s after
// that the new one starts. The manager's own singleton object runs that change.
#pragma once

#include "audio/e_sound.h"
#include "audio/game_sound_prefab.h"
#include "engine/core/handle.h"
#include "engine/routines/routine.h"
#include "foundation/singleton.h"
#include "foundation/tags_and_layers.h"

class SoundManager : public Singleton<SoundManager> {
  GAME_BEHAVIOUR(SoundManager, Singleton<SoundManager>)

 public:
  static constexpr const char* TAG = "SoundManager";
  static constexpr const char* kSoundObjectTag = Tag::GAME_SOUND;
  static constexpr const char* kSoundObjectName = "GameMusic";
  /// The music a switch turned on starts with.
  static constexpr ESound kDefaultMusic = ESound::MUSIC_GAME_1;
  static constexpr float kChangeFadeSeconds = 2.f;   ///< fade-out of the old tune
  static constexpr float kChangeStopSeconds = 3.f;   ///< then wait before stopping it
  static constexpr float kChangeStartSeconds = 1.f;  ///< then wait before the new one

  static inline bool onSound = true;
  static inline bool onMusic = true;
  /// The sound object, once found.
  static inline eng::Handle<GameSoundPrefab> gameMusic;
  static inline ESound currentMusicPlaying = ESound::NON;

  /// Reads both switches (default on) and both volumes from the preferences.
  static void InitSound();
  /// With sound on: plays the id from its start. `loop` is not used (the
  /// entry's own loop setting applies).
  static void PlaySound(ESound sound, bool loop = false);
  static void StopSound(ESound sound);
  static bool IsPlaySound(ESound sound);
  /// With music on: makes `music` the music, unless it already is. A playing
  /// tune is changed smoothly when `smoothChange`, else stopped at once.
  static void PlayMusic(ESound music, bool smoothChange = false);
  /// The timed change from one tune to another (see the top of this file);
  /// it replaces a change still running, whose old tune stops at once.
  static void ChangeMusic(ESound from, ESound to);
  static bool IsPlayingMusic(ESound music);
  /// Stops every music entry and any change under way; no music is current afterwards.
  static void StopMusic();
  static bool IsOnMusic() { return onMusic; }
  static bool IsOnSound() { return onSound; }
  /// Stores the switch; on starts the default music, off stops the music.
  static void SetOnMusic(bool on);
  static void SetOnSound(bool on);
  /// The player's volumes, 0..1, stored and put onto what plays at once.
  static float MusicVolume() { return GameSoundPrefab::musicVolume; }
  static float SoundVolume() { return GameSoundPrefab::soundVolume; }
  static void SetMusicVolume(float volume);
  static void SetSoundVolume(float volume);

  /// Back to the start-up state (switches on, nothing known or playing).
  static void ResetForTests();

  void Init() override {}

 private:
  /// The sound object: the known one, else the object with `tag`; null when none.
  static GameSoundPrefab* FindByTag();
  static GameSoundPrefab* FindByName();
  eng::Routine ChangeMusicRoutine(ESound from, ESound to);
  /// Ends a music change still running (a newer change or StopMusic wins).
  static void CancelChange();

  eng::RoutineId change_;
  ESound changeFrom_ = ESound::NON;
};
