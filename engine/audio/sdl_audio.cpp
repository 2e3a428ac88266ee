// SDL2_mixer playback. Each sound goes on a free channel picked here, so its
// volume is set before it starts; channels carry a serial so a stale handle
// never stops the sound that took its channel later. The master volume
// scales every channel and the music.
#include "engine/audio/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <set>
#include <vector>

#include "engine/audio/clip_index.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {
namespace {

constexpr int kSampleRate = 44100;   // Hz
constexpr int kChunkSamples = 1024;  // mixer buffer, samples per channel (~23 ms)
constexpr int kChannels = 32;        // sounds that can play at once

int MixVolume(float v) { return static_cast<int>(Clamp01(v) * MIX_MAX_VOLUME + 0.5f); }

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(std::string dataDir) : clips_(std::move(dataDir)) {
    serials_.assign(kChannels, 0);
    volumes_.assign(kChannels, 1.f);
  }

  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Clips go before the mixer closes under them.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  AudioClip LoadClip(const std::string& path) override {
    return clips_.Find(path, [this](const std::string& file, std::string* why) {
      sdl::SoundChunk chunk(Mix_LoadWAV(file.c_str()));
      if (!chunk) {
        *why = Mix_GetError();
        return false;
      }
      chunks_.push_back(std::move(chunk));
      return true;
    });
  }

  std::string ClipPath(AudioClip clip) const override { return clips_.PathOf(clip); }

  AudioChannel Play(AudioClip clip, float volume, bool loop) override {
    if (!clip.valid() || static_cast<size_t>(clip.id) >= chunks_.size()) return {};
    int ch = FreeChannel();
    if (ch < 0) return {};
    volumes_[static_cast<size_t>(ch)] = volume;
    Mix_Volume(ch, MixVolume(volume * master_));
    if (Mix_PlayChannel(ch, chunks_[static_cast<size_t>(clip.id)].get(), loop ? -1 : 0) < 0) return {};
    serials_[static_cast<size_t>(ch)] = nextSerial_++;
    return {ch, serials_[static_cast<size_t>(ch)]};
  }

  void Stop(AudioChannel channel) override {
    if (Owns(channel)) Mix_HaltChannel(channel.channel);
  }

  void SetVolume(AudioChannel channel, float volume) override {
    if (!Owns(channel)) return;
    volumes_[static_cast<size_t>(channel.channel)] = volume;
    Mix_Volume(channel.channel, MixVolume(volume * master_));
  }

  void StopAll() override { Mix_HaltChannel(-1); }

  bool IsPlaying(AudioChannel channel) const override { return Owns(channel) && Mix_Playing(channel.channel); }

  void PlayMusic(const std::string& path, float volume, bool loop) override {
    StopMusic();
    std::string file = clips_.Resolve(path);
    sdl::Music music(file.empty() ? nullptr : Mix_LoadMUS(file.c_str()));
    if (!music) {
      if (failedMusic_.insert(path).second)
        LogError("Audio: cannot load music " + path + ": " + (file.empty() ? "no such file" : Mix_GetError()));
      return;
    }
    music_ = std::move(music);
    musicVolume_ = volume;
    Mix_VolumeMusic(MixVolume(musicVolume_ * master_));
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) < 0) LogError(std::string("Audio: cannot play music: ") + Mix_GetError());
  }

  void StopMusic() override {
    Mix_HaltMusic();
    music_.reset();
  }

  bool IsMusicPlaying() const override { return music_ && Mix_PlayingMusic(); }

  void SetMusicVolume(float volume) override {
    musicVolume_ = volume;
    Mix_VolumeMusic(MixVolume(musicVolume_ * master_));
  }

  void SetMasterVolume(float volume) override {
    master_ = Clamp01(volume);
    for (int ch = 0; ch < kChannels; ++ch) Mix_Volume(ch, MixVolume(volumes_[static_cast<size_t>(ch)] * master_));
    Mix_VolumeMusic(MixVolume(musicVolume_ * master_));
  }

  float masterVolume() const override { return master_; }
  const char* backendName() const override { return "sdl"; }

 private:
  bool Owns(AudioChannel c) const {
    return c.channel >= 0 && c.channel < kChannels && c.serial != 0 &&
           serials_[static_cast<size_t>(c.channel)] == c.serial;
  }

  int FreeChannel() const {
    for (int ch = 0; ch < kChannels; ++ch)
      if (!Mix_Playing(ch)) return ch;
    return -1;
  }

  ClipIndex clips_;
  std::vector<sdl::SoundChunk> chunks_;  // by clip id
  std::vector<uint64_t> serials_;   // by channel
  std::vector<float> volumes_;      // by channel, before the master volume
  uint64_t nextSerial_ = 1;
  sdl::Music music_;
  std::set<std::string> failedMusic_;
  float musicVolume_ = 1, master_ = 1;
};

}  // namespace

std::unique_ptr<Audio> OpenSdlAudio(const std::string& dataDir, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    LogWarning(std::string("Audio: no OGG support (") + Mix_GetError() + "), WAV only");
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
    if (error) *error = Mix_GetError();
    Mix_Quit();
    // SDL's audio stays started: quitting it waits for the driver's device
    // watch thread, a tenth of a second of start-up for a machine without sound.
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<SdlAudio>(dataDir);
}

}  // namespace eng
