// The user's folders: home, the XDG base folders (data, configuration,
// cache), where the game puts files for the player to find (screenshots);
// and how it opens a page in the browser.
#pragma once

#include <string>

namespace eng {

/// $HOME, else the home folder of the user's account; "" when there is none.
std::string HomeFolder();
/// An XDG base folder: $`variable` when it is an absolute path (a relative
/// one is ignored, as the XDG rules say), else `underHome` inside the home
/// folder ("XDG_CACHE_HOME", ".cache" gives ~/.cache); "" without a home.
std::string XdgFolder(const char* variable, const char* underHome);

/// The user's pictures folder: XDG_PICTURES_DIR of the user-dirs file
/// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else
/// ~/Pictures; "" without a home folder.
std::string UserPicturesDir();
/// The same, read from the text of a user-dirs file with `home` for $HOME;
/// "" when the file does not name the folder.
std::string PicturesDirFromUserDirs(const std::string& userDirsText, const std::string& home);
/// Opens the address in the system's browser (or store); false when the
/// system cannot (logged).
bool OpenUrl(const std::string& url);

}  // namespace eng
