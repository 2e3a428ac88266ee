// In-memory preferences: a sorted map; a transaction restores a snapshot when
// its body throws.
#include "engine/prefs/memory_prefs.h"

namespace eng {

std::optional<PrefValue> MemoryPrefs::Read(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefs::Write(std::string_view key, PrefValue value) {
  // The map's transparent comparison looks up a string_view directly; a std::string is built only
  // for a new key.
  auto it = values_.find(key);
  if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
}

void MemoryPrefs::Erase(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

// Only the outermost call takes a snapshot. A nested body that throws undoes nothing itself, so if
// the outer body catches the exception, the inner writes stay.
void MemoryPrefs::RunInTransaction(const std::function<void()>& body) {
  if (transactionDepth_ > 0) {
    body();
    return;
  }
  auto snapshot = values_;
  ++transactionDepth_;
  try {
    body();
  } catch (...) {
    // Left raised, the depth would make the next call run as nested, without a snapshot.
    --transactionDepth_;
    values_ = std::move(snapshot);
    throw;
  }
  --transactionDepth_;
}

}  // namespace eng
