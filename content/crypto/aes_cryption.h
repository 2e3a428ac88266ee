// AESCryption: the cipher of enciphered content bundles. Rijndael-256 in CBC
// mode with PKCS#7 padding; key and initialisation vector are the first 32
// and the next 32 bytes of PBKDF2-HMAC-SHA1 (1000 iterations) over the
// password with the salt, both taken as UTF-8 bytes. The publishing tool
// enciphers with the same call, so the two cannot drift apart.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace content {

/// A wrong password or salt, or damaged data: the padding does not check out,
/// or the length is not a whole number of blocks.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Key material derived once, reusable for many bundles of one password.
struct CipherKeys {
  unsigned char key[32];
  unsigned char iv[32];
};

class AESCryption {
 public:
  static constexpr int kIterations = 1000;

  static CipherKeys DeriveKeys(std::string_view password, std::string_view salt);

  /// Throws CipherError when the bytes do not decipher to a padded message.
  static std::string Decryption(std::string_view cipherBytes, std::string_view password, std::string_view salt);
  static std::string Decryption(std::string_view cipherBytes, const CipherKeys& keys);

  static std::string Encryption(std::string_view plainBytes, std::string_view password, std::string_view salt);
  static std::string Encryption(std::string_view plainBytes, const CipherKeys& keys);
};

}  // namespace content
