// Engine log: one line per call, to stderr, with a level prefix. A normal run
// is quiet: warnings and errors always go out, verbose lines only while the
// verbose switch is on (the command line's --verbose or the player's log
// setting; the game's Constant::SHOW_LOG is this same switch). Tests can
// capture lines with SetLogSink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/// Receives every line that passes the verbose switch; the default sink
/// writes to stderr.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// A verbose line: dropped while the verbose switch is off.
void LogInfo(std::string_view line);
/// Something the user should know (a missing device, a run cut short).
void LogWarning(std::string_view line);
void LogError(std::string_view line);
/// Replaces the sink; returns the previous one so tests can restore it.
LogSink SetLogSink(LogSink sink);

/// The verbose switch itself, off until start-up turns it on. A reference so
/// that the game's build switch can name the same flag.
bool& VerboseLogSwitch();

}  // namespace eng
