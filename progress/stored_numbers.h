// Arithmetic and range checks for numbers that come from storage. A stored
// value may have been edited, damaged or written by another build, so it is
// never trusted to be in range: values outside their range are logged and
// clamped, and sums and counts saturate at the ends of their type instead of
// overflowing.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/app_utils.h"

namespace stored_numbers {

template <class T>
T SaturatingAdd(T value, T delta) {
  T sum;
  if (!__builtin_add_overflow(value, delta, &sum)) return sum;
  return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// `value` within [low, high]; a value outside is logged under `what` and clamped.
template <class T>
T Clamped(T value, T low, T high, std::string_view what) {
  const T kept = std::clamp(value, low, high);
  if (kept != value)
    AppUtils::LogError(std::string(what) + ": the stored value " + std::to_string(value) + " is outside " +
                       std::to_string(low) + ".." + std::to_string(high) + "; read as " + std::to_string(kept));
  return kept;
}

/// `value` when within [low, high]; else logged under `what` and `fallback`
/// (for ids, where the nearest id in range means nothing).
template <class T>
T InRangeOr(T value, T low, T high, T fallback, std::string_view what) {
  if (value >= low && value <= high) return value;
  AppUtils::LogError(std::string(what) + ": the stored value " + std::to_string(value) + " is outside " +
                     std::to_string(low) + ".." + std::to_string(high) + "; read as " + std::to_string(fallback));
  return fallback;
}

}  // namespace stored_numbers
