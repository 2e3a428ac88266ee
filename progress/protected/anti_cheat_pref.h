// AntiCheatPref: the protected string store over the engine's preferences.
// A string is written twice, in clear under its key and enciphered under
// "anticheat_" + key; reads use the enciphered copy, so hand-editing the clear
// copy changes nothing the game reads. Integers pass straight through.
//
// The store is Engine::Current()->prefs() unless one is set explicitly with
// SetStore (tests, tools); every static holder of the progress layer reaches
// the preferences through Store().
#pragma once

#include <string>
#include <string_view>

#include "progress/protected/protected_text.h"

namespace eng {
class Prefs;
}

class AntiCheatPref {
 public:
  static constexpr std::string_view kProtectedKeyPrefix = "anticheat_";

  /// Clear copy under `key`, then the enciphered copy under "anticheat_" + key,
  /// both committed together.
  static void SetString(const std::string& key, const std::string& value);
  /// The deciphered protected copy; the clear copy (enciphered first) when the
  /// protected one is missing or empty; `def` when both are missing or empty.
  /// Throws protected_text::DecipherError on a malformed stored text and
  /// leaves the stored values as they are.
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int def = 0);

  /// The stored form of `text` ("" stays "").
  static std::string Encrypt(std::string_view text);
  /// The inverse of Encrypt; "" gives "" (none). Throws DecipherError.
  static std::string Decrypt(std::string_view text);

  static std::string ProtectedKey(std::string_view key);

  /// Uses `store` for every later call; nullptr returns to the current engine's store.
  static void SetStore(eng::Prefs* store);
  /// The preferences store in use (the explicit one, else the current engine's).
  static eng::Prefs& Store();
};
