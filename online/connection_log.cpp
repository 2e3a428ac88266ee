// The queue of the connection's log lines and its flood budget.
#include "online/connection_log.h"

#include <deque>

#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "online/redaction.h"

namespace {

struct Line {
  std::string text;
  bool error = false;
};

struct State {
  std::deque<Line> queue;
  size_t writtenInWindow = 0;
  size_t suppressed = 0;  ///< lines of this window not written
  int framesInWindow = 0;
};

// Built on first use, so a line can be queued however early in start-up it comes.
State& S() {
  static State state;
  return state;
}

/// Lines queued beyond this in one frame are only counted.
constexpr size_t kMaxQueued = 2 * ConnectionLog::kLinesPerWindow;

// Puts one cut and masked line in the queue; nothing is written here. Past kMaxQueued the text is
// dropped before any string is built, so a flood costs only a counter and the queue's memory stays
// bounded.
void Queue(std::string_view prefix, std::string_view rest, bool error) {
  State& s = S();
  if (s.queue.size() >= kMaxQueued) {
    ++s.suppressed;
    return;
  }
  std::string line(prefix);
  // A prefix of 60 bytes leaves 940 for the rest. The test keeps the unsigned subtraction from
  // wrapping round when the prefix alone fills the line.
  const size_t room = ConnectionLog::kMaxLineBytes > line.size() ? ConnectionLog::kMaxLineBytes - line.size() : 0;
  if (rest.size() <= room) {
    line += rest;
  } else {
    line += rest.substr(0, room);
    // The size told is that of the whole line before the cut: 60 bytes of prefix and 5000 of text
    // end in "... (5060 bytes)". This note comes on top of kMaxLineBytes.
    line += "... (" + std::to_string(prefix.size() + rest.size()) + " bytes)";
  }
  // Cutting before masking is safe: a secret cut short is masked to the end.
  s.queue.push_back({redaction::MaskText(line), error});
}

void Emit(const Line& line) {
  if (line.error) AppUtils::LogError(line.text);
  else AppUtils::Log(line.text);
}

}  // namespace

bool ConnectionLog::VerboseOn() { return Constant::SHOW_LOG; }

void ConnectionLog::Verbose(std::string_view line) {
  if (VerboseOn()) Queue({}, line, false);
}

void ConnectionLog::Error(std::string_view line) { Queue({}, line, true); }

void ConnectionLog::Error(std::string_view prefix, std::string_view outside) { Queue(prefix, outside, true); }

void ConnectionLog::Write() {
  State& s = S();
  // The queue is emptied on every call: lines over the budget are counted, not kept for the next
  // window. With 80 queued in a fresh window, 40 are written and 40 counted.
  while (!s.queue.empty()) {
    if (s.writtenInWindow < kLinesPerWindow) {
      Emit(s.queue.front());
      ++s.writtenInWindow;
    } else {
      ++s.suppressed;
    }
    s.queue.pop_front();
  }
  // The window closes on the 60th call. Its summary goes straight to the log, outside the queue
  // and the budget, so the flood it reports cannot hold it back.
  if (++s.framesInWindow < kWindowFrames) return;
  if (s.suppressed > 0)
    AppUtils::LogError("ConnectionManager: " + AppUtils::FormatNumber(static_cast<int64_t>(s.suppressed)) +
                       " more log lines of the last second were not written (a flood)");
  s.writtenInWindow = 0;
  s.suppressed = 0;
  s.framesInWindow = 0;
}

// Unlike Write, this leaves the window's written and frame counts alone; only the queue and the
// suppressed count are used up.
void ConnectionLog::WriteAll() {
  State& s = S();
  for (const Line& line : s.queue) Emit(line);
  s.queue.clear();
  if (s.suppressed > 0)
    AppUtils::LogError("ConnectionManager: " + AppUtils::FormatNumber(static_cast<int64_t>(s.suppressed)) +
                       " more log lines were not written (a flood)");
  s.suppressed = 0;
}

void ConnectionLog::Clear() { S() = State(); }
