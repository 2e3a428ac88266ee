#include "engine/render/raster_worker.h"

#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace eng {
namespace {
constexpr unsigned kMaxThreads = 8;
constexpr int kBehindNice = 5;  // nice value of workers behind the drawing thread
/// Finished rasters not taken yet, bytes, past which no new job starts: what
/// the drawing thread takes in a few milliseconds a frame would otherwise
/// pile up beside the textures made from it.
constexpr size_t kMaxWaitingBytes = 8u << 20;

size_t BytesOf(const RasterResult& r) {
  size_t n = r.surface ? static_cast<size_t>(r.surface->pitch) * static_cast<size_t>(r.surface->h) : 0;
  if (r.cells)
    for (const sdl::Surface& c : r.cells->surfaces)
      if (c) n += static_cast<size_t>(c->pitch) * static_cast<size_t>(c->h);
  return n;
}

int ThreadId() { return static_cast<int>(::syscall(SYS_gettid)); }
}  // namespace

RasterWorker::RasterWorker(RasterDiskCache* disk, unsigned threads) : disk_(disk) {
  if (threads == 0) {
    const unsigned cores = std::thread::hardware_concurrency();
    threads = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxThreads);
  }
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterWorker::Add(RasterJob job, Priority priority) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto known = jobs_.find(job.id);
    if (known != jobs_.end()) {
      if (priority == Priority::Now) {
        auto queued = std::find(soon_.begin(), soon_.end(), known->second);
        if (queued != soon_.end()) {
          now_.push_back(*queued);
          soon_.erase(queued);
        }
      }
      return;
    }
    auto j = std::make_shared<Job>();
    j->job = std::move(job);
    jobs_.emplace(j->job.id, j);
    (priority == Priority::Now ? now_ : soon_).push_back(std::move(j));
  }
  queued_.notify_one();
}

bool RasterWorker::Has(const std::string& id) {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.count(id) != 0;
}

bool RasterWorker::Take(const std::string& id, RasterResult& out) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = jobs_.find(id);
  if (it == jobs_.end()) return false;
  std::shared_ptr<Job> job = it->second;
  jobs_.erase(it);
  if (job->done) finishedOrder_.erase(std::remove(finishedOrder_.begin(), finishedOrder_.end(), job), finishedOrder_.end());
  if (!job->running && !job->done) {
    // Not begun: sooner made here than waited for behind the queue.
    for (auto* q : {&now_, &soon_}) q->erase(std::remove(q->begin(), q->end(), job), q->end());
    ++madeHere_;
    lock.unlock();
    out = RunRasterJob(job->job, disk_);
    return true;
  }
  finished_.wait(lock, [&] { return job->done; });
  waitingBytes_ -= job->bytes;
  out = std::move(job->result);
  queued_.notify_all();
  return true;
}

bool RasterWorker::TakeFinished(RasterResult& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (finishedOrder_.empty()) return false;
  std::shared_ptr<Job> job = finishedOrder_.front();
  finishedOrder_.pop_front();
  jobs_.erase(job->job.id);
  waitingBytes_ -= job->bytes;
  out = std::move(job->result);
  queued_.notify_all();
  return true;
}

void RasterWorker::WaitForFinished() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return !finishedOrder_.empty() || jobs_.empty(); });
}

size_t RasterWorker::pending() {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size();
}

void RasterWorker::RunBehind(bool behind) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (behind == behind_) return;
  behind_ = behind;
  for (int tid : tids_) ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), behind ? kBehindNice : 0);
}

void RasterWorker::Run() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tids_.push_back(ThreadId());
    if (behind_) ::setpriority(PRIO_PROCESS, 0, kBehindNice);
  }
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // A raster wanted for a frame starts whatever is waiting; one made
      // ahead waits for the drawing thread to take in what is done.
      queued_.wait(lock, [&] {
        return stopping_ || !now_.empty() || (!soon_.empty() && waitingBytes_ < kMaxWaitingBytes);
      });
      if (stopping_) return;
      auto& q = !now_.empty() ? now_ : soon_;
      job = q.front();
      q.pop_front();
      job->running = true;
      ++running_;
    }
    RasterResult result = RunRasterJob(job->job, disk_);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job->result = std::move(result);
      job->bytes = BytesOf(job->result);
      waitingBytes_ += job->bytes;
      job->done = true;
      --running_;
      // Taken already by a Take that waited for it: not listed then.
      if (jobs_.count(job->job.id) && jobs_[job->job.id] == job) finishedOrder_.push_back(job);
    }
    finished_.notify_all();
  }
}

}  // namespace eng
