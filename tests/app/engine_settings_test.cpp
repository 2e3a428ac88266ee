// The player's engine settings file: read where the XDG folders say, the
// defaults where it is missing, and one clear line (and the defaults) for a
// broken file or a value of the wrong kind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/engine_settings.h"
#include "tests/engine/render/render_test_engine.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(EngineSettings, ReadsTheFileAndStandsInTheDefaultsForWhatIsBrokenOrMissing) {
  const fs::path dir = fs::temp_directory_path() / ("engine-settings-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "settings.json";
  struct Case {
    const char* text;  // nullptr: no file
    EngineSettings want;
    const char* logged;  // "" for nothing
  } cases[] = {
      {nullptr, {}, ""},
      {R"({"renderer": "software", "spriteMemoryMb": 48, "rasterCacheMb": 64})", {"software", 48, 64}, ""},
      {R"({"spriteMemoryMb": 32})", {"", 32, 256}, ""},
      {R"({"renderer": 3, "spriteMemoryMb": -1, "rasterCacheMb": "lots"})", {},
       "\"renderer\" should be a renderer name"},
      {"{ not json", {}, "is not a JSON object"},
      {"[1, 2]", {}, "is not a JSON object"},
  };
  for (const Case& c : cases) {
    fs::remove(file);
    if (c.text) std::ofstream(file) << c.text;
    eng::test::ErrorCapture log;
    const EngineSettings s = ReadSettings(file.string());
    EXPECT_EQ(s.renderer, c.want.renderer) << (c.text ? c.text : "no file");
    EXPECT_EQ(s.spriteMemoryMb, c.want.spriteMemoryMb) << (c.text ? c.text : "no file");
    EXPECT_EQ(s.rasterCacheMb, c.want.rasterCacheMb) << (c.text ? c.text : "no file");
    if (*c.logged) EXPECT_EQ(log.CountContaining(c.logged), 1u) << c.text;
    else EXPECT_TRUE(log.errors.empty()) << (c.text ? c.text : "no file");
  }
  fs::remove_all(dir);
}

// Sets an environment variable for a scope, and puts back what was there.
class EnvFor {
 public:
  EnvFor(const char* name, const char* value) : name_(name), had_(std::getenv(name) != nullptr) {
    if (had_) was_ = std::getenv(name);
    setenv(name, value, 1);
  }
  ~EnvFor() {
    if (had_) setenv(name_, was_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  std::string was_;
};

TEST(EngineSettings, FoldersFollowTheXdgVariablesAndIgnoreRelativeOnes) {
  {
    EnvFor cache("XDG_CACHE_HOME", "/var/tmp/xdg-cache");
    EnvFor config("XDG_CONFIG_HOME", "/var/tmp/xdg-config");
    EXPECT_EQ(DefaultRasterCacheDir("leafy"), "/var/tmp/xdg-cache/leafy/rasters");
    EXPECT_EQ(SettingsPath("leafy"), "/var/tmp/xdg-config/leafy/settings.json");
  }
  EnvFor home("HOME", "/home/player");
  EnvFor cache("XDG_CACHE_HOME", "relative/cache");
  EnvFor config("XDG_CONFIG_HOME", "");
  EXPECT_EQ(DefaultRasterCacheDir("leafy"), "/home/player/.cache/leafy/rasters");
  EXPECT_EQ(SettingsPath("leafy"), "/home/player/.config/leafy/settings.json");
}

}  // namespace
}  // namespace app
