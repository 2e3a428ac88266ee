/*
 * Sends log lines to one replaceable sink, with info lines stopped before it while the verbose
 * switch is off.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {
LogSink& Sink() {
  // Built on first use, so logging works even during static initialisation.
  static LogSink sink = [](LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The precision bounds the read, because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  };
  return sink;
}

void Emit(LogLevel level, std::string_view line) {
  // An empty sink drops the line.
  if (Sink()) Sink()(level, line);
}
}  // namespace

bool& VerboseLogSwitch() {
  static bool verbose = false;
  return verbose;
}

void LogInfo(std::string_view line) {
  if (VerboseLogSwitch()) Emit(LogLevel::Info, line);
}
void LogWarning(std::string_view line) { Emit(LogLevel::Warning, line); }
void LogError(std::string_view line) { Emit(LogLevel::Error, line); }
LogSink SetLogSink(LogSink sink) {
  LogSink old = std::move(Sink());
  Sink() = std::move(sink);
  return old;
}

}  // namespace eng
