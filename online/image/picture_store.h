// The player pictures of this run: each link is downloaded once (libcurl on
// worker threads, certificates verified), checked and decoded on a thread of
// its own, and written as a PNG into the cache folder, where the sprite cache
// reads it under the "@remote/" mount. A picture written in an earlier run is
// used again for a day without downloading, so the leaderboard of an offline
// game still shows the faces it showed before. A failed download is not
// remembered: the next widget that asks tries again.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "content/net/http_client.h"
#include "online/image/picture_decode.h"

namespace remote_picture {

/// One link's picture on its way: advanced by its users once a frame.
class Fetch {
 public:
  bool done() const { return done_; }
  /// Once done: the picture path to show ("@remote/..."), or "" on failure.
  const std::string& picture() const { return picture_; }
  const std::string& error() const { return error_; }

 private:
  friend class Store;
  std::string url_, file_, name_;
  std::shared_ptr<content::HttpRequest> request_;
  std::future<std::string> decoding_;
  bool done_ = false;
  std::string picture_, error_;
};

class Store {
 public:
  static Store& Get();

  /// The fetch of `url`: one already made or running, or a new one.
  std::shared_ptr<Fetch> Load(const std::string& url);
  /// Moves `fetch` on (main thread): starts its decoding once downloaded,
  /// finishes it once decoded. Returns done().
  bool Advance(Fetch& fetch);

  /// Tests: a folder, limits and certificate authorities of their own; forgets every picture.
  void Configure(std::string folder, Limits limits, content::HttpOptions http);
  /// Forgets the pictures of this run (the files stay).
  void Forget() { fetches_.clear(); }
  /// Downloads started in this run.
  int downloads() const { return downloads_; }

  /// The mark the pictures' folder is mounted under, and the prefix of their paths.
  static constexpr const char* kMount = "@remote";
  static constexpr const char* kPrefix = "@remote/";

 private:
  Store();
  void Finish(Fetch& fetch, std::string error);

  std::string folder_;
  Limits limits_;
  content::HttpOptions http_;
  std::unique_ptr<content::HttpClient> client_;
  std::map<std::string, std::shared_ptr<Fetch>> fetches_;
  int downloads_ = 0;
};

}  // namespace remote_picture
