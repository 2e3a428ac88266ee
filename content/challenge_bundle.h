// The challenge the game server names comes with content of its own: a
// bundle holding the challenge's backgrounds ("ObLevel" + level type) and its
// path pieces ("Path" + id). The bundle is fetched as soon as a challenge is
// known, so that the home's challenge button finds it loaded; there is no
// built-in copy of it.
#pragma once

#include <string>

namespace challenge_bundle {

/// The bundle a challenge reply names when it names none.
inline constexpr const char* kDefaultBundle = "challengepath";

/// `assetbundlePath` of a reply, or the default when it is empty.
std::string NameOf(const std::string& assetbundlePath);
/// Starts downloading `bundle` unless it is loaded or on its way, or content
/// updates are switched off (Constant::UPDATE_ASSET_BUNDLE). The bundle
/// manager is initialised with the configured address first when the splash
/// did not (content updates switched off there).
void Fetch(const std::string& bundle);
bool Loaded(const std::string& bundle);
/// Tests: forgets the downloads on their way.
void ResetForTests();

}  // namespace challenge_bundle
