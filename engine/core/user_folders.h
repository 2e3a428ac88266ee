// Where the game puts files for the player to find (screenshots), and how it
// opens a page in the browser.
#pragma once

#include <string>

namespace eng {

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
