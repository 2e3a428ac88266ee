/*
 * Keeps the queue in a deque and mirrors it to the file: Append and PopFront change the deque and
 * then call Save. A failed write leaves the deque as it is and sets writeError_, so the next
 * change tries the file again.
 */
#include "services/analytics/event_queue_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace analytics {

EventQueueFile::EventQueueFile(std::string path, size_t maxEvents)
    : path_(std::move(path)), maxEvents_(maxEvents == 0 ? 1 : maxEvents) {}

size_t EventQueueFile::Load() {
  events_.clear();
  if (path_.empty()) return 0;
  std::ifstream in(path_);
  if (!in) return 0;
  size_t damaged = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // Broken JSON and valid JSON that is not an event both count as damaged.
    if (auto e = j.is_discarded() ? std::nullopt : EventFromJson(j)) events_.push_back(std::move(*e));
    else ++damaged;
  }
  while (events_.size() > maxEvents_) events_.pop_front();
  return damaged;
}

size_t EventQueueFile::Append(std::vector<AnalyticsEvent> events) {
  for (AnalyticsEvent& e : events) events_.push_back(std::move(e));
  size_t dropped = 0;
  // With a limit of 1000, 990 events kept and 20 arriving, the 10 oldest go. Trimming before Save
  // keeps the file within the limit.
  for (; events_.size() > maxEvents_; ++dropped) events_.pop_front();
  Save();
  return dropped;
}

std::vector<AnalyticsEvent> EventQueueFile::Front(size_t n) const {
  n = std::min(n, events_.size());
  return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void EventQueueFile::PopFront(size_t n) {
  n = std::min(n, events_.size());
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
  Save();
}

void EventQueueFile::Save() {
  if (path_.empty()) return;
  std::error_code ec;
  const std::filesystem::path target(path_);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temp = path_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    for (const AnalyticsEvent& e : events_) out << ToJson(e).dump() << '\n';
    // Flushed so that a write failure shows in the stream's state before the rename; on failure
    // the old file stays in place.
    out.flush();
    if (!out) {
      writeError_ = "cannot write " + temp + ": " + std::strerror(errno);
      return;
    }
  }
  std::filesystem::rename(temp, target, ec);
  writeError_ = ec ? "cannot replace " + path_ + ": " + ec.message() : "";
}

}  // namespace analytics
