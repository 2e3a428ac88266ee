/*
 * Reads the password and salt from a JSON file, anew on each call, and throws rather than return
 * an incomplete pair.
 */
#include "content/bundle/aes_config.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace content {

AESConfig AESConfig::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("AESConfig: cannot open " + file);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text yields a discarded value, which is_object() rejects, so
  // syntax errors share the throw below.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object() || !json.contains("password") || !json["password"].is_string() || !json.contains("salt") ||
      !json["salt"].is_string())
    throw std::runtime_error("AESConfig: " + file + " must hold the strings \"password\" and \"salt\"");
  return {json["password"].get<std::string>(), json["salt"].get<std::string>()};
}

}  // namespace content
