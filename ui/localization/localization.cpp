// Localization: loads data/translations/<code>.json once per data folder and
// language and answers term look-ups with the English and key fallbacks.
#include "ui/localization/localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/template_loader.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"

namespace {

using TermTable = std::map<std::string, std::string, std::less<>>;

struct LanguageName {
  const char* name;
  const char* code;
};
// The shipped languages: each has data/translations/<code>.json. Names as the
// settings and the stored preference spell them, the first of a code being
// its display name.
constexpr LanguageName kLanguageNames[] = {
    {"English", "en"},
    {"Vietnamese", "vi"},
    {"Tiếng Việt", "vi"},
};

std::map<std::string, TermTable>& Loaded() {
  static std::map<std::string, TermTable> loaded;
  return loaded;
}
std::set<std::string, std::less<>>& ReportedMissing() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}
std::set<std::string, std::less<>>& ReportedUnknownLanguages() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

std::string DataDir() {
  if (eng::Engine* engine = eng::Engine::Current()) return engine->templates().dataDir();
  return "data";
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// `code` is a shipped language (callers check), so the path stays in the
// translations folder.
const TermTable& Table(const std::string& code) {
  const std::string file = DataDir() + "/translations/" + code + ".json";
  auto [it, added] = Loaded().try_emplace(file);
  if (!added) return it->second;
  std::ifstream in(file);
  if (!in) {
    AppUtils::LogError("Localization: no translations for language " + code + " (" + file + ")");
    return it->second;
  }
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    if (!j.is_object()) throw std::runtime_error("the file is not a JSON object of terms");
    for (auto& [key, value] : j.items())
      if (value.is_string()) it->second.emplace(key, value.get<std::string>());
  } catch (const std::exception& e) {
    AppUtils::LogError("Localization: cannot read " + file + ": " + e.what());
    it->second.clear();
  }
  return it->second;
}

const std::string* Find(const std::string& code, std::string_view key) {
  const TermTable& table = Table(code);
  auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

std::string Localization::LanguageCode(std::string_view language) {
  std::string lower = Lower(language);
  for (const LanguageName& n : kLanguageNames)
    if (lower == Lower(n.name)) return n.code;
  return lower.empty() ? kFallbackLanguage : lower;
}

bool Localization::IsShippedLanguage(std::string_view code) {
  for (const LanguageName& n : kLanguageNames)
    if (code == n.code) return true;
  return false;
}

std::string Localization::CurrentLanguage() {
  const std::string chosen = AppUtils::GetLanguage();
  const std::string code = LanguageCode(chosen);
  if (IsShippedLanguage(code)) return code;
  // A stored value the game never wrote (edited by hand, damaged) gives way
  // to the system's language, stored in its place.
  const std::string replacement = SystemLanguage();
  if (ReportedUnknownLanguages().insert(chosen).second)
    AppUtils::LogError("Localization: \"" + chosen + "\" is not one of the shipped languages; using " + replacement);
  AppUtils::SetLanguage(replacement);
  return LanguageCode(replacement);
}

void Localization::ChangeLanguage(std::string_view language) {
  AppUtils::SetLanguage(language);
  EventManager::PushEvent(LanguageChangedEvent());
}

std::string Localization::SystemLanguage() {
  // The first locale variable that is set decides, as for any program's messages.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale(value);
    // "vi_VN.UTF-8", "vi-VN", "vi@latin": the language is the part before them.
    const std::string code = Lower(locale.substr(0, locale.find_first_of("_.@-")));
    for (const LanguageName& n : kLanguageNames)
      if (code == n.code) return n.name;
    break;
  }
  return kLanguageNames[0].name;
}

void Localization::UseSystemLanguageAsDefault() {
  const std::string system = SystemLanguage();
  AppUtils::SetCurrentLanguageProvider([system] { return system; });
}

std::string Localization::GetTerm(std::string_view key) { return GetTermIn(CurrentLanguage(), key); }

std::string Localization::GetTermIn(std::string_view languageCode, std::string_view key) {
  std::string code = LanguageCode(languageCode);
  if (!IsShippedLanguage(code)) code = kFallbackLanguage;
  if (const std::string* text = Find(code, key)) return *text;
  if (code != kFallbackLanguage)
    if (const std::string* text = Find(kFallbackLanguage, key)) return *text;
  if (ReportedMissing().insert(std::string(key)).second)
    AppUtils::LogError("Localization: no translation of the term \"" + std::string(key) + "\"");
  return std::string(key);
}

bool Localization::HasTerm(std::string_view languageCode, std::string_view key) {
  const std::string code = LanguageCode(languageCode);
  return IsShippedLanguage(code) && Find(code, key) != nullptr;
}

void Localization::Reset() {
  Loaded().clear();
  ReportedMissing().clear();
  ReportedUnknownLanguages().clear();
}
