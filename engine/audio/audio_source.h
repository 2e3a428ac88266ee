// AudioSource: a clip attached to an object, for sounds that belong to it
// (an engine hum, a looping waterfall). It can start by itself when the
// object appears, and its sound stops when the object is disabled or goes.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace eng {

class AudioSource : public Behaviour {
  ENGINE_BEHAVIOUR(AudioSource, Behaviour)
 public:
  std::string clip;        ///< path under the data folder (extension optional)
  float volume = 1;        ///< 0..1, times the master volume
  bool loop = false;
  bool playOnAwake = true;  ///< play when the object becomes active

  static void DescribeFields(FieldList<AudioSource>& f);

  void Play();
  void Stop();
  /// Sets `volume`, also for the sound already playing (fades).
  void SetVolume(float v);
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioChannel channel_;
};

}  // namespace eng
