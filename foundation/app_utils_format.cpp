// AppUtils number, time and term formats, as the en-US culture writes them.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>

#include "foundation/app_utils.h"

namespace {

/// Thousands grouping of the running culture (English).
constexpr char kGroupSeparator = ',';
/// Below this many significant digits the general format keeps the
/// exponent-free form for exponents up to the same count.
constexpr int kDoubleGeneralPrecision = 15;

std::string TwoDigits(int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

/// Widest padding a placeholder may ask for: it lines numbers up in a line
/// of text, and nothing on a phone's screen is wider.
constexpr int kMaxPlaceholderWidth = 1000;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

/// A whole number that is all of `text` (after spaces), else nothing.
std::optional<int> ParseWhole(std::string_view text) {
  text = Trim(text);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The text of one placeholder ("0", "1,-6", "0:N0"), or nothing with `why`.
std::optional<std::string> FillPlaceholder(std::string_view item, const std::vector<std::string>& args,
                                           std::string* why) {
  const std::string_view head = item.substr(0, item.find(':'));
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseWhole(head.substr(0, comma));
  if (!index || *index < 0) {
    *why = "the index is not a whole number";
    return std::nullopt;
  }
  if (static_cast<size_t>(*index) >= args.size()) {
    *why = "no value is given for it";
    return std::nullopt;
  }
  std::string value = args[static_cast<size_t>(*index)];
  if (comma == std::string_view::npos) return value;
  const std::optional<int> width = ParseWhole(head.substr(comma + 1));
  if (!width || *width < -kMaxPlaceholderWidth || *width > kMaxPlaceholderWidth) {
    *why = "the width is not a whole number from " + std::to_string(-kMaxPlaceholderWidth) + " to " +
           std::to_string(kMaxPlaceholderWidth);
    return std::nullopt;
  }
  const size_t pad = static_cast<size_t>(*width < 0 ? -*width : *width);
  if (value.size() < pad)
    value = *width > 0 ? std::string(pad - value.size(), ' ') + value : value + std::string(pad - value.size(), ' ');
  return value;
}

/// Logs what is wrong with a text once, not every time it is shown.
void ReportBadTerm(std::string_view text, const std::string& what) {
  static std::set<std::string, std::less<>> reported;
  constexpr size_t kMaxRemembered = 256;
  if (reported.find(text) != reported.end()) return;
  if (reported.size() < kMaxRemembered) reported.emplace(text);
  AppUtils::LogError("AppUtils: the text \"" + std::string(text) + "\" has " + what + "; shown as written");
}

}  // namespace

std::string AppUtils::FormatLong(int64_t number) {
  const bool negative = number < 0;
  // Magnitude as unsigned so that the most negative value has one too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  const std::string digits = std::to_string(magnitude);
  std::string out = negative ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += kGroupSeparator;
    out += digits[i];
  }
  return out;
}

std::string AppUtils::FormatNumber(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "\u221E" : "-\u221E";
  std::string out = std::signbit(number) ? "-" : "";
  if (number == 0) return out + "0";

  // Shortest round-trip digits d1.d2d3...e±X, then the general layout.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(number), std::chars_format::scientific);
  const std::string sci(buf, res.ptr);
  const size_t ePos = sci.find('e');
  std::string digits;
  for (size_t i = 0; i < ePos; ++i)
    if (sci[i] != '.') digits += sci[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // value = 0.d1d2... * 10^scale
  const int scale = std::atoi(sci.c_str() + ePos + 1) + 1;
  const int maxDigits = std::max(static_cast<int>(digits.size()), kDoubleGeneralPrecision);
  const bool scientific = scale > maxDigits || scale < -3;

  int digPos = scientific ? 1 : scale;
  size_t next = 0;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out += next < digits.size() ? digits[next++] : '0';
  } else {
    out += '0';
  }
  if (next < digits.size() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    out.append(digits, next, std::string::npos);
  }
  if (scientific) {
    const int exponent = scale - 1;
    out += exponent < 0 ? "E-" : "E+";
    out += TwoDigits(std::abs(exponent));
  }
  return out;
}

std::string AppUtils::FormatSortNumber(int64_t number) {
  if (number >= 10'001 && number <= 999'999) return FormatLong(number / 1000) + "K";
  if (number > 1'000'000) return std::to_string(number / 1'000'000) + "M";
  return FormatLong(number);
}

std::string AppUtils::FormatTime(float seconds, bool simple) {
  // A countdown that overshoots (or a NaN) shows as zero rather than garbage.
  constexpr double kMaxSeconds = 1e15;
  double s = seconds > 0 ? std::min(static_cast<double>(seconds), kMaxSeconds) : 0.0;
  const int64_t whole = static_cast<int64_t>(std::floor(s));
  const int64_t hours = whole / 3600;
  const int64_t minutes = whole % 3600 / 60;
  const int64_t secs = whole % 60;
  if (hours > 0) return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
  if (minutes > 0) return std::to_string(minutes) + ":" + TwoDigits(secs);
  return simple ? std::to_string(secs) : "00:" + TwoDigits(secs);
}

std::string AppUtils::FormatTermArgs(std::string_view text, const std::vector<std::string>& args) {
  std::string t(text);
  ReplaceAll(t, "_key_1", "{0}");
  ReplaceAll(t, "_key_2", "{1}");
  ReplaceAll(t, "_KEY_1", "{0}");
  ReplaceAll(t, "_KEY_2", "{1}");

  // Composite format: "{index[,alignment][:format]}", "{{" and "}}". The
  // arguments are already text, so a format part has nothing to act on.
  // Texts come from translation files: whatever is wrong in one is reported
  // and shown as written, never thrown at the dialog that shows it.
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '}') {
      if (i + 1 < t.size() && t[i + 1] == '}') { out += '}'; ++i; continue; }
      ReportBadTerm(text, "a stray '}'");
      out += c;
      continue;
    }
    if (c != '{') { out += c; continue; }
    if (i + 1 < t.size() && t[i + 1] == '{') { out += '{'; ++i; continue; }
    const size_t close = t.find('}', i);
    if (close == std::string::npos) {
      ReportBadTerm(text, "an unclosed '{'");
      out.append(t, i, std::string::npos);
      break;
    }
    const std::string_view item = std::string_view(t).substr(i + 1, close - i - 1);
    std::string why;
    if (std::optional<std::string> value = FillPlaceholder(item, args, &why)) {
      out += *value;
    } else {
      ReportBadTerm(text, "{" + std::string(item) + "}: " + why);
      out.append(t, i, close - i + 1);
    }
    i = close;
  }
  return out;
}
