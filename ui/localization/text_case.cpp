// UTF-8 upper-casing through utf8proc's simple case mapping.
#include "ui/localization/text_case.h"

#include <utf8proc.h>

std::string ToUpperUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    // One malformed sequence drops the partial result and returns the input whole.
    if (n <= 0) return std::string(text);
    utf8proc_uint8_t buf[4];
    utf8proc_ssize_t m = utf8proc_encode_char(utf8proc_toupper(cp), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(m));
    // Advance by the bytes read, not written: "ı" takes two bytes but its capital "I" takes one.
    p += n;
    left -= n;
  }
  return out;
}
