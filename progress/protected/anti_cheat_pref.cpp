// Protected strings: two copies per key, enciphered copy authoritative.
#include "progress/protected/anti_cheat_pref.h"

#include <stdexcept>

#include "config/build_settings.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace {

// Keeps each string twice, in clear under its key and enciphered under a prefixed key, and reads
// the enciphered one first. All access goes through Store, which prefers a store set explicitly
// and otherwise takes the current engine's. The explicit pointer is not owned, so it must outlive
// its use here or be reset to null.
eng::Prefs* explicitStore = nullptr;

}  // namespace

void AntiCheatPref::SetStore(eng::Prefs* store) { explicitStore = store; }

eng::Prefs& AntiCheatPref::Store() {
  if (explicitStore) return *explicitStore;
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) throw std::logic_error("AntiCheatPref: no preferences store (no engine and none set)");
  return engine->prefs();
}

std::string AntiCheatPref::ProtectedKey(std::string_view key) {
  std::string protectedKey(kProtectedKeyPrefix);
  protectedKey += key;
  return protectedKey;
}

std::string AntiCheatPref::Encrypt(std::string_view text) {
  return protected_text::Encipher(text, build_settings::kProtectedPassPhrase);
}

std::string AntiCheatPref::Decrypt(std::string_view text) {
  return protected_text::Decipher(text, build_settings::kProtectedPassPhrase);
}

void AntiCheatPref::SetString(const std::string& key, const std::string& value) {
  // Enciphered before the transaction opens, so a failure here leaves both stored copies
  // untouched.
  const std::string enciphered = Encrypt(value);
  eng::Prefs& store = Store();
  // One transaction: a crash leaves both copies old or both new.
  store.RunInTransaction([&] {
    store.SetString(key, value);
    store.SetString(ProtectedKey(key), enciphered);
  });
}

std::string AntiCheatPref::GetString(const std::string& key, const std::string& def) {
  eng::Prefs& store = Store();
  std::string text = store.GetString(ProtectedKey(key), "");
  // A value written before the protected copy existed is read from the clear copy.
  if (text.empty()) text = Encrypt(store.GetString(key, def));
  std::string value = Decrypt(text);
  // An empty result counts as unset: after storing "", a read with default "en" gives "en".
  return value.empty() ? def : value;
}

// Integers are stored once, under the plain key, so they are read back with GetInt and not
// GetString.
void AntiCheatPref::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

int AntiCheatPref::GetInt(const std::string& key, int def) { return Store().GetInt(key, def); }
