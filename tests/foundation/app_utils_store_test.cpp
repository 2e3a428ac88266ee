// Stored values of AppUtils: the chosen language and the rating prompt's
// conditions and bookkeeping.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "tests/foundation/foundation_test_engine.h"

namespace {

// Checks what AppUtils keeps in the engine's prefs: the language, the rating and the time the
// rating prompt was last due. The tests act through AppUtils and then read the pref keys directly,
// so a renamed key fails here too. The language and the rating inputs can also come from provider
// callbacks, which the destructor swaps for empty ones so that no test's callback reaches the next
// test.
class AppUtilsStore : public foundation_test::EngineFixture {
 protected:
  ~AppUtilsStore() override {
    AppUtils::SetRateInputsProvider({});
    AppUtils::SetCurrentLanguageProvider({});
  }
  eng::Prefs& prefs() { return engine->prefs(); }
  /// Normal mode at level 10, defaults for the remote settings.
  static AppUtils::RateInputs Eligible() {
    AppUtils::RateInputs in;
    in.selectedMode = Constant::Mode::NORMAL;
    in.selectedLevel = 10;
    return in;
  }
  // Fits the int that prefs store: the largest 32-bit value is 2,147,483,647.
  static constexpr int kNow = 1'700'000'000;  // the test engine's wall clock, seconds
};

TEST_F(AppUtilsStore, LanguageDefaultsToTheLocalisationAndIsStored) {
  EXPECT_EQ(AppUtils::GetLanguage(), "English");
  AppUtils::SetCurrentLanguageProvider([] { return std::string("Vietnamese"); });
  EXPECT_EQ(AppUtils::GetLanguage(), "Vietnamese");
  AppUtils::SetLanguage("French");
  // The provider still answers Vietnamese here; a stored choice wins over it.
  EXPECT_EQ(AppUtils::GetLanguage(), "French");
  EXPECT_EQ(prefs().GetString("pref_language"), "French");
}

TEST_F(AppUtilsStore, RateStoresTheStars) {
  EXPECT_FALSE(AppUtils::IsRated());
  AppUtils::Rate(4);
  EXPECT_TRUE(AppUtils::IsRated());
  EXPECT_EQ(prefs().GetInt("pref_rated"), 1);
  EXPECT_EQ(prefs().GetInt("pref_rate_star"), 4);
}

TEST_F(AppUtilsStore, NeedShowRateConditions) {
  struct Case {
    const char* name;
    Constant::Mode mode;
    int level;
    int rated;           // stored "pref_rated"; -1 for absent
    int lastShownAgo;    // seconds before now of "pref_last_show_rate"; -1 for absent
    bool expected;
  };
  // Each row changes one condition of the eligible case. The least level is 5, only a rated flag
  // of exactly 1 counts as rated, and the interval is inclusive: 28,799 s ago is too soon, 28,800
  // s ago is due.
  const Case cases[] = {
      {"eligible, never shown", Constant::Mode::NORMAL, 10, -1, -1, true},
      {"challenge mode", Constant::Mode::CHALLENGE, 10, -1, -1, false},
      {"no mode", Constant::Mode::NON, 10, -1, -1, false},
      {"below the least level", Constant::Mode::NORMAL, 4, -1, -1, false},
      {"at the least level", Constant::Mode::NORMAL, 5, -1, -1, true},
      {"already rated", Constant::Mode::NORMAL, 10, 1, -1, false},
      {"rated flag not 1", Constant::Mode::NORMAL, 10, 2, -1, true},
      {"shown a moment ago", Constant::Mode::NORMAL, 10, -1, 28'799, false},
      {"shown exactly the interval ago", Constant::Mode::NORMAL, 10, -1, 28'800, true},
  };
  for (const Case& c : cases) {
    // A row that expects true leaves a fresh time in the prefs, which would make the next row fail
    // its interval check.
    prefs().DeleteAll();
    if (c.rated >= 0) prefs().SetInt("pref_rated", c.rated);
    if (c.lastShownAgo >= 0) prefs().SetInt("pref_last_show_rate", kNow - c.lastShownAgo);
    AppUtils::RateInputs in = Eligible();
    in.selectedMode = c.mode;
    in.selectedLevel = c.level;
    EXPECT_EQ(AppUtils::NeedShowRate(in), c.expected) << c.name;
    // The question has a side effect: a yes stores the current time as the last showing.
    if (c.expected) {
      EXPECT_EQ(prefs().GetInt("pref_last_show_rate"), kNow) << c.name;
    }
  }
}

TEST_F(AppUtilsStore, NeedShowRateAsksOnceAnInterval) {
  EXPECT_FALSE(AppUtils::NeedShowRate());  // nothing selected yet
  AppUtils::SetRateInputsProvider([] {
    AppUtils::RateInputs in = Eligible();
    in.timeBetweenShowRateSecond = 1;
    return in;
  });
  EXPECT_TRUE(AppUtils::NeedShowRate());
  // Refused because the yes just before stored the current second, and the interval is 1 s.
  EXPECT_FALSE(AppUtils::NeedShowRate());
  for (int i = 0; i < 61; ++i) Frame();  // a little over a second of wall clock
  EXPECT_TRUE(AppUtils::NeedShowRate());
}

}  // namespace
