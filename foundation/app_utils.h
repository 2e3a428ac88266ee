// AppUtils: stateless helpers every subsystem uses: logging behind
// Constant::SHOW_LOG, number and time formats, the wall clock (from the engine
// clock, so headless runs repeat), random draws, text clean-up, a few object
// and device helpers, and the few stored values of the rating prompt and the
// chosen language.
//
// Sections: logging | formats | clock | random | text | objects and device |
// language and rating.
//
// Values that belong to later subsystems reach this layer through hooks with
// built-in defaults: the selection and remote settings read by NeedShowRate,
// the localisation's current language, and the network reachability check.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "foundation/constant.h"

namespace eng {
class GameObject;
}

class AppUtils {
 public:
  AppUtils() = delete;

  // --- logging ---------------------------------------------------------------
  /// A verbose line; nothing while Constant::SHOW_LOG is off.
  static void Log(std::string_view text);
  /// An error line, written whether or not Constant::SHOW_LOG is on.
  static void LogError(std::string_view text);

  // --- formats (en-US) -------------------------------------------------------
  /// Pattern "#,##0": no decimals, thousands grouped with ",".
  template <std::integral I>
  static std::string FormatNumber(I number) { return FormatLong(static_cast<int64_t>(number)); }
  /// General format "G": the shortest text that reads back to the same double,
  /// exponent form ("1E+16", "1E-05") when the exponent is at least 15 or
  /// below -5; "NaN", "∞", "-∞".
  static std::string FormatNumber(double number);
  /// 10,001..999,999 as thousands + "K", above 1,000,000 as millions + "M"
  /// (both truncated), everything else as FormatNumber.
  static std::string FormatSortNumber(int64_t number);
  /// "h:mm:ss" with hours, else "m:ss" with minutes, else "00:ss", or the bare
  /// seconds when `simple`. Parts are floored; negative times count as 0.
  static std::string FormatTime(float seconds, bool simple = false);
  /// Replaces "_key_1"/"_KEY_1" by the first argument and "_key_2"/"_KEY_2"
  /// by the second, then fills composite-format placeholders ("{0}", "{1,-6}",
  /// "{{"). A placeholder without a value, with a bad index or a width beyond
  /// +-1000, and a stray brace are logged (once per text) and left as written.
  template <class... Args>
  static std::string FormatTerm(std::string_view text, const Args&... args) {
    return FormatTermArgs(text, {ArgText(args)...});
  }
  static std::string FormatTermArgs(std::string_view text, const std::vector<std::string>& args);

  // --- clock (UTC, from the engine clock) -------------------------------------
  /// Whole seconds since 1970-01-01 00:00 UTC.
  static int32_t CurrentTimeSeconds();
  /// Whole milliseconds since 1970-01-01 00:00 UTC.
  static int64_t CurrentTimeMiliseconds();
  /// Today's UTC date as year * 10000 + month * 100 + day.
  static int CurrentDateInt();
  /// The UTC date of a millisecond time, as CurrentDateInt gives it.
  static int DateIntOf(int64_t utcMs);

  // --- random ---------------------------------------------------------------
  /// An integer r with from <= r < to; `from` when the range is empty. Throws
  /// std::invalid_argument when from > to.
  static int RandomInt(int from, int to);
  /// A float in [from, to], both ends included (engine random source).
  static float RandomFloat(float from, float to);
  /// True when a float drawn in [0, 100] (engine random source) is below `percent`.
  static bool isOccurrence(float percent);
  /// `length` characters drawn from "A".."Z" and "0".."9".
  static std::string RandomStr(int length);
  /// Seeds the two generators of RandomInt and RandomStr (otherwise seeded from
  /// the engine's wall clock at their first use).
  static void Seed(uint64_t seed);

  // --- text -----------------------------------------------------------------
  /// Unicode form D, every non-spacing mark dropped, form C again ("Trần" ->
  /// "Tran"; "Đ", which has no decomposition, stays). Text that is not valid
  /// UTF-8 comes back unchanged.
  static std::string RemoveAccents(std::string_view text);

  // --- objects and device ------------------------------------------------------
  /// The component-wise product of two vectors (used on scales).
  static eng::Vec3 Pow(eng::Vec3 a, eng::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  /// Destroys every child of the object (at the end of the frame).
  static void RemoveAllChild(eng::GameObject* object);
  /// True unless the device has no network at all: some interface other than
  /// loopback is up with an address.
  static bool InternetAvaiable();
  /// Replaces the reachability check (tests of offline behaviour); an empty
  /// function restores the device check.
  static void SetReachabilityCheck(std::function<bool()> check);
  /// The application's minor version (version 1.23.4 gives 23).
  static int GetAppVersion();
  /// The second dot-separated number of a version text. Throws
  /// std::invalid_argument unless there are two parts and the second is a number.
  static int MinorVersionOf(std::string_view versionText);

  // --- language and rating ----------------------------------------------------
  /// The chosen language ("pref_language"), or the localisation's current one
  /// when none is stored or the stored value cannot be read (logged once).
  static std::string GetLanguage();
  static void SetLanguage(std::string_view language);
  /// Where the localisation's current language comes from; the default says
  /// "English". An empty function restores it.
  static void SetCurrentLanguageProvider(std::function<std::string()> provider);
  /// Where the chosen language is kept: the protected store, installed by the
  /// progress layer at start-up. Without it the plain preferences serve.
  struct LanguageStore {
    std::function<std::string(const std::string& key, const std::string& def)> get;
    std::function<void(const std::string& key, const std::string& value)> set;
  };
  static void SetLanguageStore(LanguageStore store);

  /// What the rating test reads from the progress store and remote settings.
  struct RateInputs {
    Constant::Mode selectedMode = Constant::Mode::NON;
    int selectedLevel = 0;
    /// Lowest level after which the prompt may appear.
    int minLevelToRate = 5;
    /// Least time between two prompts, seconds.
    int64_t timeBetweenShowRateSecond = 28800;
  };
  /// Where NeedShowRate() takes its inputs; the default gives RateInputs{}.
  /// An empty function restores it.
  static void SetRateInputsProvider(std::function<RateInputs()> provider);

  /// The player has rated ("pref_rated" is 1).
  static bool IsRated();
  /// Stores the rating: "pref_rated" = 1 and "pref_rate_star" = stars.
  static void Rate(int stars);
  /// Whether to ask for a rating now, from the installed inputs. When it
  /// answers true it stores now under "pref_last_show_rate".
  static bool NeedShowRate();
  static bool NeedShowRate(const RateInputs& inputs);

 private:
  static std::string FormatLong(int64_t number);
  static std::string ArgText(const std::string& s) { return s; }
  static std::string ArgText(std::string_view s) { return std::string(s); }
  static std::string ArgText(const char* s) { return s; }
  static std::string ArgText(bool b) { return b ? "True" : "False"; }
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::string ArgText(T v) {
    if constexpr (std::is_floating_point_v<T>) return FormatNumber(static_cast<double>(v));
    else return std::to_string(v);
  }
};
