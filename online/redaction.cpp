// Masking of secrets in what is logged.
#include "online/redaction.h"

#include <algorithm>
#include <cctype>

namespace redaction {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '$'; }

size_t BackslashesBefore(std::string_view text, size_t pos, size_t floor) {
  size_t count = 0;
  while (pos > floor + count && text[pos - count - 1] == '\\') ++count;
  return count;
}

/// Where a string opened by a quote with `level` backslashes before it ends
/// (the index just past its closing quote), or npos. At level 0 a quote closes
/// it when an even number of backslashes precede it; one level deeper every
/// escape doubles, so the closing quote has `level` + a multiple of
/// 2 * (level + 1) backslashes before it.
size_t StringEnd(std::string_view text, size_t from, size_t level) {
  for (size_t q = text.find('"', from); q != std::string_view::npos; q = text.find('"', q + 1)) {
    const size_t r = BackslashesBefore(text, q, from > 0 ? from - 1 : 0);
    if (r >= level && (r - level) % (2 * (level + 1)) == 0) return q + 1;
  }
  return std::string_view::npos;
}

/// The end of a value that is not a string: the next "," "}" or "]" at depth 0.
size_t OtherValueEnd(std::string_view text, size_t from) {
  int depth = 0;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '[') ++depth;
    else if (c == '}' || c == ']') {
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (c == ',' && depth == 0) return i;
  }
  return text.size();
}

template <class Json>
Json MaskTree(const Json& value) {
  if (value.is_object()) {
    Json out = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it)
      out[it.key()] = IsSecretName(it.key()) && !it.value().is_null() ? Json(kMask) : MaskTree(it.value());
    return out;
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (const auto& element : value) out.push_back(MaskTree(element));
    return out;
  }
  return value;
}

}  // namespace

bool IsSecretName(std::string_view name) {
  std::string n;
  n.reserve(name.size());
  for (char c : name)
    if (c != '_' && c != '-') n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (EndsWith(n, "token") || EndsWith(n, "apikey") || EndsWith(n, "privatekey") || EndsWith(n, "sdkkey")) return true;
  for (std::string_view word : {"password", "passwd", "secret", "passphrase"})
    if (n.find(word) != std::string::npos) return true;
  return false;
}

nlohmann::ordered_json MaskJson(const nlohmann::ordered_json& value) { return MaskTree(value); }
nlohmann::json MaskJson(const nlohmann::json& value) { return MaskTree(value); }

std::string MaskText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  size_t at = 0;
  while (true) {
    const size_t open = text.find('"', at);
    if (open == std::string_view::npos) break;
    const size_t level = BackslashesBefore(text, open, copied);
    size_t nameEnd = open + 1;
    while (nameEnd < text.size() && IsNameChar(text[nameEnd])) ++nameEnd;
    // The name must close with a quote of its own level, then a colon.
    const std::string_view quote = text.substr(open - level, level + 1);
    size_t after = nameEnd;
    if (nameEnd == open + 1 || text.substr(nameEnd, quote.size()) != quote) {
      at = open + 1;
      continue;
    }
    after += quote.size();
    while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
    if (after >= text.size() || text[after] != ':') {
      at = open + 1;
      continue;
    }
    const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
    ++after;
    while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
    if (!IsSecretName(name)) {
      at = after;
      continue;
    }
    // The value: a string at some level of escaping, or anything else.
    size_t valueLevel = 0;
    while (after + valueLevel < text.size() && text[after + valueLevel] == '\\') ++valueLevel;
    size_t valueEnd;
    if (after + valueLevel < text.size() && text[after + valueLevel] == '"') {
      valueEnd = StringEnd(text, after + valueLevel + 1, valueLevel);
      if (valueEnd == std::string_view::npos) valueEnd = text.size();
    } else {
      if (after < text.size() && (text[after] == 'n') && text.substr(after, 4) == "null") {
        at = after + 4;
        continue;
      }
      valueEnd = OtherValueEnd(text, after);
    }
    out.append(text.substr(copied, after - copied));
    out.append(quote);
    out.append(kMask);
    out.append(quote);
    copied = at = valueEnd;
  }
  out.append(text.substr(copied));
  return out;
}

std::string MaskUrl(std::string_view url) {
  std::string out(url);
  const size_t schemeEnd = out.find("://");
  if (schemeEnd != std::string::npos) {
    const size_t start = schemeEnd + 3;
    const size_t authorityEnd = std::min(out.find_first_of("/?#", start), out.size());
    const size_t at = out.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at != std::string::npos && at >= start) out.replace(start, at - start, kMask);
  }
  const size_t query = out.find('?');
  if (query == std::string::npos) return out;
  size_t pos = query + 1;
  while (pos < out.size()) {
    const size_t end = std::min(out.find_first_of("&#", pos), out.size());
    const size_t eq = out.find('=', pos);
    if (eq != std::string::npos && eq < end && IsSecretName(out.substr(pos, eq - pos))) {
      out.replace(eq + 1, end - eq - 1, kMask);
      pos = eq + 1 + std::string_view(kMask).size();
    } else {
      pos = end;
    }
    if (pos < out.size() && out[pos] == '#') break;
    ++pos;
  }
  return out;
}

}  // namespace redaction
