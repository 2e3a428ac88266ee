// Secrets never reach a log line. A field holds a secret when its name says
// so: it ends in "token" (accessToken, token, push_token), or names a
// password, a secret, a pass phrase or an API key; "key" alone is the kind of
// a log event and stays. Its value is shown as "***", wherever it sits: in a
// JSON tree, in JSON text that is not well formed or was cut short, or in
// JSON quoted inside a string.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace redaction {

inline constexpr const char* kMask = "***";

/// Whether a field of this name holds a secret (case and "_"/"-" ignored).
bool IsSecretName(std::string_view name);

/// A copy with the value of every secret field, at any depth, replaced by "***".
nlohmann::ordered_json MaskJson(const nlohmann::ordered_json& value);
nlohmann::json MaskJson(const nlohmann::json& value);

/// Masks the value after every `"<secret name>":` in the text. A string value
/// is masked to its closing quote (at its own level of escaping), or to the
/// end of the text when it has none; any other value to the next "," "}" or
/// "]" outside brackets it opened.
std::string MaskText(std::string_view text);

/// An address for a log line: user name and password, and the values of
/// secret query parameters, shown as "***".
std::string MaskUrl(std::string_view url);

}  // namespace redaction
