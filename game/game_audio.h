// The session's and the hero's way to the sound manager: sounds and music by
// their identifier names ("JUMP", "COIN", "PLAYER_SWIM"). Until a sound
// manager is installed with SetGameAudioSink the calls only count, which is
// also what headless tests read.
#pragma once

#include <functional>
#include <string>

struct GameAudioSink {
  std::function<void(const std::string& sound)> playSound;
  std::function<void(const std::string& music)> playMusic;
  std::function<void()> stopMusic;
};

/// Routes the calls below to a sound manager (empty members drop them).
void SetGameAudioSink(GameAudioSink sink);
void PlayGameSound(const std::string& sound);
/// Asking again for the music that already plays does nothing.
void PlayGameMusic(const std::string& music);
void StopGameMusic();
/// The last sound asked for and how many were asked for since start (tests).
const std::string& LastGameSound();
int GameSoundCount();
