/*
 * Builds the per-app paths for the settings file and the raster cache, and turns the settings file
 * into an EngineSettings. Both path functions give "" when no base folder is known, and
 * ReadSettings takes that as having no file. Reading starts from the defaults and overwrites one
 * field at a time, so a bad value costs only its own setting.
 */
#include "app/engine_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/user_folders.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using eng::XdgFolder;

}  // namespace

std::string SettingsPath(std::string_view appFolderName) {
  const std::string base = XdgFolder("XDG_CONFIG_HOME", ".config");
  return base.empty() ? "" : (fs::path(base) / std::string(appFolderName) / "settings.json").string();
}

std::string DefaultRasterCacheDir(std::string_view appFolderName) {
  const std::string base = XdgFolder("XDG_CACHE_HOME", ".cache");
  return base.empty() ? "" : (fs::path(base) / std::string(appFolderName) / "rasters").string();
}

EngineSettings ReadSettings(const std::string& path) {
  EngineSettings s;
  if (path.empty()) return s;
  std::error_code ec;
  if (!fs::exists(path, ec)) return s;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, text that does not parse yields a discarded value, which is not an object
  // and so fails the test below.
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || !doc.is_object()) {
    eng::LogError("Settings: " + path + " is not a JSON object; the defaults are used");
    return s;
  }
  auto bad = [&](const char* key, const char* want) {
    eng::LogError(std::string("Settings: ") + path + ": \"" + key + "\" should be " + want + "; its default is used");
  };
  if (auto it = doc.find("renderer"); it != doc.end()) {
    if (it->is_string()) s.renderer = it->get<std::string>();
    else bad("renderer", "a renderer name");
  }
  for (auto [key, into] : {std::pair{"spriteMemoryMb", &s.spriteMemoryMb}, std::pair{"rasterCacheMb", &s.rasterCacheMb}}) {
    auto it = doc.find(key);
    if (it == doc.end()) continue;
    // Accepts 0 to 1048576; a negative, quoted or fractional number, 48.0 included, leaves the
    // default in place.
    if (it->is_number_unsigned() && it->get<uint64_t>() <= 1u << 20) *into = it->get<uint64_t>();
    else bad(key, "a whole number of megabytes");
  }
  return s;
}

}  // namespace app
