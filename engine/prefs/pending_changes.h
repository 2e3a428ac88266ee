// PendingChanges: changes a store has accepted but not yet put in its file.
// It keeps the newest value of each key (or its erasure) and whether every
// older key was erased, so a later change replaces an earlier one and the set
// never grows past the keys it touches. Writing the whole set in one
// transaction applies all the groups it holds at once, in their order.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/prefs.h"

namespace eng {

class PendingChanges {
 public:
  /// What the set says about one key: nothing (`known` false), an erasure
  /// (`known` and no value) or a value.
  struct Answer {
    bool known = false;
    std::optional<PrefValue> value;
  };
  /// A key's change; nullopt is an erasure.
  using Changes = std::map<std::string, std::optional<PrefValue>, std::less<>>;

  Answer Find(std::string_view key) const;

  void Set(std::string_view key, PrefValue value);
  void Erase(std::string_view key);
  void EraseAll();
  /// Adds `later` on top of this set: its changes win.
  void Append(PendingChanges&& later);
  void Clear();

  bool empty() const { return !erasesAll_ && changes_.empty(); }
  /// Keys touched (an erase-all counts as one).
  size_t size() const { return changes_.size() + (erasesAll_ ? 1 : 0); }
  bool erasesAll() const { return erasesAll_; }
  const Changes& changes() const { return changes_; }
  /// The touched keys for a log line, comma-separated, at most `limit` named.
  std::string KeyList(size_t limit) const;

 private:
  Changes changes_;
  bool erasesAll_ = false;
};

}  // namespace eng
