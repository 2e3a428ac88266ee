// Forwards the game's sound requests to the installed sound manager.
#include "game/game_audio.h"

namespace {

// Built at the first call, so the sink, like the two strings below, is ready even for a caller
// that runs during static initialisation.
GameAudioSink& Sink() {
  static GameAudioSink sink;
  return sink;
}
std::string& CurrentMusic() {
  static std::string music;
  return music;
}
std::string& LastSound() {
  static std::string sound;
  return sound;
}
int soundCount = 0;

}  // namespace

void SetGameAudioSink(GameAudioSink sink) { Sink() = std::move(sink); }

void PlayGameSound(const std::string& sound) {
  LastSound() = sound;
  ++soundCount;
  if (Sink().playSound) Sink().playSound(sound);
}

void PlayGameMusic(const std::string& music) {
  if (CurrentMusic() == music) return;
  CurrentMusic() = music;
  if (Sink().playMusic) Sink().playMusic(music);
}

void StopGameMusic() {
  // Forgetting the name lets the same music start again after a stop; otherwise PlayGameMusic
  // would take it for already playing and return.
  CurrentMusic().clear();
  if (Sink().stopMusic) Sink().stopMusic();
}

const std::string& LastGameSound() { return LastSound(); }
int GameSoundCount() { return soundCount; }
