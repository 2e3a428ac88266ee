// The player's own settings beyond the sound and music switches: music and
// effect volumes, the size and opacity of the on-screen buttons, the window
// mode and the remapped keys and gamepad buttons. Kept in the plain
// preferences store (pref_keys.h); a stored value out of range, of the wrong
// kind or naming a key that does not exist is logged once and replaced by
// its default, never taken as it is.
#pragma once

#include <string>

#include "engine/input/input_frame.h"

namespace eng {
class Engine;
class KeyBindings;
}  // namespace eng

namespace player_settings {

// Ranges and defaults.
inline constexpr float kMinButtonScale = 0.8f, kMaxButtonScale = 1.5f;
inline constexpr float kMinButtonOpacity = 0.3f, kMaxButtonOpacity = 1.f;

float MusicVolume();
void SetMusicVolume(float volume);
float SoundVolume();
void SetSoundVolume(float volume);
/// Scale of the on-screen buttons (1 as shipped).
float ButtonScale();
void SetButtonScale(float scale);
/// Opacity of the on-screen buttons (1 as shipped).
float ButtonOpacity();
void SetButtonOpacity(float opacity);
bool Fullscreen();
void SetFullscreen(bool on);

/// The action's name in the store and in menus' term keys: "left", "right",
/// "jump", "down", "fire".
std::string ActionName(eng::Key action);
/// The stored keys and buttons onto `bindings` (the shipped ones where none
/// is stored or a stored one is bad).
void LoadBindings(eng::KeyBindings& bindings);
/// Stores every remappable action of `bindings`.
void SaveBindings(const eng::KeyBindings& bindings);
/// Forgets the stored keys: the shipped ones again.
void ResetBindings(eng::KeyBindings& bindings);

/// The stored settings onto the running engine: keys, window mode.
void Apply(eng::Engine& engine);

}  // namespace player_settings
