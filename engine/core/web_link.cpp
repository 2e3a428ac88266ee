/*
 * Filters links by their text before SDL passes them to the system. OpenLink is the gate: a link
 * must satisfy IsWebLink or IsStorePageLink before SDL_OpenURL runs, and each outcome logs one
 * line.
 */
#include "engine/core/web_link.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <cctype>

#include "engine/core/log.h"

namespace eng {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsWebLink(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) rest = 8;
  else if (StartsWithNoCase(url, "http://")) rest = 7;
  else return false;
  // Unsigned bytes keep UTF-8 above 0x7f from comparing as negative and being refused as control
  // characters.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  // A host: something before the path, and not a user-info trick with no host.
  const std::string_view after = url.substr(rest);
  const size_t hostEnd = after.find_first_of("/?#");
  const std::string_view host = after.substr(0, hostEnd);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool IsStorePageLink(std::string_view url) {
  constexpr std::string_view kPrefix = "market://details?id=";
  if (url.substr(0, kPrefix.size()) != kPrefix || url.size() == kPrefix.size()) return false;
  for (unsigned char c : url.substr(kPrefix.size()))
    if (!std::isalnum(c) && c != '.' && c != '_') return false;
  return true;
}

bool OpenLink(const std::string& url) {
  if (!IsWebLink(url) && !IsStorePageLink(url)) {
    // The cut at 200 characters keeps a huge link from flooding the log.
    LogWarning("link refused (only web links and store pages open): \"" + url.substr(0, 200) + "\"");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("the system could not open " + url + ": " + SDL_GetError());
    return false;
  }
  LogInfo("opened " + url);
  return true;
}

}  // namespace eng
