/*
 * Events move in two stages: Log puts them in pending_, and the worker in Run swaps them out,
 * appends them to a queue of its own and has SendBatch post from that queue's front. Messages
 * travel back through notes_, which Tick logs. pending_, notes_ and stats_ are shared under
 * mutex_, while the queue and the back-off fields belong to the worker and need no lock. The
 * destructor must come after the last call to Log.
 */
#include "services/analytics/analytics_collector.h"

#include <curl/curl.h>

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/analytics/event_queue_file.h"
#include "services/analytics/http_post.h"

namespace analytics {
namespace {

using Clock = std::chrono::steady_clock;

std::string RandomHex(int digits) {
  std::random_device device;
  std::mt19937_64 gen((static_cast<uint64_t>(device()) << 32) ^ device());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < digits; ++i) s += kHex[gen() % 16];
  return s;
}

// Statuses after which the same batch may well be taken later.
bool WorthRetrying(long status) { return status == 0 || status == 408 || status == 429 || status >= 500; }

}  // namespace

AnalyticsCollector::AnalyticsCollector(Settings settings) : settings_(std::move(settings)) {
  // The static runs libcurl's global set-up once per process, before the worker makes its first
  // handle.
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)curlReady;
  if (settings_.installId.empty()) settings_.installId = RandomHex(16);
  // A fresh part per run: ids never repeat across runs without storing a counter.
  idPrefix_ = settings_.installId + ":" + RandomHex(8) + ":";
  // Started last: the worker reads settings_ without a lock, so they must be complete here and
  // stay unchanged.
  worker_ = std::thread([this] { Run(); });
}

AnalyticsCollector::~AnalyticsCollector() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    finishing_ = true;
    idle_ = false;
    wake_.notify_all();
    // The wait releases mutex_, so the worker can go on sending. idle_ also becomes true after a
    // failed send, so a collector known to be failing does not hold up closing for the whole
    // grace.
    drained_.wait_for(lock, std::chrono::milliseconds(settings_.shutdownGraceMs), [&] { return idle_; });
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void AnalyticsCollector::Log(const char* source, const std::string& name, const Params& params, std::string playerId,
                             int64_t timeMs) {
  AnalyticsEvent e{"", source, name, params, timeMs, std::move(playerId)};
  bool full;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Numbered under the same lock as the push, so sequence numbers follow the order of pending_.
    e.id = idPrefix_ + std::to_string(nextSeq_++);
    pending_.push_back(std::move(e));
    ++stats_.waiting;
    // Equality wakes the worker once, as the batch fills; later events need no wake-up because the
    // wait in Run tests for >=.
    full = pending_.size() == settings_.batchSize;
  }
  if (full) wake_.notify_one();
}

void AnalyticsCollector::FlushSoon() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    flushNow_ = true;
  }
  wake_.notify_one();
}

void AnalyticsCollector::Tick() {
  std::vector<std::pair<bool, std::string>> notes;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (notes_.empty()) return;
    notes.swap(notes_);
  }
  for (const auto& [error, line] : notes) {
    if (error) eng::LogWarning(line);
    else eng::LogInfo(line);
  }
}

AnalyticsCollector::Stats AnalyticsCollector::stats() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stats_;
}

// Locks mutex_ itself, so callers must have released it first: std::mutex is not recursive.
void AnalyticsCollector::Note(bool error, std::string line) {
  std::lock_guard<std::mutex> lock(mutex_);
  notes_.emplace_back(error, "AnalyticsCollector: " + std::move(line));
}

