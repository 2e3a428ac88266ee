// Rijndael-256: the S-box and the round tables are computed once from the
// field arithmetic, then every round is four table look-ups per column.
// Columns are little-endian words: row 0 of a column is its low byte.
#include "content/crypto/rijndael256.h"

namespace content {
namespace {

// Row r of the state moves left by this many columns (8-column blocks).
constexpr int kShift1 = 1, kShift2 = 3, kShift3 = 4;

// Doubling in GF(2^8): the shift drops bit 7, and if it was set, XOR with 0x1b reduces the result.
// 0x57 becomes 0xae, while 0x80 becomes 0x1b.
constexpr uint8_t Times2(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }
// XORs together the doublings of a that the set bits of b pick: Multiply(0x57, 3) is 0x57 ^ 0xae =
// 0xf9.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  while (b) {
    if (b & 1) product ^= a;
    a = Times2(a);
    b >>= 1;
  }
  return product;
}
constexpr uint32_t RotateLeft8(uint32_t w) { return (w << 8) | (w >> 24); }

struct Tables {
  uint8_t sbox[256]{};
  uint8_t inverseSbox[256]{};
  uint32_t encrypt[4][256]{};
  uint32_t decrypt[4][256]{};

  constexpr Tables() {
    // Walk the field's multiplicative group with generator 3: p runs over
    // every non-zero element while q runs over their inverses.
    uint8_t p = 1, q = 1;
    // p starts at 1 and returns to it after 255 steps, so the test stands at the end and the entry
    // for 1 is written last. The first step gives p = 3 and q = 0xf6, whose product is 1, and
    // sbox[3] becomes 0x7b.
    do {
      p = static_cast<uint8_t>(p ^ Times2(p));  // p *= 3
      q ^= static_cast<uint8_t>(q << 1);        // q /= 3
      q ^= static_cast<uint8_t>(q << 2);
      q ^= static_cast<uint8_t>(q << 4);
      if (q & 0x80) q ^= 0x09;
      const auto rot = [](uint8_t v, int s) { return static_cast<uint8_t>((v << s) | (v >> (8 - s))); };
      sbox[p] = static_cast<uint8_t>(q ^ rot(q, 1) ^ rot(q, 2) ^ rot(q, 3) ^ rot(q, 4) ^ 0x63);
    } while (p != 1);
    // Zero has no inverse and the walk never reaches it, so its entry is set by hand.
    sbox[0] = 0x63;
    for (int x = 0; x < 256; ++x) inverseSbox[sbox[x]] = static_cast<uint8_t>(x);
    for (int x = 0; x < 256; ++x) {
      const uint8_t s = sbox[x], i = inverseSbox[x];
      // One entry joins the S-box with the MixColumns factors 2, 1, 1, 3 for a byte in row 0,
      // lowest byte first: x = 0 gives s = 0x63 and the word 0xa56363c6.
      encrypt[0][x] = Multiply(s, 2) | (uint32_t{s} << 8) | (uint32_t{s} << 16) | (uint32_t{Multiply(s, 3)} << 24);
      decrypt[0][x] = Multiply(i, 14) | (uint32_t{Multiply(i, 9)} << 8) | (uint32_t{Multiply(i, 13)} << 16) |
                      (uint32_t{Multiply(i, 11)} << 24);
      // Rotating by one byte moves each factor down a row, which gives the table for an input byte
      // in row t.
      for (int t = 1; t < 4; ++t) {
        encrypt[t][x] = RotateLeft8(encrypt[t - 1][x]);
        decrypt[t][x] = RotateLeft8(decrypt[t - 1][x]);
      }
    }
  }
};

constexpr Tables kTables;

constexpr uint8_t Byte(uint32_t w, int row) { return static_cast<uint8_t>(w >> (8 * row)); }

uint32_t SubWord(uint32_t w) {
  return kTables.sbox[Byte(w, 0)] | (uint32_t{kTables.sbox[Byte(w, 1)]} << 8) |
         (uint32_t{kTables.sbox[Byte(w, 2)]} << 16) | (uint32_t{kTables.sbox[Byte(w, 3)]} << 24);
}

uint32_t InverseMixColumn(uint32_t w) {
  // The decrypt tables start with the inverse S-box; undo it first.
  return kTables.decrypt[0][kTables.sbox[Byte(w, 0)]] ^ kTables.decrypt[1][kTables.sbox[Byte(w, 1)]] ^
         kTables.decrypt[2][kTables.sbox[Byte(w, 2)]] ^ kTables.decrypt[3][kTables.sbox[Byte(w, 3)]];
}

uint32_t Load(const uint8_t* p) { return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24); }
void Store(uint32_t w, uint8_t* p) {
  for (int r = 0; r < 4; ++r) p[r] = Byte(w, r);
}

}  // namespace

