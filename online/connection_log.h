// The connection's log lines. They are queued and written on the main thread
// at the next frame (Write, from the connection's pump), never in place, so
// the network thread and a burst of frames cost the frame nothing but a
// queue entry. Every written line is masked (redaction.h) and cut to a
// readable length; a flood is summarised: at most kLinesPerWindow lines are
// written in a window of kWindowFrames frames, the rest are counted and told
// in one line when the window closes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ConnectionLog {
 public:
  static constexpr size_t kLinesPerWindow = 40;
  static constexpr int kWindowFrames = 60;          ///< about a second
  static constexpr size_t kMaxLineBytes = 1000;     ///< longer lines are cut, then masked

  /// Whether verbose lines are kept at all (the verbose switch is on); a
  /// caller can skip building a line nobody will see.
  static bool VerboseOn();
  /// Queues a verbose line; dropped now while the verbose switch is off.
  static void Verbose(std::string_view line);
  /// Queues an error line.
  static void Error(std::string_view line);
  /// Queues an error line of `prefix` and text from outside, of any length
  /// (only the part that is shown is copied).
  static void Error(std::string_view prefix, std::string_view outside);
  /// Writes the queued lines within the window's budget (once per frame).
  static void Write();
  /// Writes everything queued now, budget or not (the connection's last words).
  static void WriteAll();
  /// Forgets the queue and the window (tests).
  static void Clear();
};
