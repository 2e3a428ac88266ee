// AudioSource: playing its clip through the engine's audio service.
#include "engine/audio/audio_source.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"

namespace eng {

ENGINE_DEFINE_BEHAVIOUR(AudioSource)

void AudioSource::DescribeFields(FieldList<AudioSource>& f) {
  f.add("clip", &AudioSource::clip)
      .add("volume", &AudioSource::volume)
      .add("loop", &AudioSource::loop)
      .add("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::Play() {
  Audio& audio = engine().audio();
  Stop();
  channel_ = audio.Play(audio.LoadClip(clip), volume, loop);
}

void AudioSource::Stop() {
  if (channel_.valid()) engine().audio().Stop(channel_);
  channel_ = {};
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (channel_.valid()) engine().audio().SetVolume(channel_, volume);
}

bool AudioSource::isPlaying() const { return channel_.valid() && engine().audio().IsPlaying(channel_); }

// Templates set the fields before OnEnable runs, so the clip is known here.
void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
