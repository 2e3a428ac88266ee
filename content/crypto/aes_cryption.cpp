// CBC chaining and PKCS#7 padding around Rijndael-256; PBKDF2 from libcrypto.
#include "content/crypto/aes_cryption.h"

#include <cstring>

#include <openssl/evp.h>

#include "content/crypto/rijndael256.h"

namespace content {
namespace {
constexpr size_t kBlock = Rijndael256::kBlockBytes;

Rijndael256 MakeCipher(const CipherKeys& keys) {
  Rijndael256::Key key;
  std::memcpy(key.data(), keys.key, key.size());
  return Rijndael256(key);
}
}  // namespace

// One SHA-1 block gives 20 bytes, so the 64-byte stream takes four PBKDF2 blocks of kIterations
// rounds each. Callers with several bundles of one password save that work by deriving once and
// using the CipherKeys overloads.
CipherKeys AESCryption::DeriveKeys(std::string_view password, std::string_view salt) {
  unsigned char stream[64];
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                             kIterations, sizeof stream, stream) != 1)
    throw CipherError("key derivation failed");
  CipherKeys keys;
  std::memcpy(keys.key, stream, 32);
  std::memcpy(keys.iv, stream + 32, 32);
  return keys;
}

std::string AESCryption::Decryption(std::string_view cipherBytes, std::string_view password, std::string_view salt) {
  return Decryption(cipherBytes, DeriveKeys(password, salt));
}

std::string AESCryption::Decryption(std::string_view cipherBytes, const CipherKeys& keys) {
  // Padding makes even an empty message one full block, so empty input is refused too; reading the
  // last byte below relies on this.
  if (cipherBytes.empty() || cipherBytes.size() % kBlock != 0)
    throw CipherError("enciphered data of " + std::to_string(cipherBytes.size()) +
                      " bytes is not a whole number of 32-byte blocks");
  const Rijndael256 cipher = MakeCipher(keys);
  std::string plain(cipherBytes.size(), '\0');
  const auto* in = reinterpret_cast<const uint8_t*>(cipherBytes.data());
  auto* out = reinterpret_cast<uint8_t*>(plain.data());
  // In CBC each deciphered block is XORed with the enciphered block before it, the first one with
  // the IV. previous may point into the input because the output has its own buffer.
  const uint8_t* previous = keys.iv;
  for (size_t at = 0; at < cipherBytes.size(); at += kBlock) {
    cipher.DecryptBlock(in + at, out + at);
    for (size_t i = 0; i < kBlock; ++i) out[at + i] ^= previous[i];
    previous = in + at;
  }
  const uint8_t pad = out[plain.size() - 1];
  bool padded = pad >= 1 && pad <= kBlock;
  // The range test comes first, so this loop steps back at most 32 bytes and stays inside the last
  // block.
  for (size_t i = 0; padded && i < pad; ++i) padded = out[plain.size() - 1 - i] == pad;
  // A wrong key leaves random bytes, whose last byte passes this check only rarely.
  if (!padded) throw CipherError("padding is damaged (wrong password or salt, or damaged data)");
  plain.resize(plain.size() - pad);
  return plain;
}

std::string AESCryption::Encryption(std::string_view plainBytes, std::string_view password, std::string_view salt) {
  return Encryption(plainBytes, DeriveKeys(password, salt));
}

std::string AESCryption::Encryption(std::string_view plainBytes, const CipherKeys& keys) {
  // The result is 1 to 32, never 0: 33 bytes get 31 more, and 64 bytes get a whole block of 32, so
  // Decryption finds a pad length to remove.
  const size_t pad = kBlock - plainBytes.size() % kBlock;
  std::string data(plainBytes);
  data.append(pad, static_cast<char>(pad));
  const Rijndael256 cipher = MakeCipher(keys);
  auto* bytes = reinterpret_cast<uint8_t*>(data.data());
  uint8_t chain[kBlock];
  std::memcpy(chain, keys.iv, kBlock);
  for (size_t at = 0; at < data.size(); at += kBlock) {
    // The XOR must come before enciphering and chain must take the enciphered result, since
    // Decryption undoes the steps in reverse.
    for (size_t i = 0; i < kBlock; ++i) bytes[at + i] ^= chain[i];
    cipher.EncryptBlock(bytes + at, bytes + at);
    std::memcpy(chain, bytes + at, kBlock);
  }
  return data;
}

}  // namespace content
