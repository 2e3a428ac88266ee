// Localization: the translated terms of the running language. Each language
// is one JSON file, data/translations/<code>.json, mapping a term key to its
// text; texts that carry numbers hold "_key_1" / "_key_2" (see
// AppUtils::FormatTerm). The language comes from AppUtils::GetLanguage(),
// given either as a code ("vi") or as a name ("Vietnamese", "English").
//
// Look-up order: the running language, then English, then the key itself;
// a key found nowhere is logged once (per key) as an error. Only the shipped
// languages are ever read: any other stored language (a hand-edited or
// damaged value, a path) is logged once and replaced by the system's.
#pragma once

#include <string>
#include <string_view>

#include "foundation/app_utils.h"

class Localization {
 public:
  Localization() = delete;

  /// The language everything falls back to.
  static constexpr const char* kFallbackLanguage = "en";

  /// The file code ("en", "vi") of a language name or code; names and codes
  /// are compared ignoring case; an unknown one is returned lower-cased.
  static std::string LanguageCode(std::string_view language);
  /// The code of the running language (from AppUtils::GetLanguage()); always
  /// a shipped language.
  static std::string CurrentLanguage();
  /// Whether the game ships translations for the language code.
  static bool IsShippedLanguage(std::string_view code);
  /// The system's language (LC_ALL, else LC_MESSAGES, else LANG) by name
  /// ("Vietnamese") when it is a shipped one, else "English".
  static std::string SystemLanguage();
  /// Makes SystemLanguage() the language of a player who chose none (start-up).
  static void UseSystemLanguageAsDefault();
  /// The player's choice: stored, and every text on screen redrawn in it
  /// (LanguageChangedEvent).
  static void ChangeLanguage(std::string_view language);

  /// The term's text in the running language (see the top of this file).
  static std::string GetTerm(std::string_view key);
  /// The term's text in `languageCode`, else English, else the key.
  static std::string GetTermIn(std::string_view languageCode, std::string_view key);
  /// GetTerm with its "_key_1" / "_key_2" filled by the arguments.
  template <class... Args>
  static std::string FormatTerm(std::string_view key, const Args&... args) {
    return AppUtils::FormatTerm(GetTerm(key), args...);
  }
  /// Whether `languageCode` has a text for the key (no fallback).
  static bool HasTerm(std::string_view languageCode, std::string_view key);

  /// Forgets the loaded files and the keys already reported missing (a new
  /// data folder, or tests).
  static void Reset();
};
