// The click sound of the game's buttons, through the game's sound manager.
#pragma once

#include <functional>

/// Plays the sound with the ESound id `soundId` (0 plays nothing).
void PlayButtonSound(int soundId);
/// Replaces where button sounds go (tests record them); an empty function
/// restores the sound manager.
void SetButtonSoundPlayer(std::function<void(int soundId)> player);
