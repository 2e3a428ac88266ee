// The reconnection backoff.
#include "online/socketio/client_options.h"

#include <algorithm>
#include <cmath>

namespace socketio {

// Computes the wait before a retry from the attempt number and a random unit that the caller
// supplies.
std::chrono::milliseconds ReconnectDelay(int attempt, const ClientOptions& options, double unit) {
  const double first = static_cast<double>(options.reconnectionDelay.count());
  const double max = static_cast<double>(options.reconnectionDelayMax.count());
  const double doubled = first * std::pow(2.0, std::clamp(attempt - 1, 0, 30));
  const double base = std::min(doubled, max);
  const double factor = std::clamp(options.randomizationFactor, 0.0, 1.0);
  // With the defaults, attempt 3 has base 4000: unit 0 gives 2000, 0.5 gives 4000, and 0.9 gives
  // 5600, cut to 5000 below.
  const double moved = base + base * factor * (2.0 * std::clamp(unit, 0.0, 1.0) - 1.0);
  return std::chrono::milliseconds(static_cast<int64_t>(std::clamp(moved, 0.0, max)));
}

}  // namespace socketio
