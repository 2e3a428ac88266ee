// Checking the wheel's prize table and drawing from it.
#include "progress/wheel_prize_table.h"

#include <algorithm>
#include <limits>
#include <string>

#include "content/remote_app_config.h"
#include "foundation/app_utils.h"

namespace {

// Why the table cannot be used, or "" when it can.
std::string Fault(const std::vector<WheelItemConfig>& sorted) {
  // Expects the prizes already sorted by id and stops at the first fault found, so the message
  // names one problem even when there are several.
  if (sorted.empty()) return "the prize table is empty";
  int64_t total = 0;
  for (size_t k = 0; k < sorted.size(); ++k) {
    const WheelItemConfig& p = sorted[k];
    const std::string at = "prize " + std::to_string(p.id);
    // Because the list is sorted, one comparison catches gaps, duplicates and a wrong start: ids
    // 1, 2, 2 fail at k = 2, where 3 is expected.
    if (p.id != static_cast<int>(k) + 1) return "the ids are not 1.." + std::to_string(sorted.size()) + " each once";
    if (!reward_grant::KindOf(p.type)) return at + " has the unknown type " + std::to_string(p.type);
    if (p.value <= 0) return at + " gives " + std::to_string(p.value);
    if (p.weight < 0) return at + " has the weight " + std::to_string(p.weight);
    total += p.weight;
  }
  if (total <= 0) return "the weights sum to 0";
  // The sum is kept in 64 bits so that it can pass the int limit and be refused here, before
  // From() adds the same weights into the int totalWeight_.
  if (total > std::numeric_limits<int>::max()) return "the weights are too large";
  return "";
}

}  // namespace

WheelPrizeTable WheelPrizeTable::From(const std::vector<WheelItemConfig>& configured) {
  WheelPrizeTable table;
  table.prizes_ = configured;
  std::sort(table.prizes_.begin(), table.prizes_.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  if (const std::string fault = Fault(table.prizes_); !fault.empty()) {
    AppUtils::LogError("WheelConfig: " + fault + "; the built-in prizes are used");
    table.prizes_ = WheelConfig::BuiltInItems();
    table.fellBack_ = true;
  }
  for (const auto& p : table.prizes_) table.totalWeight_ += p.weight;
  return table;
}

WheelPrizeTable WheelPrizeTable::Current() { return From(RemoteAppConfig::CONFIG.wheelConfig.wheelItems); }

int WheelPrizeTable::Draw() const {
  // Each weight takes its share off the ticket, and the prize that brings it below 0 wins. With
  // weights 10, 0, 30, ticket 9 gives index 0; ticket 10 falls to 0, stays 0 at the weightless
  // prize and gives index 2.
  int ticket = AppUtils::RandomInt(0, totalWeight_);
  for (size_t k = 0; k < prizes_.size(); ++k) {
    ticket -= prizes_[k].weight;
    if (ticket < 0) return static_cast<int>(k);
  }
  return static_cast<int>(prizes_.size()) - 1;
}
