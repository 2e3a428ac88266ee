// AnalyticsCollector: our analytics kit. Events are handed over on the main
// thread (a lock and a push: no disk, no network, no JSON there) and a worker
// thread of its own does the rest: it keeps them in the on-disk queue
// (EventQueueFile, at most `maxQueued`, oldest dropped first), sends them to
// the game server's collection route in batches, in order, and forgets a
// batch only once the server has answered that it kept it. While the
// collector cannot be reached (no network, an answer of 500, no answer at
// all) the batch stays queued and is sent again after a back-off that
// doubles from `minBackoffMs` to `maxBackoffMs`. Each event has an id of its
// own, so a batch whose answer was lost and that is sent again is kept once.
//
// What the worker has to say (an outage, dropped events, a damaged queue
// file) is handed to the main thread and logged there by Tick, once per
// outage rather than once per retry.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/net/http_client.h"
#include "services/analytics/analytics_event.h"

namespace analytics {

class AnalyticsCollector {
 public:
  struct Settings {
    /// The collection route, e.g. "http://127.0.0.1:8558/analytics/events".
    std::string url;
    /// The on-disk queue; "" keeps it in memory only.
    std::string queueFile;
    size_t maxQueued = 1000;           ///< events kept while undelivered
    size_t batchSize = 50;             ///< events per request
    int flushIntervalMs = 2000;        ///< a batch is sent at least this often while events wait
    int minBackoffMs = 1000;           ///< first wait after a failed send
    int maxBackoffMs = 5 * 60 * 1000;  ///< the longest wait between tries
    long requestTimeoutSeconds = 15;   ///< a collector that never answers gives up after this
    content::HttpOptions http;         ///< connect timeout and trusted certificates
    /// Names this install in the events' ids (random per install).
    std::string installId;
    /// On closing, what waits is sent for at most this long (0: kept for the next run only).
    int shutdownGraceMs = 1000;
  };

  explicit AnalyticsCollector(Settings settings);
  /// Gives what waits `shutdownGraceMs` to be delivered (the collector
  /// answering), then stops the worker (an unfinished request is aborted)
  /// and keeps what was not delivered in the queue file.
  ~AnalyticsCollector();
  AnalyticsCollector(const AnalyticsCollector&) = delete;
  AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

  using Params = std::vector<std::pair<std::string, int>>;
  /// Main thread: queues one event.
  void Log(const char* source, const std::string& name, const Params& params, std::string playerId, int64_t timeMs);
  /// Sends what waits now instead of at the next interval (the back-off still holds).
  void FlushSoon();
  /// Main thread, once a frame: logs what the worker reported.
  void Tick();

  struct Stats {
    size_t waiting = 0;    ///< handed over or queued, not yet delivered
    size_t delivered = 0;  ///< events the server answered for
    size_t dropped = 0;    ///< the oldest dropped for the queue's size
    bool failing = false;  ///< the last send failed
  };
  Stats stats() const;

 private:
  void Run();
  void SendBatch(class EventQueueFile& queue);
  void Note(bool error, std::string line);

  Settings settings_;
  std::string idPrefix_;
  uint64_t nextSeq_ = 1;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<AnalyticsEvent> pending_;
  bool flushNow_ = false;
  bool finishing_ = false;  ///< closing: send batch after batch until nothing can go
  bool idle_ = false;       ///< nothing handed over, and the queue empty or its collector failing
  std::condition_variable drained_;
  std::atomic<bool> stopping_{false};
  std::vector<std::pair<bool, std::string>> notes_;
  Stats stats_;

  // Worker only.
  std::chrono::steady_clock::time_point nextAttempt_{};
  int backoffMs_ = 0;
  int failedTries_ = 0;

  std::thread worker_;
};

}  // namespace analytics
