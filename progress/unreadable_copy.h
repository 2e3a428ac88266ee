// A stored value the game cannot read is replaced by a default, and the first
// save would write that default over it. Before anything can, the stored
// bytes of both copies (the clear one and the protected "anticheat_" one) are
// copied under a new key named after the time, so what a player had survives
// for a later build or a support request to recover.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace unreadable_copy {

/// key + "_unreadable_" + the UTC time of `utcMs` as yyyymmddThhmmss, with
/// "-2", "-3", ... appended while that key (or its protected form) is taken.
std::string AsideKey(const std::string& key, int64_t utcMs);

/// Copies the values under `key` and "anticheat_" + key, those present, byte
/// for byte to AsideKey(key, now) and its "anticheat_" form, then runs
/// `replace` (which writes the default over the original), all as one group
/// of writes. Logs one line: `what` could not be read because of `why`, and
/// where the copies are. Returns the new key.
std::string KeepAside(const std::string& key, const std::string& what, const std::string& why,
                      const std::function<void()>& replace);

}  // namespace unreadable_copy
