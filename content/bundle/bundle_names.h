// Bundle and asset names arrive from the remote configuration and from the
// game server, and bundle names become file names in the cache folder. One
// check for all of them, made before a name touches a path or an address.
#pragma once

#include <string_view>

namespace content {

/// Longest bundle or asset name accepted, in bytes.
inline constexpr size_t kMaxBundleNameLength = 64;

/// Letters, digits, "_", "-" and "."; not empty, not longer than the limit,
/// not starting with "." and without "..": so no path separator, no step up
/// and no absolute path can be spelt.
bool IsSafeBundleName(std::string_view name);

}  // namespace content
