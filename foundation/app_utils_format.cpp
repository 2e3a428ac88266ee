// AppUtils number, time and term formats, as the en-US culture writes them.
#include <charconv>
#include <cmath>
#include <cstdlib>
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
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '}') {
      if (i + 1 < t.size() && t[i + 1] == '}') { out += '}'; ++i; continue; }
      throw std::invalid_argument("FormatTerm: stray '}' in \"" + t + "\"");
    }
    if (c != '{') { out += c; continue; }
    if (i + 1 < t.size() && t[i + 1] == '{') { out += '{'; ++i; continue; }
    const size_t close = t.find('}', i);
    if (close == std::string::npos) throw std::invalid_argument("FormatTerm: unclosed '{' in \"" + t + "\"");
    const std::string item = t.substr(i + 1, close - i - 1);
    const std::string head = item.substr(0, item.find(':'));
    const size_t comma = head.find(',');
    const std::string indexText = head.substr(0, comma);
    size_t index = 0;
    auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (ec != std::errc() || end != indexText.data() + indexText.size() || indexText.empty())
      throw std::invalid_argument("FormatTerm: bad placeholder {" + item + "}");
    if (index >= args.size())
      throw std::invalid_argument("FormatTerm: no argument for {" + item + "} in \"" + t + "\"");
    std::string value = args[index];
    if (comma != std::string::npos) {
      const int width = std::atoi(head.c_str() + comma + 1);
      const size_t pad = static_cast<size_t>(std::abs(width));
      if (value.size() < pad) value = width > 0 ? std::string(pad - value.size(), ' ') + value
                                                : value + std::string(pad - value.size(), ' ');
    }
    out += value;
    i = close;
  }
  return out;
}
