// Fuzzes the translations: any bytes as a language file, as a translated text
// with placeholders, and as a stored language (clear or enciphered) must give
// texts, with what is wrong logged, never a crash, an exception out of a
// look-up, a file read from outside the translations, or a huge allocation.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_loader.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "progress/protected/anti_cheat_pref.h"
#include "ui/localization/localization.h"

namespace {

// Longer inputs add nothing a shorter one cannot reach and slow every run.
constexpr size_t kMaxTextBytes = 4096;
constexpr size_t kMaxTermsTried = 64;

eng::Engine& SharedEngine() {
  static eng::Engine* engine = [] {
    eng::SetLogSink(nullptr);
    const auto dir = std::filesystem::temp_directory_path() / ("translation-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "translations");
    eng::EngineConfig config;
    config.headless = true;
    config.render = false;
    config.audio = false;
    config.prefsPath = ":memory:";
    config.dataDir = dir.string();
    return new eng::Engine(config);
  }();
  return *engine;
}

void WriteLanguageFiles(const std::string& bytes) {
  const std::filesystem::path dir = SharedEngine().templates().dataDir();
  for (const char* code : {"en", "vi"})
    std::ofstream(dir / "translations" / (std::string(code) + ".json"), std::ios::binary | std::ios::trunc) << bytes;
}

void LookUpEveryTerm(const std::string& bytes) {
  Localization::GetTerm("resume");
  Localization::FormatTerm("you_get_reward", 150, "coins");
  const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  if (!doc.is_object()) return;
  size_t tried = 0;
  for (auto& [key, value] : doc.items()) {
    if (++tried > kMaxTermsTried) break;
    Localization::FormatTerm(key, 1, "two");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Engine& engine = SharedEngine();
  const std::string bytes(reinterpret_cast<const char*>(data), std::min(size, kMaxTextBytes));

  // As both language files.
  WriteLanguageFiles(bytes);
  Localization::Reset();
  AppUtils::SetLanguageStore({});
  for (const char* language : {"vi", "English"}) {
    AppUtils::SetLanguage(language);
    LookUpEveryTerm(bytes);
  }

  // As one translated text.
  AppUtils::FormatTerm(bytes, 1, "two");

  // As the stored language, clear and then as an unreadable protected copy.
  WriteLanguageFiles(R"({"resume": "Resume"})");
  Localization::Reset();
  AppUtils::SetLanguage(bytes);
  Localization::GetTerm("resume");
  AppUtils::SetLanguageStore({
      [](const std::string& key, const std::string& def) { return AntiCheatPref::GetString(key, def); },
      [](const std::string& key, const std::string& value) { AntiCheatPref::SetString(key, value); },
  });
  engine.prefs().SetString("anticheat_pref_language", bytes);
  Localization::GetTerm("resume");
  AppUtils::SetLanguageStore({});
  return 0;
}
