// Keeping an unreadable stored value aside before a default replaces it.
#include "progress/unreadable_copy.h"

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_files.h"
#include "foundation/app_utils.h"
#include "progress/protected/anti_cheat_pref.h"

namespace unreadable_copy {
namespace {

constexpr const char* kAsideInfix = "_unreadable_";

bool Taken(eng::Prefs& store, const std::string& key) {
  return store.HasKey(key) || store.HasKey(AntiCheatPref::ProtectedKey(key));
}

}  // namespace

std::string AsideKey(const std::string& key, int64_t utcMs) {
  eng::Prefs& store = AntiCheatPref::Store();
  const std::string stem = key + kAsideInfix + eng::UtcStamp(utcMs);
  std::string aside = stem;
  for (int counter = 2; Taken(store, aside); ++counter) aside = stem + "-" + std::to_string(counter);
  return aside;
}

std::string KeepAside(const std::string& key, const std::string& what, const std::string& why,
                      const std::function<void()>& replace) {
  eng::Prefs& store = AntiCheatPref::Store();
  const std::string aside = AsideKey(key, AppUtils::CurrentTimeMiliseconds());
  std::string kept;
  store.RunInTransaction([&] {
    // Raw copies: the protected one must keep its exact bytes, unreadable as they are.
    for (const auto& [from, to] : {std::pair{key, aside},
                                   std::pair{AntiCheatPref::ProtectedKey(key), AntiCheatPref::ProtectedKey(aside)}}) {
      if (!store.HasKey(from)) continue;
      store.SetString(to, store.GetString(from, ""));
      kept += (kept.empty() ? "" : " and ") + to;
    }
    if (replace) replace();
  });
  AppUtils::LogError(what + " cannot be read (" + why + "); " +
                     (kept.empty() ? std::string("nothing stored to keep") : "the stored bytes are kept under " + kept) +
                     "; going on with a new one");
  return aside;
}

}  // namespace unreadable_copy
