// Audio: playback of sound clips (WAV or OGG under the data folder) with
// volume and loop, and one music track. Two backends behind one interface:
// SDL2_mixer, and a null backend for headless runs and tests that records
// what it was asked to do. Clips are loaded once and cached by path; a
// missing or broken file logs one error and gives an invalid clip, which
// plays nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

struct EngineConfig;

/// A loaded clip; invalid when its file could not be loaded.
struct AudioClip {
  int id = -1;
  bool valid() const { return id >= 0; }
  bool operator==(const AudioClip&) const = default;
};

/// A playing sound. Mixer channels are reused: the serial tells a stale
/// handle from the sound that took its channel later.
struct AudioChannel {
  int channel = -1;
  uint64_t serial = 0;
  bool valid() const { return channel >= 0; }
  bool operator==(const AudioChannel&) const = default;
};

class Audio {
 public:
  virtual ~Audio() = default;

  /// `path` is relative to the data folder; without an extension ".wav" and
  /// then ".ogg" are tried. Cached: the same path gives the same clip.
  virtual AudioClip LoadClip(const std::string& path) = 0;
  /// The path a clip was loaded from ("" for an invalid clip).
  virtual std::string ClipPath(AudioClip clip) const = 0;
  /// Plays at `volume` (0..1, times the master volume), forever when `loop`.
  /// An invalid clip, or no free channel, gives an invalid handle.
  virtual AudioChannel Play(AudioClip clip, float volume = 1, bool loop = false) = 0;
  virtual void Stop(AudioChannel channel) = 0;
  /// Changes the volume (0..1, times the master volume) of a sound while it
  /// plays (fades); a stale or invalid handle changes nothing.
  virtual void SetVolume(AudioChannel channel, float volume) = 0;
  /// Stops every clip (not the music).
  virtual void StopAll() = 0;
  virtual bool IsPlaying(AudioChannel channel) const = 0;

  /// Streams a music file (relative to the data folder), replacing the
  /// current track. A missing file logs one error and plays nothing.
  virtual void PlayMusic(const std::string& path, float volume = 1, bool loop = true) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  /// Scales every clip and the music, 0..1.
  virtual void SetMasterVolume(float volume) = 0;
  virtual float masterVolume() const = 0;

  /// "sdl" or "null".
  virtual const char* backendName() const = 0;
};

/// The null backend when config.audio is false or the run is headless; else
/// SDL2_mixer, or null with a logged line when the device cannot be opened.
std::unique_ptr<Audio> CreateAudio(const EngineConfig& config);

}  // namespace eng
