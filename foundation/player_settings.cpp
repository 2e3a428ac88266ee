// Player settings: reading each with its range check, storing it, and
// putting the stored keys and window mode onto the engine.
#include "foundation/player_settings.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/key_bindings.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window_mode.h"
#include "foundation/app_utils.h"
#include "foundation/pref_keys.h"

namespace player_settings {
namespace {

// Looked up afresh on each call, so no pointer outlives the engine it came from. With no current
// engine it is null: readers then give their default and writers store nothing.
eng::Prefs* Store() {
  eng::Engine* engine = eng::Engine::Current();
  return engine ? &engine->prefs() : nullptr;
}

/// The stored float when it is one and lies in [lo, hi]; otherwise the
/// default, stored over the bad value with one error line.
float ReadFloat(const char* key, float lo, float hi, float def) {
  // A missing key is the normal case of a setting never changed, so it returns the default without
  // a log line or a write.
  eng::Prefs* prefs = Store();
  if (!prefs || !prefs->HasKey(key)) return def;
  const eng::PrefKind kind = prefs->KindOf(key);
  float value = def;
  bool ok = false;
  // An int is accepted too, so a volume stored as int 1 reads as 1.0. For other kinds ok stays
  // false and the value counts as bad.
  if (kind == eng::PrefKind::Float) value = prefs->GetFloat(key, def), ok = true;
  else if (kind == eng::PrefKind::Int) value = static_cast<float>(prefs->GetInt(key, 0)), ok = true;
  // Both bounds are inclusive. A stored music volume of 1.5 fails against 0 to 1, is logged and
  // becomes 1.
  if (ok && std::isfinite(value) && value >= lo && value <= hi) return value;
  AppUtils::LogError(std::string("Settings: the stored ") + key + " is not a value from " + AppUtils::FormatNumber(lo) +
                     " to " + AppUtils::FormatNumber(hi) + "; using " + AppUtils::FormatNumber(def));
  // Writing the default back lets the next read pass the check, so the error is logged once and
  // not on every call.
  prefs->SetFloat(key, def);
  return def;
}

// Clamps instead of refusing: a button scale of 2 is stored as 1.5. fmax returns its other
// argument for a NaN, so a NaN ends up as lo. The bounds must match those given to ReadFloat, or a
// value written here could be rejected when read.
void WriteFloat(const char* key, float value, float lo, float hi) {
  if (eng::Prefs* prefs = Store()) prefs->SetFloat(key, std::fmin(std::fmax(value, lo), hi));
}

}  // namespace

float MusicVolume() { return ReadFloat(pref_keys::kMusicVolume, 0, 1, 1); }
void SetMusicVolume(float volume) { WriteFloat(pref_keys::kMusicVolume, volume, 0, 1); }
float SoundVolume() { return ReadFloat(pref_keys::kSoundVolume, 0, 1, 1); }
void SetSoundVolume(float volume) { WriteFloat(pref_keys::kSoundVolume, volume, 0, 1); }

float ButtonScale() { return ReadFloat(pref_keys::kButtonScale, kMinButtonScale, kMaxButtonScale, 1); }
void SetButtonScale(float scale) { WriteFloat(pref_keys::kButtonScale, scale, kMinButtonScale, kMaxButtonScale); }
float ButtonOpacity() { return ReadFloat(pref_keys::kButtonOpacity, kMinButtonOpacity, kMaxButtonOpacity, 1); }
void SetButtonOpacity(float opacity) {
  WriteFloat(pref_keys::kButtonOpacity, opacity, kMinButtonOpacity, kMaxButtonOpacity);
}

bool Fullscreen() {
  eng::Prefs* prefs = Store();
  if (!prefs || !prefs->HasKey(pref_keys::kFullscreen)) return false;
  // The fallback of -1 lies outside 0 and 1, so it can never pass for a stored choice. The kind
  // must be Int as well, which makes this stricter than ReadFloat.
  const int v = prefs->GetInt(pref_keys::kFullscreen, -1);
  if (prefs->KindOf(pref_keys::kFullscreen) == eng::PrefKind::Int && (v == 0 || v == 1)) return v == 1;
  AppUtils::LogError(std::string("Settings: the stored ") + pref_keys::kFullscreen + " is not 0 or 1; using a window");
  prefs->SetInt(pref_keys::kFullscreen, 0);
  return false;
}

void SetFullscreen(bool on) {
  if (eng::Prefs* prefs = Store()) prefs->SetInt(pref_keys::kFullscreen, on ? 1 : 0);
}

// The result becomes part of the preference key: Up gives "jump" and so "pref_key_jump". Changing
// a string here would leave bindings already stored under the old name unread.
std::string ActionName(eng::Key action) {
  switch (action) {
    case eng::Key::Left: return "left";
    case eng::Key::Right: return "right";
    case eng::Key::Up: return "jump";
    case eng::Key::Down: return "down";
    case eng::Key::B: return "fire";
    default: return std::string(eng::KeyName(action));
  }
}

void LoadBindings(eng::KeyBindings& bindings) {
  // Comes before the store check, so the shipped bindings are in place even without a store, and
  // for each action with nothing stored.
  bindings.Reset();
  eng::Prefs* prefs = Store();
  if (!prefs) return;
  for (eng::Key action : eng::KeyBindings::kRemappable) {
    const std::string name = ActionName(action);
    const std::string keyKey = pref_keys::KeyBinding(name), padKey = pref_keys::PadBinding(name);
    if (prefs->HasKey(keyKey)) {
      const std::string stored = prefs->GetString(keyKey, "");
      const std::optional<int> sc = eng::KeyBindings::ScancodeFromName(stored);
      // The name must translate to a scancode and the bindings must accept it; failing either way
      // drops the stored entry, so it is not reported again at the next load.
      if (!sc || !bindings.BindScancode(action, *sc)) {
        AppUtils::LogError("Settings: the stored key \"" + stored + "\" for " + name + " is not a key the game can use; " +
                           "using the shipped one");
        prefs->DeleteKey(keyKey);
      }
    }
    // Checked apart from the keyboard key, so a bad key name does not cost the player a good
    // gamepad button.
    if (prefs->HasKey(padKey)) {
      const std::string stored = prefs->GetString(padKey, "");
      const std::optional<int> b = eng::KeyBindings::PadButtonFromName(stored);
      if (!b || !bindings.BindPadButton(action, *b)) {
        AppUtils::LogError("Settings: the stored gamepad button \"" + stored + "\" for " + name +
                           " is not a button the game can use; using the shipped one");
        prefs->DeleteKey(padKey);
      }
    }
  }
}

void SaveBindings(const eng::KeyBindings& bindings) {
  eng::Prefs* prefs = Store();
  if (!prefs) return;
  // A default-constructed set serves as the reference for what counts as unchanged.
  const eng::KeyBindings shipped;
  prefs->RunInTransaction([&] {
    for (eng::Key action : eng::KeyBindings::kRemappable) {
      const std::string name = ActionName(action);
      const auto& keys = bindings.ScancodesOf(action);
      const auto& pads = bindings.PadButtonsOf(action);
      // Only a difference from the shipped set is stored; otherwise the entry is deleted and
      // LoadBindings falls back to its Reset. The empty test also guards front(), which is
      // undefined on an empty list. Just the first scancode is saved, so further ones on the same
      // action do not come back after a load.
      if (keys == shipped.ScancodesOf(action) || keys.empty()) prefs->DeleteKey(pref_keys::KeyBinding(name));
      else prefs->SetString(pref_keys::KeyBinding(name), eng::KeyBindings::ScancodeName(keys.front()));
      if (pads == shipped.PadButtonsOf(action) || pads.empty()) prefs->DeleteKey(pref_keys::PadBinding(name));
      else prefs->SetString(pref_keys::PadBinding(name), eng::KeyBindings::PadButtonName(pads.front()));
    }
  });
}

void ResetBindings(eng::KeyBindings& bindings) {
  // Must precede the save: SaveBindings then finds the shipped set and deletes the stored names
  // instead of writing the old ones again.
  bindings.Reset();
  SaveBindings(bindings);
}

void Apply(eng::Engine& engine) {
  LoadBindings(engine.input().bindings());
  // Acts only when fullscreen is stored; a stored 0 leaves the window mode as it is. Volumes,
  // scale and opacity are not pushed from here but read through their getters.
  if (Fullscreen()) eng::SetFullscreen(engine.render(), true);
}

}  // namespace player_settings
