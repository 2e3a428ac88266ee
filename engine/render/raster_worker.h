// RasterWorker: rasterises SVG pictures on a thread of its own, so that a
// picture needed a few frames from now (an animation's next frames) is ready
// when it is drawn instead of stalling that frame. The sprite cache hands it
// jobs and takes the finished surfaces back on the render thread; textures
// are made there, since SDL renderers belong to one thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

class RasterWorker {
 public:
  RasterWorker();
  ~RasterWorker();  ///< waits for the job in hand; frees what was not taken
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  /// Queues `svg` (the file's bytes, copied) to rasterise at `width` x
  /// `height` pixels for `path`'s zoom bucket `bucket`; nothing when that
  /// job is already known.
  void Add(const std::string& path, int bucket, const std::vector<char>& svg, int width, int height);
  /// True when a job for `path` and `bucket` is queued, running or finished.
  bool Has(const std::string& path, int bucket);
  /// The job's surface, waiting for it if it is running; the caller owns
  /// it. Null (and the job dropped) when it has not started, when there is
  /// no such job or when it failed: the caller rasterises it then.
  SDL_Surface* Take(const std::string& path, int bucket);

  struct Finished {
    std::string path;
    int bucket = 0;
    SDL_Surface* surface = nullptr;  ///< owned by the caller; null when it failed
  };
  /// Every finished job, handed over.
  std::vector<Finished> TakeFinished();

 private:
  struct Job {
    std::string path;
    int bucket = 0;
    std::vector<char> svg;
    int width = 0, height = 0;
    bool done = false;
    SDL_Surface* surface = nullptr;
  };
  void Run();
  std::vector<std::shared_ptr<Job>>::iterator Find(const std::string& path, int bucket);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> queue_;  // not started yet
  std::vector<std::shared_ptr<Job>> jobs_;  // every job not taken yet
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace eng
