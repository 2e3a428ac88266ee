// The protected string store: where the two copies go, which copy a read
// trusts, refusals that leave the store alone, and a value written by an
// earlier build that must still read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/progress/progress_test_env.h"

namespace {

using progress_test::ProgressTest;

std::string ReadFixture(const std::string& name) {
  // From the source tree's test folder: __FILE__ may be relative to the
  // build folder (a compiler cache rewrites it), which CTest does not run in.
  const auto path = std::filesystem::path(TEST_FIXTURE_DIR).parent_path() / "progress" / "fixtures" / name;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AntiCheatPrefTest : public ProgressTest {};

TEST_F(AntiCheatPrefTest, SetStringWritesTheClearAndTheEncipheredCopy) {
  AntiCheatPref::SetString("pref_me", "{\"coin\":5}");
  EXPECT_EQ(prefs().GetString("pref_me", ""), "{\"coin\":5}");
  EXPECT_EQ(prefs().GetString("anticheat_pref_me", ""), AntiCheatPref::Encrypt("{\"coin\":5}"));
  EXPECT_EQ(AntiCheatPref::GetString("pref_me", ""), "{\"coin\":5}");
}

TEST_F(AntiCheatPrefTest, EmptyValueIsStoredUnchangedAndReadsAsTheDefault) {
  AntiCheatPref::SetString("pref_language", "");
  EXPECT_TRUE(prefs().HasKey("pref_language"));
  EXPECT_TRUE(prefs().HasKey("anticheat_pref_language"));
  EXPECT_EQ(prefs().GetString("anticheat_pref_language", "x"), "");
  EXPECT_EQ(AntiCheatPref::GetString("pref_language", "English"), "English");
}

TEST_F(AntiCheatPrefTest, TheEncipheredCopyWinsOverAHandEditedClearCopy) {
  AntiCheatPref::SetString("pref_me", "{\"coin\":5}");
  prefs().SetString("pref_me", "{\"coin\":999999}");
  EXPECT_EQ(AntiCheatPref::GetString("pref_me", ""), "{\"coin\":5}");
}

TEST_F(AntiCheatPrefTest, WithoutTheEncipheredCopyTheClearCopyIsRead) {
  AntiCheatPref::SetString("pref_me", "{\"coin\":5}");
  prefs().SetString("pref_me", "{\"coin\":7}");
  prefs().DeleteKey("anticheat_pref_me");
  EXPECT_EQ(AntiCheatPref::GetString("pref_me", ""), "{\"coin\":7}");
}

TEST_F(AntiCheatPrefTest, UnwrittenKeyGivesTheDefault) {
  EXPECT_EQ(AntiCheatPref::GetString("pref_never", ""), "");
  EXPECT_EQ(AntiCheatPref::GetString("pref_never", "fallback"), "fallback");
}

TEST_F(AntiCheatPrefTest, IntegersPassStraightThrough) {
  AntiCheatPref::SetInt("pref_on_sound", 0);
  EXPECT_EQ(prefs().GetInt("pref_on_sound", 1), 0);
  EXPECT_FALSE(prefs().HasKey("anticheat_pref_on_sound"));
  EXPECT_EQ(AntiCheatPref::GetInt("pref_unset", 4), 4);
}

TEST_F(AntiCheatPrefTest, ExplicitStoreIsUsedInsteadOfTheEngines) {
  auto other = eng::OpenPrefs(eng::test::HeadlessConfig());
  AntiCheatPref::SetStore(other.get());
  AntiCheatPref::SetString("pref_me", "elsewhere");
  AntiCheatPref::SetStore(nullptr);
  EXPECT_FALSE(prefs().HasKey("pref_me"));
  EXPECT_EQ(other->GetString("pref_me", ""), "elsewhere");
}

// A malformed protected copy makes the read fail and leaves both copies as they were.
class AntiCheatPrefRefusal : public AntiCheatPrefTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AntiCheatPrefRefusal, ReadFailsAndNothingIsOverwritten) {
  prefs().SetString("pref_me", "{\"coin\":5}");
  prefs().SetString("anticheat_pref_me", GetParam());
  EXPECT_THROW(AntiCheatPref::GetString("pref_me", "def"), protected_text::DecipherError);
  EXPECT_EQ(prefs().GetString("anticheat_pref_me", ""), GetParam());
  EXPECT_EQ(prefs().GetString("pref_me", ""), "{\"coin\":5}");
}

INSTANTIATE_TEST_SUITE_P(Texts, AntiCheatPrefRefusal,
                         ::testing::Values("not base64 at all", "AAAAAA==", "AAAAAAAAAAA="));

// The fixture was enciphered once by the openssl command line with the
// build's pass phrase; a build that changed the phrase or the format fails here.
TEST_F(AntiCheatPrefTest, ValueWrittenByAnEarlierBuildStillReadsBack) {
  const std::string clear = ReadFixture("pref_me_earlier_build.json");
  const std::string enciphered = ReadFixture("pref_me_earlier_build.enc");
  ASSERT_FALSE(clear.empty());
  ASSERT_FALSE(enciphered.empty());
  EXPECT_EQ(AntiCheatPref::Decrypt(enciphered), clear);
  EXPECT_EQ(AntiCheatPref::Encrypt(clear), enciphered);

  prefs().SetString("anticheat_pref_me", enciphered);
  EXPECT_EQ(AntiCheatPref::GetString("pref_me", ""), clear);
  EXPECT_EQ(User::LoadFromLocal().name, "Trần Đuc");
}

}  // namespace
