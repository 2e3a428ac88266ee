// The click sound of the game's buttons. Buttons keep their sound as an ESound
// number in their data; the sound manager plays it.
#include "ui/widgets/button_sound.h"

#include <utility>

#include "audio/sound_manager.h"

namespace {
std::function<void(int)>& Override() {
  static std::function<void(int)> player;
  return player;
}
}  // namespace

void SetButtonSoundPlayer(std::function<void(int soundId)> player) { Override() = std::move(player); }

void PlayButtonSound(int soundId) {
  if (soundId == 0) return;
  if (Override()) {
    Override()(soundId);
    return;
  }
  SoundManager::PlaySound(static_cast<ESound>(soundId));
}
