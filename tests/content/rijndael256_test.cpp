// Rijndael-256 against published vectors and against a second implementation
// written the textbook way (S-box from the field inverse and the affine map,
// state as a 4 x 8 byte matrix, no tables), so that a fault shared by the
// tables and the key schedule cannot hide; then CBC, padding and failures.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "content/crypto/aes_cryption.h"
#include "content/crypto/rijndael256.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Checks the production Rijndael256 and AESCryption code against fixed vectors and a slow
// independent cipher. Hex text becomes bytes, both ciphers are keyed with the same 32 bytes, and
// their 32-byte outputs are compared in both directions. The CBC test then uses the slow cipher to
// undo what AESCryption produced, block by block, so chaining and padding are checked without the
// production decryption. The remaining tests pin the key derivation and the inputs that must be
// refused. The slow cipher must stay free of production code, or a shared fault could pass
// unnoticed.
Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// --- the textbook cipher --------------------------------------------------
struct Textbook {
  // The S-box is a permutation of the 256 byte values, so filling inv from it sets every entry
  // exactly once.
  uint8_t sbox[256], inv[256];
  // Fourteen rounds need fifteen keys, one of them added before the first round; each is as large
  // as the 32-byte block.
  uint8_t roundKeys[15][4][8];  // [round][row][column]

  // Multiplies two bytes as polynomials over GF(2), so additions are XORs without carry. The
  // product can reach bit 14 and is reduced by 0x11b from the top bit down, since each step may
  // set lower bits. For example, 0x80 times 2 gives 0x100, and XOR with 0x11b leaves 0x1b.
  static uint8_t Mul(uint8_t a, uint8_t b) {
    unsigned r = 0;
    for (int i = 0; i < 8; ++i)
      if (b & (1 << i)) r ^= unsigned{a} << i;
    for (int bit = 14; bit >= 8; --bit)
      if (r & (1u << bit)) r ^= 0x11bu << (bit - 8);
    return static_cast<uint8_t>(r);
  }

  // Expects a key of at least 32 bytes; the length is not checked.
  explicit Textbook(const Bytes& key) {
    for (int x = 0; x < 256; ++x) {
      uint8_t inverse = 0;
      // Finds the inverse by trying every candidate. Zero has none, so the loop is skipped for it
      // and the value stays 0, which the affine step turns into 0x63.
      for (int y = 1; y < 256 && x; ++y)
        if (Mul(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) inverse = static_cast<uint8_t>(y);
      uint8_t s = 0;
      for (int i = 0; i < 8; ++i) {
        // Bit i is the XOR of five bits of the inverse and one of the constant 0x63. For x = 1 the
        // inverse is 1, the five-bit sums give 0x1f, and 0x1f ^ 0x63 = 0x7c.
        const int bit = ((inverse >> i) ^ (inverse >> ((i + 4) % 8)) ^ (inverse >> ((i + 5) % 8)) ^
                         (inverse >> ((i + 6) % 8)) ^ (inverse >> ((i + 7) % 8)) ^ (0x63 >> i)) & 1;
        s |= static_cast<uint8_t>(bit << i);
      }
      sbox[x] = s;
    }
    for (int x = 0; x < 256; ++x) inv[sbox[x]] = static_cast<uint8_t>(x);
    // 120 four-byte words, Nk = 8.
    uint8_t w[120][4];
    // The first eight words are the key itself; each later word is built from the one before it
    // and the one eight places back.
    for (int i = 0; i < 8; ++i)
      for (int r = 0; r < 4; ++r) w[i][r] = key[4 * i + r];
    uint8_t rcon = 1;
    for (int i = 8; i < 120; ++i) {
      uint8_t t[4] = {w[i - 1][0], w[i - 1][1], w[i - 1][2], w[i - 1][3]};
      if (i % 8 == 0) {
        // Saved because t[0] is overwritten before its old value is needed for t[3] at the end of
        // the rotation.
        const uint8_t first = t[0];
        t[0] = static_cast<uint8_t>(sbox[t[1]] ^ rcon);
        t[1] = sbox[t[2]];
        t[2] = sbox[t[3]];
        t[3] = sbox[first];
        // The wide block needs fourteen round constants, so doubling runs past 0x80: the ninth,
        // used at word 72, is 0x1b. A plain shift would lose it, hence the field multiplication.
        rcon = Mul(rcon, 2);
      } else if (i % 8 == 4) {
        // The extra substitution halfway through each group of eight, without rotation or
        // constant, belongs to the schedule for 256-bit keys.
        for (auto& b : t) b = sbox[b];
      }
      for (int r = 0; r < 4; ++r) w[i][r] = w[i - 8][r] ^ t[r];
    }
    // Eight consecutive words form the columns of one round key: round 2, column 3 is word 19.
    for (int round = 0; round < 15; ++round)
      for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 4; ++r) roundKeys[round][r][c] = w[8 * round + c][r];
  }

