// NullAudio: the silent backend of headless runs and tests. It loads nothing
// but checks that each clip's file exists (so missing sounds are reported as
// in a normal run) and records every request, so tests can assert on what the
// game asked to hear. Looping clips count as playing until stopped; one-shot
// clips are over at once.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/clip_index.h"

namespace eng {

class NullAudio : public Audio {
 public:
  struct PlayRecord {
    std::string clip;  ///< the clip's path
    float volume = 1;
    bool loop = false;
    AudioChannel channel;
  };
  struct MusicRecord {
    std::string path;
    float volume = 1;
    bool loop = true;
  };

  explicit NullAudio(std::string dataDir) : clips_(std::move(dataDir)) {}

  AudioClip LoadClip(const std::string& path) override;
  std::string ClipPath(AudioClip clip) const override { return clips_.PathOf(clip); }
  AudioChannel Play(AudioClip clip, float volume, bool loop) override;
  void Stop(AudioChannel channel) override;
  void SetVolume(AudioChannel channel, float volume) override;
  void StopAll() override;
  bool IsPlaying(AudioChannel channel) const override;
  void PlayMusic(const std::string& path, float volume, bool loop) override;
  void StopMusic() override { musicPlaying_ = false; }
  bool IsMusicPlaying() const override { return musicPlaying_; }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  void SetMasterVolume(float volume) override { master_ = volume; }
  float masterVolume() const override { return master_; }
  const char* backendName() const override { return "null"; }

  // --- what was asked ---------------------------------------------------------
  const std::vector<PlayRecord>& plays() const { return plays_; }
  const std::vector<MusicRecord>& music() const { return music_; }
  float musicVolume() const { return musicVolume_; }
  int stopAllCount() const { return stopAllCount_; }
  /// The volume a play was last given (at its start or by SetVolume); -1 for
  /// a channel never played here.
  float channelVolume(AudioChannel channel) const;
  void ClearRecords() { plays_.clear(); music_.clear(); stopAllCount_ = 0; }

 private:
  ClipIndex clips_;
  std::vector<PlayRecord> plays_;
  std::vector<AudioChannel> looping_;  // loops not stopped yet
  std::vector<MusicRecord> music_;
  std::set<std::string> missingMusic_;  // reported once each
  uint64_t nextSerial_ = 1;
  int stopAllCount_ = 0;
  bool musicPlaying_ = false;
  float musicVolume_ = 1, master_ = 1;
};

}  // namespace eng
