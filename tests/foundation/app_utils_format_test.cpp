// Number, time and term formats, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/app_utils.h"

namespace {

// Checks AppUtils's text formatters by comparing their exact output with expected strings: grouped
// integers, doubles, shortened amounts, clock times and terms with placeholders. Number and time
// cases sit in tables, and each loop adds a value from its row to the failure message so that the
// row can be found. The tests don't depend on one another. The last one also replaces the log sink
// while its cases run, to count the errors that bad placeholders report.
TEST(AppUtilsFormat, FormatNumberGroupsThousands) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {-1234567, "-1,234,567"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(AppUtils::FormatNumber(n), text) << n;
  EXPECT_EQ(AppUtils::FormatNumber(12345), "12,345");  // an int picks the integer form
}

TEST(AppUtilsFormat, FormatNumberDoubleIsGeneralShortestRoundTrip) {
  // The element type is double, so the loop reaches the floating-point form. Plain digits are
  // expected up to 1e14 and an exponent from 1e15; on the small side 0.0001 stays plain and
  // 0.00001 turns into 1E-05. Exponents have a sign and at least two digits.
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.5, "1.5"},
      {-60.0, "-60"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123456.789, "123456.789"},
      {100000000000000.0, "100000000000000"},
      {1e15, "1E+15"},
      {1e16, "1E+16"},
      {1234567890123456789.0, "1.2345678901234568E+18"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {1e100, "1E+100"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "\u221E"},
      {-std::numeric_limits<double>::infinity(), "-\u221E"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(AppUtils::FormatNumber(n), text) << text;
}

TEST(AppUtilsFormat, FormatSortNumber) {
  // Shortening starts just above a round limit: 10,000 is written in full and 10,001 becomes 10K.
  // The rest is cut off, not rounded, so 999,999 gives 999K and 25,400,000 gives 25M. The negative
  // amount stays in the grouped form.
  const std::pair<int64_t, const char*> cases[] = {
      {5, "5"},
      {10'000, "10,000"},
      {10'001, "10K"},
      {999'999, "999K"},
      {1'000'000, "1,000,000"},
      {1'000'001, "1M"},
      {25'400'000, "25M"},
      {-50'000, "-50,000"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(AppUtils::FormatSortNumber(n), text) << n;
}

TEST(AppUtilsFormat, FormatTime) {
  struct Case {
    float seconds;
    bool simple;
    const char* text;
  };
  // 3725 s is 1 x 3600 + 2 x 60 + 5, hence 1:02:05. Fractions are dropped, so 59.99 stays at 59
  // seconds, and a negative time shows as zero. The simple flag changes the text for 5 s only: 5
  // instead of 00:05.
  const Case cases[] = {
      {3725, false, "1:02:05"}, {3725, true, "1:02:05"}, {65, false, "1:05"}, {65.9f, true, "1:05"},
      {5, false, "00:05"},      {5, true, "5"},          {0, false, "00:00"}, {59.99f, false, "00:59"},
      {36000, false, "10:00:00"}, {-3, false, "00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(AppUtils::FormatTime(c.seconds, c.simple), c.text) << c.seconds;
}

TEST(AppUtilsFormat, FormatTermFillsKeys) {
  EXPECT_EQ(AppUtils::FormatTerm("get _key_1 coins", 5), "get 5 coins");
  // Key numbers count from 1, in either case and in any order, while the brace indexes below count
  // from 0.
  EXPECT_EQ(AppUtils::FormatTerm("_KEY_2 of _KEY_1", 3, "ten"), "ten of 3");
  EXPECT_EQ(AppUtils::FormatTerm("_key_1/_KEY_1 and _key_2", std::string("a"), 2.5), "a/a and 2.5");
  EXPECT_EQ(AppUtils::FormatTerm("{{literal}} {0}", true), "{literal} True");
  EXPECT_EQ(AppUtils::FormatTerm("no keys"), "no keys");
}

TEST(AppUtilsFormat, FormatTermPadsToTheWidthAskedFor) {
  EXPECT_EQ(AppUtils::FormatTerm("[{0,4}]", 7), "[   7]");
  EXPECT_EQ(AppUtils::FormatTerm("[{0,-4}]", 7), "[7   ]");
  // The width is a minimum: three digits in a field of 2 are not cut.
  EXPECT_EQ(AppUtils::FormatTerm("[{0, 2:N0}]", 123), "[123]");
  // 1000 is still accepted as a width; the next test expects 1001 to be refused.
  EXPECT_EQ(AppUtils::FormatTerm("{0,1000}", 7).size(), 1000u);
}

TEST(AppUtilsFormat, BadPlaceholdersAreLoggedOnceAndLeftAsWritten) {
  struct Case {
    const char* text;
    const char* shown;  // with the one argument 1
  };
  // A key without an argument comes out in brace form with its zero-based index, so _key_2 shows
  // as {1}. The widths cover values too large for an int as well as malformed ones.
  const Case cases[] = {
      {"_key_1 and _key_2", "1 and {1}"},
      {"open { brace", "open { brace"},
      {"close } brace", "close } brace"},
      {"{x} and {0}", "{x} and 1"},
      {"{-1}", "{-1}"},
      {"[{0,2000000000}]", "[{0,2000000000}]"},
      {"[{0,-2147483648}]", "[{0,-2147483648}]"},
      {"[{0,99999999999999999999}]", "[{0,99999999999999999999}]"},
      {"[{0,1001}]", "[{0,1001}]"},
      {"[{0,}]", "[{0,}]"},
      {"[{0,4x}]", "[{0,4x}]"},
  };
  std::vector<std::string> errors;
  eng::LogSink previous = eng::SetLogSink([&](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Error) errors.emplace_back(line);
  });
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(AppUtils::FormatTerm(c.text, 1), c.shown) << c.text;
    // The same text is formatted again on purpose: the count below must stay at one error after
    // two calls.
    EXPECT_EQ(AppUtils::FormatTerm(c.text, 1), c.shown) << c.text;
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_NE(errors[0].find(c.text), std::string::npos) << errors[0];
  }
  eng::SetLogSink(previous);
}

}  // namespace