void AnalyticsCollector::Run() {
  EventQueueFile queue(settings_.queueFile, settings_.maxQueued);
  if (const size_t damaged = queue.Load())
    Note(true, "skipped " + std::to_string(damaged) + " damaged lines of " + settings_.queueFile);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Added, not assigned: Log may already have counted events while the file was being read.
    stats_.waiting += queue.size();
  }
  std::string lastWriteError;
  for (;;) {
    std::vector<AnalyticsEvent> taken;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      const auto interval = std::chrono::milliseconds(settings_.flushIntervalMs);
      Clock::time_point until = Clock::now() + interval;
      // After a failure the wait lasts until the next try is due, instead of the flush interval.
      // New events can still end it early; they are then saved but not sent.
      if (queue.size() > 0 && backoffMs_ > 0) until = std::max(nextAttempt_, Clock::now());
      wake_.wait_until(lock, until, [&] {
        return stopping_ || flushNow_ || pending_.size() >= settings_.batchSize || (finishing_ && !idle_);
      });
      flushNow_ = false;
      taken.swap(pending_);
    }
    if (!taken.empty()) {
      const size_t dropped = queue.Append(std::move(taken));
      if (dropped > 0) {
        {
          std::lock_guard<std::mutex> lock(mutex_);
          stats_.dropped += dropped;
          stats_.waiting -= dropped;
        }
        Note(true, "the queue is full (" + std::to_string(settings_.maxQueued) + " events): dropped the " +
                       std::to_string(dropped) + " oldest");
      }
    }
    if (queue.writeError() != lastWriteError) {
      lastWriteError = queue.writeError();
      if (!lastWriteError.empty()) Note(true, lastWriteError + "; undelivered events are kept in memory only");
    }
    // Tested after Append, so that events handed over just before closing reach the queue too.
    if (stopping_) return;  // what was not delivered is in the queue file
    // While closing, a batch may go without waiting for nextAttempt_, but a single failure ends
    // the sending.
    if (queue.size() > 0 && (Clock::now() >= nextAttempt_ || finishing_) && !(finishing_ && failedTries_ > 0))
      SendBatch(queue);
    std::lock_guard<std::mutex> lock(mutex_);
    idle_ = pending_.empty() && (queue.size() == 0 || failedTries_ > 0);
    if (idle_) drained_.notify_all();
  }
}

void AnalyticsCollector::SendBatch(EventQueueFile& queue) {
  const std::vector<AnalyticsEvent> batch = queue.Front(settings_.batchSize);
  nlohmann::json events = nlohmann::json::array();
  for (const AnalyticsEvent& e : batch) events.push_back(ToJson(e));
  const std::string body = nlohmann::json{{"installId", settings_.installId}, {"events", std::move(events)}}.dump();
  const PostResult r = PostJson(settings_.url, body, settings_.http, settings_.requestTimeoutSeconds, stopping_);
  // An aborted request says nothing about the collector, so it does not count as a failure; the
  // batch stays queued under the same ids.
  if (stopping_) return;
  const bool ok = r.error.empty() && r.status >= 200 && r.status < 300;
  // A transfer error counts as status 0 and is retried, as is a 503. A 400 would come back for the
  // same batch again, so that batch is dropped to let the ones behind it through.
  if (ok || !WorthRetrying(r.error.empty() ? r.status : 0)) {
    if (!ok)
      Note(true, "the collector refused a batch of " + std::to_string(batch.size()) + " events (HTTP " +
                     std::to_string(r.status) + "); it is dropped");
    else if (failedTries_ > 0)
      Note(false, "the collector answers again after " + std::to_string(failedTries_) + " failed tries");
    queue.PopFront(batch.size());
    backoffMs_ = 0;
    failedTries_ = 0;
    nextAttempt_ = {};
    std::lock_guard<std::mutex> lock(mutex_);
    stats_.waiting -= batch.size();
    if (ok) stats_.delivered += batch.size();
    stats_.failing = false;
    return;
  }
  if (failedTries_ == 0) {
    const std::string why = r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
    Note(true, "the collector at " + settings_.url + " did not take a batch (" + why +
                   "); events stay queued and are sent again later");
  }
  ++failedTries_;
  // With the default settings the waits are 1 s, 2 s, 4 s and so on to 256 s, then 300 s from
  // there on.
  backoffMs_ = backoffMs_ == 0 ? settings_.minBackoffMs : std::min(backoffMs_ * 2, settings_.maxBackoffMs);
  nextAttempt_ = Clock::now() + std::chrono::milliseconds(backoffMs_);
  std::lock_guard<std::mutex> lock(mutex_);
  stats_.failing = true;
}

}  // namespace analytics
