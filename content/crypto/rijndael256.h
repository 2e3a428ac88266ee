// Rijndael with a 256-bit block and a 256-bit key (not AES, whose block is
// 128 bits): the cipher enciphered content bundles are published with. Table
// driven, so a 10 MB bundle deciphers in a fraction of a second on a phone.
#pragma once

#include <array>
#include <cstdint>

namespace content {

class Rijndael256 {
 public:
  static constexpr int kBlockBytes = 32;
  static constexpr int kKeyBytes = 32;
  using Block = std::array<uint8_t, kBlockBytes>;
  using Key = std::array<uint8_t, kKeyBytes>;

  explicit Rijndael256(const Key& key);

  void EncryptBlock(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock(const uint8_t* in, uint8_t* out) const;

 private:
  static constexpr int kRounds = 14;
  static constexpr int kColumns = 8;
  // Round keys as little-endian column words; decryptKeys_ hold the
  // InvMixColumns of the middle round keys (the equivalent inverse cipher).
  std::array<uint32_t, kColumns*(kRounds + 1)> encryptKeys_{};
  std::array<uint32_t, kColumns*(kRounds + 1)> decryptKeys_{};
};

}  // namespace content