  // Row offsets for a block of eight columns. They differ from the 0, 1, 2, 3 of the four-column
  // AES block, so the two must not be interchanged.
  static constexpr int kShift[4] = {0, 1, 3, 4};

  void AddKey(uint8_t s[4][8], int round) const {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 8; ++c) s[r][c] ^= roundKeys[round][r][c];
  }
  // Rotates each row left by its offset; the inverse rotates left by 8 minus the offset, which
  // equals a right rotation. Going forward, row 2 column 6 takes its byte from column (6 + 3) % 8
  // = 1. The row is collected separately so that no byte is overwritten before it is read.
  static void Shift(uint8_t s[4][8], bool inverse) {
    for (int r = 1; r < 4; ++r) {
      uint8_t row[8];
      for (int c = 0; c < 8; ++c) row[c] = s[r][(c + (inverse ? 8 - kShift[r] : kShift[r])) % 8];
      for (int c = 0; c < 8; ++c) s[r][c] = row[c];
    }
  }
  // m is the first row of a circulant matrix, and each further row uses it rotated by one place.
  // That lets the same code serve both directions, with 2, 3, 1, 1 forward and 14, 11, 13, 9 back.
  static void Mix(uint8_t s[4][8], const uint8_t m[4]) {
    for (int c = 0; c < 8; ++c) {
      uint8_t col[4];
      for (int r = 0; r < 4; ++r)
        col[r] = Mul(m[0], s[r][c]) ^ Mul(m[1], s[(r + 1) % 4][c]) ^ Mul(m[2], s[(r + 2) % 4][c]) ^
                 Mul(m[3], s[(r + 3) % 4][c]);
      for (int r = 0; r < 4; ++r) s[r][c] = col[r];
    }
  }

  Bytes Encrypt(const Bytes& in) const {
    uint8_t s[4][8];
    // Bytes fill the state column by column: byte 5 goes to row 1, column 1. The output loop uses
    // the same mapping.
    for (int i = 0; i < 32; ++i) s[i % 4][i / 4] = in[i];
    AddKey(s, 0);
    static constexpr uint8_t kMix[4] = {2, 3, 1, 1};
    for (int round = 1; round <= 14; ++round) {
      for (auto& row : s)
        for (auto& b : row) b = sbox[b];
      Shift(s, false);
      // The last round has no column mixing, and Decrypt leaves it out for the same round.
      if (round != 14) Mix(s, kMix);
      AddKey(s, round);
    }
    Bytes out(32);
    for (int i = 0; i < 32; ++i) out[i] = s[i % 4][i / 4];
    return out;
  }

  // Undoes Encrypt by running the round keys from 14 down to 0 and the inverse steps in reverse
  // order: key, mixing, shift, substitution. The key has to come off before the inverse mixing,
  // because it was added after the mixing.
  Bytes Decrypt(const Bytes& in) const {
    uint8_t s[4][8];
    for (int i = 0; i < 32; ++i) s[i % 4][i / 4] = in[i];
    static constexpr uint8_t kInverseMix[4] = {14, 11, 13, 9};
    for (int round = 14; round >= 1; --round) {
      AddKey(s, round);
      if (round != 14) Mix(s, kInverseMix);
      Shift(s, true);
      for (auto& row : s)
        for (auto& b : row) b = inv[b];
    }
    AddKey(s, 0);
    Bytes out(32);
    for (int i = 0; i < 32; ++i) out[i] = s[i % 4][i / 4];
    return out;
  }
};

