// Where fetched configuration values are read from, by key: the interface the
// configuration record reads through, so that it does not depend on which
// service kit holds them.
#pragma once

#include <string>

class RemoteValueSource {
 public:
  virtual ~RemoteValueSource() = default;
  /// The value as a whole number truncated to 32 bits; `def` when there is no usable number.
  virtual int GetIntValueConfig(const std::string& key, int def) const = 0;
  /// The value as text when it is non-empty; otherwise `def`.
  virtual std::string GetStringValueConfig(const std::string& key, const std::string& def) const = 0;
};
