// AppUtils stored values: the chosen language and the rating prompt.
//
// The language belongs in the protected store, which sits above this layer:
// the progress layer installs it; tools and tests without it use the plain
// preferences under the same key, "pref_language".
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"

namespace {

constexpr const char* kPrefLanguage = "pref_language";
constexpr const char* kPrefRated = "pref_rated";
constexpr const char* kPrefRateStar = "pref_rate_star";
constexpr const char* kPrefLastShowRate = "pref_last_show_rate";
constexpr const char* kDefaultLanguage = "English";

std::function<std::string()>& LanguageProvider() {
  static std::function<std::string()> provider;
  return provider;
}

std::function<AppUtils::RateInputs()>& RateInputsProvider() {
  static std::function<AppUtils::RateInputs()> provider;
  return provider;
}

AppUtils::LanguageStore& LanguageStoreSlot() {
  static AppUtils::LanguageStore store;
  return store;
}

bool& LanguageReadFailureReported() {
  static bool reported = false;
  return reported;
}

eng::Prefs& Store() {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) throw std::logic_error("AppUtils: stored values need a running engine");
  return engine->prefs();
}

}  // namespace

std::string AppUtils::GetLanguage() {
  const auto& provider = LanguageProvider();
  const std::string def = provider ? provider() : kDefaultLanguage;
  const auto& store = LanguageStoreSlot();
  if (!store.get) return Store().GetString(kPrefLanguage, def);
  try {
    return store.get(kPrefLanguage, def);
  } catch (const std::exception& e) {
    // Every translated text asks for the language: an unreadable stored value
    // reads as the default, reported once rather than once per text. The
    // stored value is left as it is.
    if (!LanguageReadFailureReported()) {
      LanguageReadFailureReported() = true;
      LogError(std::string("AppUtils: cannot read the stored language (") + e.what() + "); using " + def);
    }
    return def;
  }
}

void AppUtils::SetLanguage(std::string_view language) {
  LanguageReadFailureReported() = false;
  const auto& store = LanguageStoreSlot();
  if (store.set) return store.set(kPrefLanguage, std::string(language));
  Store().SetString(kPrefLanguage, language);
}

void AppUtils::SetLanguageStore(LanguageStore store) {
  LanguageStoreSlot() = std::move(store);
  LanguageReadFailureReported() = false;
}

void AppUtils::SetCurrentLanguageProvider(std::function<std::string()> provider) {
  LanguageProvider() = std::move(provider);
}

void AppUtils::SetRateInputsProvider(std::function<RateInputs()> provider) {
  RateInputsProvider() = std::move(provider);
}

bool AppUtils::IsRated() { return Store().GetInt(kPrefRated, 0) == 1; }

void AppUtils::Rate(int stars) {
  Store().SetInt(kPrefRated, 1);
  Store().SetInt(kPrefRateStar, stars);
}

bool AppUtils::NeedShowRate() {
  const auto& provider = RateInputsProvider();
  return NeedShowRate(provider ? provider() : RateInputs{});
}

bool AppUtils::NeedShowRate(const RateInputs& inputs) {
  if (inputs.selectedMode != Constant::Mode::NORMAL) return false;
  if (inputs.selectedLevel < inputs.minLevelToRate) return false;
  if (IsRated()) return false;
  const int32_t now = CurrentTimeSeconds();
  const int64_t lastShown = Store().GetInt(kPrefLastShowRate, 0);
  if (now - lastShown < inputs.timeBetweenShowRateSecond) return false;
  Store().SetInt(kPrefLastShowRate, now);
  return true;
}
