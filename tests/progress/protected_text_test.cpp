// The enciphered text format: round trips, sizes, a vector produced by the
// openssl command line, and the strict refusals of malformed stored text.
#include <gtest/gtest.h>

#include <string>

#include "progress/protected/protected_text.h"

namespace {

constexpr char kPhrase[] = "kestrelmoonbrick";

struct RoundTripCase {
  const char* label;
  std::string plain;
  size_t base64Length;  // 0: not checked
};

class ProtectedTextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ProtectedTextRoundTrip, DeciphersToTheSameBytes) {
  const RoundTripCase& c = GetParam();
  const std::string text = protected_text::Encipher(c.plain, kPhrase);
  if (c.base64Length) {
    EXPECT_EQ(text.size(), c.base64Length);
  }
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(protected_text::Decipher(text, kPhrase), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ProtectedTextRoundTrip,
    ::testing::Values(RoundTripCase{"Empty", "", 0},  // stored unchanged
                      RoundTripCase{"OneByte", "a", 12},
                      RoundTripCase{"SevenBytes", "1234567", 12},
                      // A whole block gets a whole block of padding: 16 bytes, 24 characters.
                      RoundTripCase{"EightBytes", "12345678", 24},
                      RoundTripCase{"MultiByteUtf8", "Trần Đức ✓ 🎮 ß", 0},
                      RoundTripCase{"Long", std::string(6000, 'x') + "end", 8012}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ProtectedText, EmptyStaysEmpty) {
  EXPECT_EQ(protected_text::Encipher("", kPhrase), "");
  EXPECT_EQ(protected_text::Decipher("", kPhrase), "");
}

// Produced by: printf '%s' hello | openssl enc -des-ede -K $(printf '%s' kestrelmoonbrick | md5sum | cut -c1-32) -nosalt | base64
TEST(ProtectedText, MatchesTheOpensslCommandLine) {
  EXPECT_EQ(protected_text::Encipher("hello", kPhrase), "iBQ7xy+SKJM=");
  EXPECT_EQ(protected_text::Encipher("12345678", kPhrase), "5uWiqhfvE5p/WzUI44bDMw==");
  EXPECT_EQ(protected_text::Decipher("iBQ7xy+SKJM=", kPhrase), "hello");
}

TEST(ProtectedText, AnotherPassPhraseCannotReadIt) {
  const std::string text = protected_text::Encipher("the profile", kPhrase);
  EXPECT_NE(text, protected_text::Encipher("the profile", "otherpassphrase!"));
}

struct BadTextCase {
  const char* label;
  const char* text;
};

class ProtectedTextRefusal : public ::testing::TestWithParam<BadTextCase> {};

TEST_P(ProtectedTextRefusal, ThrowsDecipherError) {
  EXPECT_THROW(protected_text::Decipher(GetParam().text, kPhrase), protected_text::DecipherError);
}

INSTANTIATE_TEST_SUITE_P(
    MalformedTexts, ProtectedTextRefusal,
    ::testing::Values(BadTextCase{"NotBase64Letters", "iBQ7xy*SKJM="},
                      BadTextCase{"LengthNotMultipleOfFour", "iBQ7xy+SKJM"},
                      BadTextCase{"PaddingInTheMiddle", "iBQ7=y+SKJM="},
                      BadTextCase{"TripleEquals", "iBQ7xy+SK==="},
                      BadTextCase{"LineBreak", "iBQ7\nxy+SKJM="},
                      BadTextCase{"ClearTextNotEnciphered", "{\"coin\":5}"},
                      // Valid Base64 of 4 and 12 bytes: not whole 8-byte blocks.
                      BadTextCase{"FourBytes", "AAAAAA=="},
                      BadTextCase{"TwelveBytes", "AAAAAAAAAAAAAAAA"},
                      // One block of zero bytes: it deciphers to a block ending in 0x48, no valid padding.
                      BadTextCase{"WrongPadding", "AAAAAAAAAAA="}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ProtectedText, WrongPaddingCaseReallyIsBadPadding) {
  // Guards the table: the 8 zero bytes must decode and fail only at the padding check.
  EXPECT_EQ(protected_text::DecodeBase64("AAAAAAAAAAA=").size(), 8u);
}

TEST(ProtectedText, Base64IsStandardWithPadding) {
  EXPECT_EQ(protected_text::EncodeBase64("\xfb\xff"), "+/8=");
  EXPECT_EQ(protected_text::DecodeBase64("+/8="), "\xfb\xff");
  EXPECT_EQ(protected_text::EncodeBase64("abc"), "YWJj");
  EXPECT_EQ(protected_text::DecodeBase64("YQ=="), "a");
}

}  // namespace
