// AppUtils::RemoveAccents through utf8proc: decompose, drop the non-spacing
// marks (category Mn), recompose.
#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "foundation/app_utils.h"

namespace {

// utf8proc_map hands back a malloc'ed buffer that the caller owns, so it has to be released with
// free, not delete.
struct FreeDeleter {
  void operator()(utf8proc_uint8_t* p) const { std::free(p); }
};
using Utf8Buffer = std::unique_ptr<utf8proc_uint8_t, FreeDeleter>;

/// utf8proc_map over a byte range; nullptr when the text is not valid UTF-8.
Utf8Buffer Map(std::string_view text, utf8proc_option_t options, utf8proc_ssize_t& length) {
  utf8proc_uint8_t* out = nullptr;
  length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                        static_cast<utf8proc_ssize_t>(text.size()), &out, options);
  // A negative length is an error code; zero is a success, so empty text still yields a non-null
  // buffer.
  if (length < 0) return nullptr;
  return Utf8Buffer(out);
}

}  // namespace

std::string AppUtils::RemoveAccents(std::string_view text) {
  utf8proc_ssize_t length = 0;
  Utf8Buffer decomposed = Map(text, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE), length);
  if (!decomposed) return std::string(text);

  std::string kept;
  kept.reserve(static_cast<size_t>(length));
  for (utf8proc_ssize_t pos = 0; pos < length;) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(decomposed.get() + pos, length - pos, &cp);
    // A zero or negative n would keep pos from advancing, so the input is returned unchanged
    // instead.
    if (n <= 0) return std::string(text);
    // For example, é (U+00E9) arrives here as e plus U+0301; the mark is skipped and e stays. A
    // letter without a decomposition, such as đ, passes through as it is.
    if (utf8proc_category(cp) != UTF8PROC_CATEGORY_MN)
      kept.append(reinterpret_cast<const char*>(decomposed.get() + pos), static_cast<size_t>(n));
    pos += n;
  }

  // Decomposing also split Hangul syllables into jamo, which are not Mn and survive the loop; this
  // joins them again. The call overwrites length with the composed byte count.
  Utf8Buffer composed = Map(kept, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE), length);
  if (!composed) return kept;
  return std::string(reinterpret_cast<const char*>(composed.get()), static_cast<size_t>(length));
}
