// The recording, silent audio backend.
#include "engine/audio/null_audio.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

AudioClip NullAudio::LoadClip(const std::string& path) {
  // The loader accepts every file, so Find fails here only when Resolve finds none.
  return clips_.Find(path, [](const std::string&, std::string*) { return true; });
}

AudioChannel NullAudio::Play(AudioClip clip, float volume, bool loop) {
  if (!clip.valid()) return {};
  // Every play shares channel 0, so the serial alone tells handles apart: {0, 1}, then {0, 2}.
  AudioChannel ch{0, nextSerial_++};
  plays_.push_back({clips_.PathOf(clip), volume, loop, ch});
  if (loop) looping_.push_back(ch);
  return ch;
}

void NullAudio::Stop(AudioChannel channel) {
  looping_.erase(std::remove(looping_.begin(), looping_.end(), channel), looping_.end());
}

void NullAudio::StopAll() {
  looping_.clear();
  ++stopAllCount_;
}

void NullAudio::SetVolume(AudioChannel channel, float volume) {
  // Overwrites the volume in the record itself, so plays() then shows the latest value, not the
  // starting one.
  for (PlayRecord& p : plays_)
    if (p.channel == channel) p.volume = volume;
}

float NullAudio::channelVolume(AudioChannel channel) const {
  for (const PlayRecord& p : plays_)
    if (p.channel == channel) return p.volume;
  // Outside the 0..1 volume range, so it cannot be mistaken for a silent play.
  return -1;
}

bool NullAudio::IsPlaying(AudioChannel channel) const {
  return channel.valid() && std::find(looping_.begin(), looping_.end(), channel) != looping_.end();
}

void NullAudio::PlayMusic(const std::string& path, float volume, bool loop) {
  // Recorded before the file check, so a request for a missing track still shows up in music().
  music_.push_back({path, volume, loop});
  musicVolume_ = volume;
  musicPlaying_ = !clips_.Resolve(path).empty();
  // insert().second is true only the first time a path is added, which limits the log to one line
  // per path.
  if (!musicPlaying_ && missingMusic_.insert(path).second) LogError("Audio: no music file for " + path);
}

}  // namespace eng
