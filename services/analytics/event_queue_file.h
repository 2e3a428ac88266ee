// EventQueueFile: the collector's events not yet delivered, kept on disk so
// that they survive a run without network and a restart. At most `maxEvents`
// are kept: when more arrive, the oldest are dropped first. One event per
// line (JSON); the file is rewritten whole through a temporary file and a
// rename, so a crash leaves either the old or the new queue, never half.
// Used by the collector's worker thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "services/analytics/analytics_event.h"

namespace analytics {

class EventQueueFile {
 public:
  /// `path` "" keeps the queue in memory only.
  EventQueueFile(std::string path, size_t maxEvents);

  /// Reads the file; returns how many damaged lines were skipped. A missing
  /// file is an empty queue.
  size_t Load();
  /// Adds `events` after the others; returns how many old ones were dropped.
  size_t Append(std::vector<AnalyticsEvent> events);
  /// The first `n` events (fewer when there are fewer).
  std::vector<AnalyticsEvent> Front(size_t n) const;
  /// Forgets the first `n` events.
  void PopFront(size_t n);
  size_t size() const { return events_.size(); }
  /// The last write failed (a full or read-only disk): the queue is then
  /// only in memory until a write succeeds.
  const std::string& writeError() const { return writeError_; }

 private:
  void Save();

  std::string path_;
  size_t maxEvents_;
  std::deque<AnalyticsEvent> events_;
  std::string writeError_;
};

}  // namespace analytics
