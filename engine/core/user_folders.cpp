/*
 * Finds per-user folders through chains of fallbacks and hands addresses to the desktop through
 * SDL. UserPicturesDir ties the lookups together: HomeFolder gives the base, XdgFolder locates the
 * configuration folder, and PicturesDirFromUserDirs parses text already read from disk. An empty
 * string stands for "not found" between them, which is what moves a lookup on to its next choice.
 */
#include "engine/core/user_folders.h"

#include <SDL2/SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// getenv returns null for an unset variable, which must not reach the std::string constructor;
// unset and empty therefore look the same to callers.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  // The passwd record belongs to the C library and later calls may overwrite it, so the path is
  // copied out on return.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "";
}

std::string XdgFolder(const char* variable, const char* underHome) {
  const fs::path value = Env(variable);
  // An unset variable gives an empty path, which is not absolute, so it takes the home fallback
  // too.
  if (value.is_absolute()) return value.string();
  const std::string home = HomeFolder();
  return home.empty() ? "" : (fs::path(home) / underHome).string();
}

std::string PicturesDirFromUserDirs(const std::string& text, const std::string& home) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::string key = "XDG_PICTURES_DIR=";
    // compare stops at the end of a short line, which then simply fails to match.
    if (line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With home "/home/u", "$HOME/Shots" becomes "/home/u/Shots".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // The file's rules: an absolute path or one from $HOME; anything else is not a folder.
    if (value.empty() || value.front() != '/') return "";
    return value;
  }
  return "";
}

std::string UserPicturesDir() {
  const std::string home = HomeFolder();
  const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
  if (std::ifstream file{fs::path(config) / "user-dirs.dirs"}) {
    std::stringstream text;
    text << file.rdbuf();
    if (std::string dir = PicturesDirFromUserDirs(text.str(), home); !dir.empty()) return dir;
  }
  return home.empty() ? "" : (fs::path(home) / "Pictures").string();
}

bool OpenUrl(const std::string& url) {
  if (url.empty()) {
    LogError("Links: no address to open");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogError(std::string("Links: cannot open ") + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
