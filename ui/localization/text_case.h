// Upper-casing of UTF-8 text for titles, labels and toasts, so Vietnamese
// letters with diacritics change case too ("tiếp tục" -> "TIẾP TỤC").
#pragma once

#include <string>
#include <string_view>

/// Every letter in upper case (simple case mapping). Text that is not valid
/// UTF-8 comes back unchanged.
std::string ToUpperUtf8(std::string_view text);
