// Opening a link in the system's browser or app store. Links come from data
// and from servers, and the system's handler starts whatever a link names (a
// local file, another program's scheme), so only absolute http and https
// links and an app store's page of one package are ever handed to it.
//
//   if (!eng::OpenLink(url)) ...  // refused, or the system could not open it
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// An absolute http or https link with a host and no spaces or control
/// characters.
bool IsWebLink(std::string_view url);

/// "market://details?id=" and a package name (letters, digits, '.', '_').
bool IsStorePageLink(std::string_view url);

/// Opens a web link or a store page with the system's handler. False, with
/// one logged line, for any other link or one the system could not open.
bool OpenLink(const std::string& url);

}  // namespace eng
