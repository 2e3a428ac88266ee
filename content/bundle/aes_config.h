// AESConfig: the password and salt enciphered bundles are published with.
// They are settings, kept in a configuration resource ("AESConfig.json" in
// the data folder's config/ folder) that the publishing tool reads too, and
// read again each time a bundle is deciphered.
#pragma once

#include <string>

namespace content {

struct AESConfig {
  std::string password;
  std::string salt;

  /// Reads {"password": ..., "salt": ...}; throws std::runtime_error naming
  /// the file when it is missing, not JSON, or lacks either string.
  static AESConfig Load(const std::string& file);
};

}  // namespace content
