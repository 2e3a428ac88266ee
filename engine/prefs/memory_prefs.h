// MemoryPrefs: the preferences store kept in memory only, for tests, tools and
// the fallback when no file can be written. Same semantics as the file store.
#pragma once

#include <map>

#include "engine/prefs/prefs.h"

namespace eng {

class MemoryPrefs final : public Prefs {
 public:
  void RunInTransaction(const std::function<void()>& body) override;
  bool persistent() const override { return false; }
  size_t size() const { return values_.size(); }

 protected:
  std::optional<PrefValue> Read(std::string_view key) const override;
  void Write(std::string_view key, PrefValue value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override { values_.clear(); }

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
  int transactionDepth_ = 0;
};

}  // namespace eng
