// Random draws: bounds, repeatability from a seed, the text alphabet.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "foundation/app_utils.h"
#include "tests/foundation/foundation_test_engine.h"

namespace {

using AppUtilsRandom = foundation_test::EngineFixture;

TEST_F(AppUtilsRandom, RandomIntExcludesTheUpperBound) {
  AppUtils::Seed(42);
  std::set<int> seen;
  // A thousand draws from three values leave practically no chance of missing one, and the fixed
  // seed makes the outcome repeatable.
  for (int i = 0; i < 1000; ++i) seen.insert(AppUtils::RandomInt(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  // An empty range gives back its bound, while a reversed one throws.
  EXPECT_EQ(AppUtils::RandomInt(7, 7), 7);
  EXPECT_THROW(AppUtils::RandomInt(3, 0), std::invalid_argument);
  for (int i = 0; i < 100; ++i) {
    // The span of this range is 2^32 - 1, more than an int can hold.
    int r = AppUtils::RandomInt(INT32_MIN, INT32_MAX);
    EXPECT_LT(r, INT32_MAX);
  }
}

TEST_F(AppUtilsRandom, SeedRepeatsTheSequences) {
  AppUtils::Seed(7);
  const int a = AppUtils::RandomInt(0, 1'000'000);
  const std::string s = AppUtils::RandomStr(12);
  AppUtils::Seed(7);
  // The calls must come in the same order as after the first seeding, since each draw moves the
  // sequence on.
  EXPECT_EQ(AppUtils::RandomInt(0, 1'000'000), a);
  EXPECT_EQ(AppUtils::RandomStr(12), s);
}

TEST_F(AppUtilsRandom, RandomStrUsesUpperCaseLettersAndDigits) {
  const std::string s = AppUtils::RandomStr(500);
  ASSERT_EQ(s.size(), 500u);
  for (char c : s) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
  EXPECT_EQ(AppUtils::RandomStr(0), "");
}

TEST_F(AppUtilsRandom, FloatsAndOccurrencesComeFromTheEngineSource) {
  engine->random().Seed(99);
  float first = AppUtils::RandomFloat(-2, 2);
  // Seeding the engine's source directly, not through AppUtils, shows that RandomFloat draws from
  // it.
  engine->random().Seed(99);
  EXPECT_EQ(AppUtils::RandomFloat(-2, 2), first);
  for (int i = 0; i < 1000; ++i) {
    float f = AppUtils::RandomFloat(1.5f, 2.5f);
    EXPECT_GE(f, 1.5f);
    // Unlike the integer draw, a float may equal the upper bound.
    EXPECT_LE(f, 2.5f);
    EXPECT_FALSE(AppUtils::isOccurrence(0));
    EXPECT_TRUE(AppUtils::isOccurrence(100.5f));
  }
}

}  // namespace
