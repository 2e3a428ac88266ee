// The lucky wheel's prizes as the wheel may use them: the configured table
// when it is sound, else the built-in one. Sound means: at least one prize,
// ids 1..n each once (the wheel's segments, clockwise from the pointer), a
// known reward kind, a value above 0 and weights of at least 0 that do not
// sum to 0. A table that is not sound is logged once per reading.
#pragma once

#include <vector>

#include "content/sub_configs.h"
#include "progress/reward_grant.h"

class WheelPrizeTable {
 public:
  /// The prizes by position: prizes()[k] has id k + 1.
  const std::vector<WheelItemConfig>& prizes() const { return prizes_; }
  /// Whether the configuration was not sound and the built-in table is used.
  bool fellBack() const { return fellBack_; }

  /// Checks `configured`, sorting it by id.
  static WheelPrizeTable From(const std::vector<WheelItemConfig>& configured);
  /// The table of RemoteAppConfig::CONFIG.wheelConfig.
  static WheelPrizeTable Current();

  /// Draws a prize index (0-based) with chances by weight, from AppUtils::RandomInt.
  int Draw() const;

 private:
  std::vector<WheelItemConfig> prizes_;
  int totalWeight_ = 0;
  bool fellBack_ = false;
};
