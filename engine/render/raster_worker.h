// RasterWorker: a pool of threads making rasters (RasterJob), so that what
// a level will show is made while its opening plays, on every core, instead
// of stalling frames on the render thread. Jobs wanted for a frame being
// drawn go before those made ahead. The render thread takes the finished
// results at the start of a frame; when it must have one now (offscreen runs,
// the first frame) it waits for it, or makes it itself when no worker has
// begun it yet.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/raster_job.h"

namespace eng {

class RasterDiskCache;

class RasterWorker {
 public:
  /// `threads` 0 picks one fewer than the machine's cores (1 to 8).
  /// `disk` (may be null) must outlive the pool.
  RasterWorker(RasterDiskCache* disk, unsigned threads = 0);
  ~RasterWorker();  ///< finishes the jobs in hand; drops the rest
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  enum class Priority { Soon, Now };
  /// Queues a job; nothing when a job of that id is already known (a Now
  /// moves a queued one to the front).
  void Add(RasterJob job, Priority priority);
  /// True while a job of that id is queued, running or not taken.
  bool Has(const std::string& id);
  /// The result of job `id`, waiting for it when a worker has it in hand and
  /// making it on the calling thread when none has begun. False when there
  /// is no such job.
  bool Take(const std::string& id, RasterResult& out);
  /// One finished result, handed over; false when none is finished.
  bool TakeFinished(RasterResult& out);
  /// Waits until a result is finished and not taken, or no job is left.
  void WaitForFinished();
  /// Jobs queued, running or finished and not taken.
  size_t pending();
  unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

  /// Rasterisations made on the calling thread by Take (not on a worker).
  uint64_t madeHere() const { return madeHere_; }
  /// With `behind`, the workers run at a lower scheduling priority than the
  /// other threads, so a frame being drawn gets the cores first while they
  /// make what is wanted later; without, they run as any thread.
  void RunBehind(bool behind);

 private:
  struct Job {
    RasterJob job;
    bool running = false, done = false;
    RasterResult result;
    size_t bytes = 0;  // of the result, while it waits to be taken
  };
  void Run();

  RasterDiskCache* disk_;
  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<std::shared_ptr<Job>> now_, soon_;  // not started yet
  std::unordered_map<std::string, std::shared_ptr<Job>> jobs_;  // every job not taken yet
  std::deque<std::shared_ptr<Job>> finishedOrder_;  // done and not taken, oldest first
  size_t running_ = 0;
  size_t waitingBytes_ = 0;  // results done and not taken
  bool stopping_ = false;
  uint64_t madeHere_ = 0;
  std::vector<int> tids_;  // kernel ids of the worker threads, as they start
  bool behind_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace eng