// The input must not be longer than the key array, as std::copy does no bounds check; a shorter
// one would leave zeros at the end.
content::Rijndael256::Key KeyOf(const Bytes& bytes) {
  content::Rijndael256::Key key{};
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

// The input must hold a full 32-byte block, since only its pointer is passed on.
Bytes Encrypt(const content::Rijndael256& c, const Bytes& in) {
  Bytes out(32);
  c.EncryptBlock(in.data(), out.data());
  return out;
}
Bytes Decrypt(const content::Rijndael256& c, const Bytes& in) {
  Bytes out(32);
  c.DecryptBlock(in.data(), out.data());
  return out;
}

// --- published vectors -------------------------------------------------------
struct Vector {
  const char* key;
  const char* plain;
  const char* cipher;
  int iterations;  ///< the cipher text after enciphering this many times
};

// NESSIE's Rijndael-256-256 set 1, vector 0 (one and a thousand times), and the
// 256-bit-block extension of the SP 800-38A ECB examples.
const Vector kVectors[] = {
    {"8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277", 1},
    {"8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "16990d2f01f21a61678538bd10f1f231a1dcb8d4e73cddf6a33b5b5fa2368e14", 1000},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "66a8c19a07243a7cced7aded37e6651f485e9f79d293c439977d90d45a7dc029", 1},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "ae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52ef",
     "e9febfed74d063288f8c8de39de7607e3d03c56a40c10e2b59f954f895a87901", 1},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "4b5fa2f3c2ca20aaecb912eb116c09bf9b7d109ce69ea39a67be9bb1a3b0d415", 1},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f69f2445df4f9b17ad2b417be66c37106bc1bee22e409f96e93d7e117393172a",
     "4cf2946310eb1bb25abe0f6a3d545586644342b0aa689439dcbd1f9b16d1dfbf", 1},
};

TEST(Rijndael256, PublishedVectorsBothWaysInBothImplementations) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(std::string(v.cipher));
    const content::Rijndael256 fast(KeyOf(FromHex(v.key)));
    const Textbook slow(FromHex(v.key));
    Bytes a = FromHex(v.plain), b = a;
    // Each output becomes the next input, so the 1000-round entry lets even a rare table error
    // spread into the final value.
    for (int i = 0; i < v.iterations; ++i) {
      a = Encrypt(fast, a);
      b = slow.Encrypt(b);
    }
    EXPECT_EQ(a, FromHex(v.cipher));
    EXPECT_EQ(b, FromHex(v.cipher));
    for (int i = 0; i < v.iterations; ++i) {
      a = Decrypt(fast, a);
      b = slow.Decrypt(b);
    }
    EXPECT_EQ(a, FromHex(v.plain));
    EXPECT_EQ(b, FromHex(v.plain));
  }
}

TEST(Rijndael256, AgreesWithTheTextbookCipherOnRandomKeysAndBlocks) {
  // The fixed seed yields the same keys and blocks on every run, so a reported trial number can be
  // reproduced.
  std::mt19937 random(7);
  for (int trial = 0; trial < 50; ++trial) {
    Bytes key(32), block(32);
    for (auto& b : key) b = static_cast<uint8_t>(random());
    for (auto& b : block) b = static_cast<uint8_t>(random());
    const content::Rijndael256 fast(KeyOf(key));
    const Textbook slow(key);
    ASSERT_EQ(Encrypt(fast, block), slow.Encrypt(block)) << "trial " << trial;
    // Deciphers the random block itself rather than the cipher text from above, so decryption is
    // compared on its own input.
    ASSERT_EQ(Decrypt(fast, block), slow.Decrypt(block)) << "trial " << trial;
  }
}