Rijndael256::Rijndael256(const Key& key) {
  constexpr int kKeyWords = kKeyBytes / 4;
  for (int i = 0; i < kKeyWords; ++i) encryptKeys_[i] = Load(key.data() + 4 * i);
  uint8_t roundConstant = 1;
  for (int i = kKeyWords; i < static_cast<int>(encryptKeys_.size()); ++i) {
    uint32_t temp = encryptKeys_[i - 1];
    if (i % kKeyWords == 0) {
      // In little-endian words this rotation brings row 1 to row 0, where the round constant is
      // added too. The constant doubles at each multiple of 8: 1, 2, 4 up to 0x80, then 0x1b at
      // word 72.
      temp = SubWord((temp >> 8) | (temp << 24)) ^ roundConstant;
      roundConstant = Times2(roundConstant);
    } else if (i % kKeyWords == 4) {
      // A 256-bit key takes this extra substitution halfway through each group of eight words,
      // without rotation or constant.
      temp = SubWord(temp);
    }
    encryptKeys_[i] = encryptKeys_[i - kKeyWords] ^ temp;
  }
  decryptKeys_ = encryptKeys_;
  // DecryptBlock's table rounds apply InvMixColumns before the round key is added, so their keys
  // need the same transform. The first and last round keys meet no column mixing and stay as they
  // are.
  for (int i = kColumns; i < kColumns * kRounds; ++i) decryptKeys_[i] = InverseMixColumn(encryptKeys_[i]);
}

void Rijndael256::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t s[kColumns], t[kColumns];
  // The whole block is read into s before anything is written, so in and out may be the same
  // buffer; AESCryption::Encryption relies on this.
  for (int j = 0; j < kColumns; ++j) s[j] = Load(in + 4 * j) ^ encryptKeys_[j];
  const auto& T = kTables.encrypt;
  for (int round = 1; round < kRounds; ++round) {
    const uint32_t* rk = &encryptKeys_[kColumns * round];
    // Each new column draws on four old ones: j = 6 reads columns 6, 7, 1 and 2. So t has to be
    // complete before it replaces s.
    for (int j = 0; j < kColumns; ++j)
      t[j] = T[0][Byte(s[j], 0)] ^ T[1][Byte(s[(j + kShift1) % kColumns], 1)] ^
             T[2][Byte(s[(j + kShift2) % kColumns], 2)] ^ T[3][Byte(s[(j + kShift3) % kColumns], 3)] ^ rk[j];
    for (int j = 0; j < kColumns; ++j) s[j] = t[j];
  }
  const uint32_t* rk = &encryptKeys_[kColumns * kRounds];
  const uint8_t* S = kTables.sbox;
  for (int j = 0; j < kColumns; ++j) {
    const uint32_t w = S[Byte(s[j], 0)] | (uint32_t{S[Byte(s[(j + kShift1) % kColumns], 1)]} << 8) |
                       (uint32_t{S[Byte(s[(j + kShift2) % kColumns], 2)]} << 16) |
                       (uint32_t{S[Byte(s[(j + kShift3) % kColumns], 3)]} << 24);
    Store(w ^ rk[j], out + 4 * j);
  }
}

void Rijndael256::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t s[kColumns], t[kColumns];
  const uint32_t* last = &decryptKeys_[kColumns * kRounds];
  for (int j = 0; j < kColumns; ++j) s[j] = Load(in + 4 * j) ^ last[j];
  const auto& D = kTables.decrypt;
  // Rows move back by adding 8 minus the shift, because j - 1 would be negative for j = 0; the
  // steps are 7, 5 and 4.
  constexpr int kBack1 = kColumns - kShift1, kBack2 = kColumns - kShift2, kBack3 = kColumns - kShift3;
  for (int round = kRounds - 1; round > 0; --round) {
    const uint32_t* rk = &decryptKeys_[kColumns * round];
    for (int j = 0; j < kColumns; ++j)
      t[j] = D[0][Byte(s[j], 0)] ^ D[1][Byte(s[(j + kBack1) % kColumns], 1)] ^
             D[2][Byte(s[(j + kBack2) % kColumns], 2)] ^ D[3][Byte(s[(j + kBack3) % kColumns], 3)] ^ rk[j];
    for (int j = 0; j < kColumns; ++j) s[j] = t[j];
  }
  const uint8_t* I = kTables.inverseSbox;
  for (int j = 0; j < kColumns; ++j) {
    const uint32_t w = I[Byte(s[j], 0)] | (uint32_t{I[Byte(s[(j + kBack1) % kColumns], 1)]} << 8) |
                       (uint32_t{I[Byte(s[(j + kBack2) % kColumns], 2)]} << 16) |
                       (uint32_t{I[Byte(s[(j + kBack3) % kColumns], 3)]} << 24);
    Store(w ^ decryptKeys_[j], out + 4 * j);
  }
}

}  // namespace content
