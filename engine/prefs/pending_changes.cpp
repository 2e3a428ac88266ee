// The set of changes waiting for the preferences file.
#include "engine/prefs/pending_changes.h"

namespace eng {

// A key's own change is checked before the erase-all flag, because changes held beside the flag
// were made after it.
PendingChanges::Answer PendingChanges::Find(std::string_view key) const {
  const auto it = changes_.find(key);
  if (it != changes_.end()) return {true, it->second};
  // An erase-all hides every older value of the file.
  if (erasesAll_) return {true, std::nullopt};
  return {};
}

void PendingChanges::Set(std::string_view key, PrefValue value) {
  const auto it = changes_.find(key);
  if (it == changes_.end()) changes_.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
}

// The erasure stays as an entry without a value; removing the entry would make Find answer "not
// known" and let an older value show through.
void PendingChanges::Erase(std::string_view key) {
  const auto it = changes_.find(key);
  if (it == changes_.end()) changes_.emplace(std::string(key), std::nullopt);
  else it->second.reset();
}

void PendingChanges::EraseAll() {
  changes_.clear();
  erasesAll_ = true;
}

void PendingChanges::Append(PendingChanges&& later) {
  // A later erase-all outdates everything held here: {a=1} followed by {erase all, b=2} leaves the
  // flag and b=2.
  if (later.erasesAll_) {
    changes_ = std::move(later.changes_);
    erasesAll_ = true;
    later.Clear();
    return;
  }
  // This set's own erase-all flag stays, since it still precedes the added changes.
  for (auto& [key, change] : later.changes_) changes_.insert_or_assign(key, std::move(change));
  later.Clear();
}

void PendingChanges::Clear() {
  changes_.clear();
  erasesAll_ = false;
}

std::string PendingChanges::KeyList(size_t limit) const {
  std::string list = erasesAll_ ? "(every key erased)" : "";
  size_t named = 0;
  for (const auto& [key, change] : changes_) {
    // With keys a, b, c and a limit of 2, the list ends in ", and 1 more".
    if (named == limit) {
      list += ", and " + std::to_string(changes_.size() - named) + " more";
      break;
    }
    if (!list.empty()) list += ", ";
    list += "\"" + key + "\"";
    ++named;
  }
  return list;
}

}  // namespace eng