// --- CBC, padding and key material ------------------------------------------
TEST(AESCryption, CbcMatchesTheTextbookChainAndPadsEveryLength) {
  const content::CipherKeys keys = content::AESCryption::DeriveKeys("pässword", "salt of the earth");
  const Textbook slow(Bytes(keys.key, keys.key + 32));
  // The lengths sit on either side of the 32-byte boundary: 31 bytes need one byte of padding, 32
  // need a further full block, and 1000 become 32 blocks, or 1024 bytes.
  for (size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 1000u}) {
    SCOPED_TRACE(length);
    std::string plain(length, '\0');
    // A changing pattern makes neighbouring blocks differ, so swapped blocks would be noticed.
    for (size_t i = 0; i < length; ++i) plain[i] = static_cast<char>(i * 7 + 3);
    const std::string enciphered = content::AESCryption::Encryption(plain, keys);
    ASSERT_EQ(enciphered.size(), (length / 32 + 1) * 32);  // a whole block of padding when already aligned
    // Deciphered by hand: block by block with the textbook cipher, chained on the IV.
    Bytes chain(keys.iv, keys.iv + 32), out;
    for (size_t at = 0; at < enciphered.size(); at += 32) {
      const Bytes block(enciphered.begin() + at, enciphered.begin() + at + 32);
      Bytes p = slow.Decrypt(block);
      // In CBC the deciphered block is still XORed with the previous cipher block, or with the IV
      // for the first. The chain therefore advances to the cipher text, not to the plain bytes.
      for (int i = 0; i < 32; ++i) p[i] ^= chain[i];
      out.insert(out.end(), p.begin(), p.end());
      chain = block;
    }
    // The last byte gives the padding length. Its range is asserted first because the next step
    // subtracts it from the end iterator.
    const size_t pad = out.back();
    ASSERT_GE(pad, 1u);
    ASSERT_LE(pad, 32u);
    EXPECT_EQ(std::string(out.begin(), out.end() - pad), plain);
    EXPECT_EQ(content::AESCryption::Decryption(enciphered, "pässword", "salt of the earth"), plain);
  }
}

TEST(AESCryption, KeyAndIvAreTheFirst64BytesOfPbkdf2Sha1With1000Iterations) {
  // Derived independently with: openssl kdf -keylen 64 -kdfopt digest:SHA1
  //   -kdfopt pass:password -kdfopt salt:salt -kdfopt iter:1000 PBKDF2
  const content::CipherKeys keys = content::AESCryption::DeriveKeys("password", "salt");
  const Bytes expected = FromHex(
      "6e88be8bad7eae9d9e10aa061224034fed48d03fcbad968b56006784539d5214"
      "ce970d912ec2049b04231d47c2eb88506945b26b2325e6adfeeba08895ff9587");
  // The first 32 derived bytes are the key and the next 32 the IV. SHA-1 yields 20 bytes at a
  // time, so the 64 bytes span four PBKDF2 blocks.
  EXPECT_EQ(Bytes(keys.key, keys.key + 32), Bytes(expected.begin(), expected.begin() + 32));
  EXPECT_EQ(Bytes(keys.iv, keys.iv + 32), Bytes(expected.begin() + 32, expected.end()));
}

TEST(AESCryption, RefusesWrongKeysAndDamagedLengths) {
  // 4000 bytes are exactly 125 blocks, so padding brings the cipher text to 4032 bytes. Cutting
  // five off leaves 4027, which is not a multiple of 32.
  const std::string enciphered = content::AESCryption::Encryption(std::string(4000, 'x'), "right", "salt");
  struct Case {
    const char* what;
    std::string bytes;
    const char* password;
  };
  // Each case spoils one thing only. Empty input counts as damaged because even an empty text
  // enciphers to one full block.
  const Case cases[] = {
      {"wrong password", enciphered, "wrong"},
      {"truncated to a non-block length", enciphered.substr(0, enciphered.size() - 5), "right"},
      {"empty", "", "right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(content::AESCryption::Decryption(c.bytes, c.password, "salt"), content::CipherError);
  }
}

}  // namespace
