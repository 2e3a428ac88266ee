// GameSoundPrefab: the long-lived sound object (tagged "GameSound", named
// "GameMusic") that holds one player per sound id. Its template lists the
// entries: the id, the audio source's clip, volume and loop, and whether the
// entry is music. It survives scene changes, makes the audio sources and
// fills its id map when it starts, and fades an entry in or out in 0.2 s
// steps. Game code reaches it through SoundManager, not directly.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/e_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

/// The audio source of one entry: its settings from the data, and the source
/// made from them when the sound object starts.
struct SoundAudio {
  std::string clip;    ///< path under the data folder, e.g. "sound/gen/coin.wav"
  float volume = 1;    ///< the entry's full volume, 0..1
  bool loop = false;
  eng::Handle<eng::AudioSource> source;
};

/// One entry of the sound object. In data:
///   { "sound": 5, "audio": { "clip": "...", "volume": 0.8, "loop": false }, "isMusic": false }
struct Sound {
  ESound sound = ESound::NON;
  SoundAudio audio;
  bool isMusic = false;
};

class GameSoundPrefab : public BaseBehaviour {
  GAME_BEHAVIOUR(GameSoundPrefab, BaseBehaviour)

 public:
  /// Seconds between two volume steps of a fade.
  static constexpr float kRampStepSeconds = 0.2f;

  /// The player's volumes (0..1), over every music entry and every effect.
  static inline float musicVolume = 1, soundVolume = 1;

  std::vector<Sound> sounds;           ///< the entries, as the template gives them
  std::map<ESound, Sound> audioMap;    ///< by id; filled when the object starts

  static void DescribeFields(eng::FieldList<GameSoundPrefab>& f);

  // Every operation ignores an id missing from audioMap.
  /// Plays the id's source from its start, at its full volume unless a fade
  /// of that id is running. `loop` is not used: the source's own setting applies.
  void PlaySound(ESound sound, bool loop = false);
  void StopSound(ESound sound);
  bool IsPlaySound(ESound sound) const;
  /// Stops every music entry that is playing.
  void StopAllMusic();
  /// Fades the id in from silence over `seconds` (steps of kRampStepSeconds).
  void VolumnInscrease(ESound sound, float seconds);
  /// Fades the id out to silence over `seconds`.
  void VolumnDescrease(ESound sound, float seconds);

  /// The id's fade level, 0..1 (its volume is level times its full volume);
  /// -1 for an id missing from audioMap.
  float VolumeLevel(ESound sound) const;
  /// True while a fade runs.
  bool IsRamping() const;
  /// Puts the player's volumes onto the sounds playing now.
  void ApplyVolumes();
  /// An entry's volume now: its own, its fade level and the player's volume.
  float VolumeOf(ESound sound) const;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  eng::Routine Ramp(ESound sound, float seconds, bool down);
  void SetLevel(ESound sound, float level);
  void StartRamp(ESound sound, float seconds, bool down);

  std::map<ESound, float> levels_;  // fade level per id, 1 when absent
  eng::RoutineId ramp_;
  ESound rampSound_ = ESound::NON;
};
