#include "engine/render/raster_worker.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace eng {

RasterWorker::RasterWorker() : thread_([this] { Run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  for (auto& job : jobs_)
    if (job->surface) SDL_FreeSurface(job->surface);
}

std::vector<std::shared_ptr<RasterWorker::Job>>::iterator RasterWorker::Find(const std::string& path, int bucket) {
  return std::find_if(jobs_.begin(), jobs_.end(),
                      [&](const std::shared_ptr<Job>& j) { return j->bucket == bucket && j->path == path; });
}

void RasterWorker::Add(const std::string& path, int bucket, const std::vector<char>& svg, int width, int height) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Find(path, bucket) != jobs_.end()) return;
    auto job = std::make_shared<Job>();
    job->path = path;
    job->bucket = bucket;
    job->svg = svg;
    job->width = width;
    job->height = height;
    jobs_.push_back(job);
    queue_.push_back(std::move(job));
  }
  changed_.notify_all();
}

bool RasterWorker::Has(const std::string& path, int bucket) {
  std::lock_guard<std::mutex> lock(mutex_);
  return Find(path, bucket) != jobs_.end();
}

SDL_Surface* RasterWorker::Take(const std::string& path, int bucket) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = Find(path, bucket);
  if (it == jobs_.end()) return nullptr;
  std::shared_ptr<Job> job = *it;
  jobs_.erase(it);
  // Not started yet: the caller rasterises it sooner than the queue would.
  auto queued = std::find(queue_.begin(), queue_.end(), job);
  if (queued != queue_.end()) {
    queue_.erase(queued);
    return nullptr;
  }
  changed_.wait(lock, [&] { return job->done; });
  return job->surface;
}

std::vector<RasterWorker::Finished> RasterWorker::TakeFinished() {
  std::vector<Finished> out;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!(*it)->done) {
      ++it;
      continue;
    }
    out.push_back({(*it)->path, (*it)->bucket, (*it)->surface});
    it = jobs_.erase(it);
  }
  return out;
}

void RasterWorker::Run() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = queue_.front();
      queue_.pop_front();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(job->svg.data(), static_cast<int>(job->svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, job->width, job->height) : nullptr;
    if (rw) SDL_RWclose(rw);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job->surface = s;
      job->done = true;
    }
    changed_.notify_all();
  }
}

}  // namespace eng
