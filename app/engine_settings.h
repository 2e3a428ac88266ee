// The player's engine settings, in a JSON file of the user's config folder
// ($XDG_CONFIG_HOME/<app>/settings.json, else ~/.config/<app>/settings.json):
//   { "renderer": "software", "spriteMemoryMb": 48, "rasterCacheMb": 256 }
// "renderer" forces an SDL renderer for the window ("" or missing: chosen);
// "spriteMemoryMb" is the texture memory pictures may keep (0 or missing:
// sized to the screen); "rasterCacheMb" the most the raster cache folder
// holds. A missing file is the defaults; an unreadable or broken one, and any
// value of the wrong kind, is logged and the defaults stand in for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

struct EngineSettings {
  std::string renderer;
  uint64_t spriteMemoryMb = 0;
  uint64_t rasterCacheMb = 256;
};

/// Where the settings file is; "" when no home folder is known.
std::string SettingsPath(std::string_view appFolderName);
/// $XDG_CACHE_HOME/<app>/rasters, else ~/.cache/<app>/rasters; "" without a home.
std::string DefaultRasterCacheDir(std::string_view appFolderName);
EngineSettings ReadSettings(const std::string& path);

}  // namespace app
