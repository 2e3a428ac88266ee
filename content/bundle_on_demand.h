// Bundles fetched when something asks for them rather than by the splash's
// lists: the challenge the game server names (its backgrounds, "ObLevel" +
// level type, and path pieces, "Path" + id), fetched as soon as the reply
// names it so that the home's challenge button finds it loaded, and the
// daily quests' levels, fetched when a quest is opened without them. Neither
// has a built-in copy.
#pragma once

#include <string>

namespace bundle_on_demand {

/// The bundle a challenge reply names when it names none.
inline constexpr const char* kDefaultChallengeBundle = "challengepath";
/// The bundle of the daily quests' levels ("DailyQuest" + level).
inline constexpr const char* kDailyQuestBundle = "dailyquest102020";

/// `assetbundlePath` of a challenge reply, or the default when it is empty.
std::string ChallengeBundle(const std::string& assetbundlePath);
/// Starts downloading `bundle` unless it is loaded or on its way, or content
/// updates are switched off (Constant::UPDATE_ASSET_BUNDLE). The bundle
/// manager is initialised with the configured address first when the splash
/// did not (content updates switched off there).
void Fetch(const std::string& bundle);
bool Loaded(const std::string& bundle);
/// Tests: forgets the downloads on their way.
void ResetForTests();

}  // namespace bundle_on_demand
