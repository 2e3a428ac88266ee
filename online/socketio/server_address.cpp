// Parsing of the server address.
#include "online/socketio/server_address.h"

#include <algorithm>
#include <cctype>

namespace socketio {
namespace {

// Turns a URL into the parts a WebSocket connection needs, and builds the request target and Host
// header from those parts. ParseServerAddress cuts the text step by step: scheme, fragment,
// authority, host and port, then path and query. A refusal goes through Fail, which records the
// reason if the caller passed a pointer and returns nullopt, so a half-filled address is not
// handed out.
std::string Lower(std::string_view text) {
  std::string out(text);
  // Taking unsigned char matters: tolower is undefined for the negative values a plain char may
  // hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::optional<ServerAddress> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string ServerAddress::Target() const {
  std::string target = path;
  target += "?EIO=4&transport=websocket";
  // The query is stored without its "?", so "a=1" on the default path gives
  // "/socket.io/?EIO=4&transport=websocket&a=1".
  if (!query.empty()) target += "&" + query;
  return target;
}

std::string ServerAddress::HostHeader() const {
  // A colon in the host is the sign of IPv6; the brackets keep its colons apart from the port's,
  // as in "[::1]:8080".
  std::string header = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  const bool usual = (secure && port == "443") || (!secure && port == "80");
  if (!usual) header += ":" + port;
  return header;
}

std::optional<ServerAddress> ParseServerAddress(std::string_view url, std::string* error) {
  ServerAddress address;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return Fail(error, "the address has no scheme (http://, https://, ws:// or wss://)");
  const std::string scheme = Lower(url.substr(0, schemeEnd));
  if (scheme == "https" || scheme == "wss") address.secure = true;
  else if (scheme != "http" && scheme != "ws") return Fail(error, "the scheme \"" + scheme + "\" is not http, https, ws or wss");

  std::string_view rest = url.substr(schemeEnd + 3);
  // The fragment goes first, so that a "/" or "?" inside it is not taken for the end of the
  // authority.
  const size_t fragment = rest.find('#');
  if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
  const size_t authorityEnd = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  // The last "@" counts, so an "@" within the password does not leave part of it in the host.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);

  std::string_view portText;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return Fail(error, "the IPv6 address has no closing \"]\"");
    address.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return Fail(error, "unexpected text after the IPv6 address");
      portText = after.substr(1);
    }
  } else {
    const size_t colon = authority.rfind(':');
    // Without a colon the position is npos, and substr then takes the whole authority.
    address.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (address.host.empty()) return Fail(error, "the address has no host");
  if (address.host.find_first_of(" \t\r\n") != std::string::npos) return Fail(error, "the host contains white space");
  if (portText.empty()) {
    address.port = address.secure ? "443" : "80";
  } else {
    // The order matters: stoi throws on text without digits and on values beyond int, and five
    // digits reach at most 99999.
    if (!AllDigits(portText) || portText.size() > 5 || std::stoi(std::string(portText)) < 1 ||
        std::stoi(std::string(portText)) > 65535)
      return Fail(error, "the port \"" + std::string(portText) + "\" is not a number from 1 to 65535");
    address.port = std::string(portText);
  }

  const size_t queryStart = tail.find('?');
  std::string_view path = tail.substr(0, queryStart);
  if (queryStart != std::string_view::npos) address.query = std::string(tail.substr(queryStart + 1));
  // An empty path or "/" keeps the default, so back() below has a character to read; "/rt" becomes
  // "/rt/".
  if (!path.empty() && path != "/") address.path = std::string(path);
  if (address.path.back() != '/') address.path += '/';
  if (address.path.find_first_of(" \t\r\n") != std::string::npos || address.query.find_first_of(" \t\r\n") != std::string::npos)
    return Fail(error, "the path contains white space");
  return address;
}

}  // namespace socketio
