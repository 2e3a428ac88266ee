// The enciphered form of a protected preference value: triple DES (two keys,
// taken from the MD5 digest of a pass phrase) in ECB mode with PKCS#7 padding,
// written as standard Base64 without line breaks. Decoding is strict: anything
// that an earlier build could not have written is refused with an error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace protected_text {

/// A stored text that cannot be deciphered: not Base64, a cipher text whose
/// length is not a whole number of 8-byte blocks, or wrong padding.
class DecipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Enciphers the bytes of `plain` (UTF-8) and returns the Base64 text.
/// An empty input gives an empty output: empty values are stored unchanged.
std::string Encipher(std::string_view plain, std::string_view passPhrase);

/// The inverse of Encipher. An empty input gives an empty output; anything
/// malformed throws DecipherError.
std::string Decipher(std::string_view base64, std::string_view passPhrase);

/// Strict standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
std::string EncodeBase64(std::string_view bytes);
/// Throws DecipherError on a length that is not a multiple of 4, a character
/// outside the alphabet, or "=" anywhere but the last one or two places.
std::string DecodeBase64(std::string_view text);

}  // namespace protected_text
