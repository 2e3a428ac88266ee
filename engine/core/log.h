// Engine log: one line per call, to stderr, with a level prefix. Game code
// routes its own verbose/error switch through here; tests can capture lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Error };

/// Receives every log line; the default sink writes to stderr.
using LogSink = std::function<void(LogLevel, std::string_view)>;

void LogInfo(std::string_view line);
void LogError(std::string_view line);
/// Replaces the sink; returns the previous one so tests can restore it.
LogSink SetLogSink(LogSink sink);

}  // namespace eng
