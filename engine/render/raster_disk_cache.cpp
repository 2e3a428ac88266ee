// RasterDiskCache: the file format, checks and size limit (see the header).
//
// A file: "RASTER01", then little-endian u32 fields: key length, width,
// height, SDL pixel format, flags (bit 0: opaque); the key's bytes; a u64
// checksum of the pixels (ContentHash.lo); the pixels, rows of width * 4
// bytes, top first.
#include "engine/render/raster_disk_cache.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/render/content_hash.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Stores pixel surfaces as files and reads them back only if they pass a chain of checks. Read
// goes from the cheapest test to the dearest: header, file length, key, pixel checksum; the first
// failure sends the file to Forget. Write fills a temporary file, renames it into place, then
// books its size in the index and trims. The index is built on the first Write, not in the
// constructor, so a run that only reads never scans the folder. The mutex covers the index, the
// counters and writeFailed_, while raster files are read and written outside it.
constexpr char kMagic[8] = {'R', 'A', 'S', 'T', 'E', 'R', '0', '1'};
constexpr uint32_t kFlagOpaque = 1;
constexpr uint32_t kMaxSide = 16384;       // pixels: larger is not a file of ours
constexpr uint32_t kMaxKeyLength = 4096;   // bytes
constexpr const char* kSuffix = ".raster";
/// Trimming stops below the limit by this fraction, so every write past it
/// does not scan and delete again.
constexpr uint64_t kTrimSlackDivisor = 10;

// Written and read as raw memory, so the member order and sizes are the file format: 8 + 5 * 4 =
// 28 bytes with no padding. A changed member needs a new kMagic, or old files would be misread.
struct Header {
  char magic[8];
  uint32_t keyLength, width, height, format, flags;
};

// One read may return fewer bytes than asked for, so it loops until `size` is used up. End of file
// (0) fails just like an error, which is how a short file shows.
bool ReadFully(int fd, void* into, size_t size) {
  auto* p = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteFully(int fd, const void* from, size_t size) {
  const auto* p = static_cast<const char*>(from);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Nanoseconds since the epoch, the same scale as NowNs, so times taken from files and times taken
// from the clock sort together in TrimLocked.
int64_t ModifiedNs(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Sums pitch * h bytes, row padding included. Write and Read both insist on pitch == width * 4, so
// the sum depends on the pixels alone.
uint64_t PixelChecksum(const SDL_Surface* s) {
  return ContentHash::Of(s->pixels, static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h)).lo;
}

}  // namespace

RasterDiskCache::RasterDiskCache(std::string folder, uint64_t limitBytes)
    : folder_(std::move(folder)), limit_(limitBytes) {}

std::string RasterDiskCache::PathFor(std::string_view key) const {
  return folder_ + "/" + ContentHash::Of(key).Hex() + kSuffix;
}

bool RasterDiskCache::Has(std::string_view key) const {
  struct stat st {};
  return enabled() && ::stat(PathFor(key).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

RasterDiskCache::Stats RasterDiskCache::stats() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stats_;
}

// Takes the mutex itself, so it must be called without it. Before the index exists there is no
// entry to remove, and only the file and the counter change.
void RasterDiskCache::Forget(const std::string& file) {
  ::unlink(file.c_str());
  std::lock_guard<std::mutex> lock(mutex_);
  ++stats_.rejected;
  const std::string name = fs::path(file).filename().string();
  if (auto it = entries_.find(name); it != entries_.end()) {
    total_ -= it->second.bytes;
    entries_.erase(it);
  }
}

sdl::Surface RasterDiskCache::Read(std::string_view key, bool* opaque, std::string* problem) {
  if (!enabled()) return nullptr;
  const std::string file = PathFor(key);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++stats_.misses;
    return nullptr;
  }
  struct stat st {};
  Header h{};
  std::string storedKey;
  uint64_t checksum = 0;
  sdl::Surface s;
  std::string why;
  if (::fstat(fd, &st) != 0 || !ReadFully(fd, &h, sizeof h)) {
    why = "too short";
  } else if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
    why = "not a raster file of this version";
  } else if (h.keyLength > kMaxKeyLength || h.width == 0 || h.height == 0 || h.width > kMaxSide ||
             h.height > kMaxSide || SDL_BYTESPERPIXEL(h.format) != 4) {
    why = "damaged (impossible header)";
  } else {
    storedKey.resize(h.keyLength);
    // The length must match exactly, so surplus bytes are refused too. A 100x50 raster with a
    // 60-byte key needs 28 + 60 + 8 + 20000 = 20096 bytes. Testing this first avoids allocating a
    // surface for a file that cannot fill it.
    const uint64_t expect = sizeof h + h.keyLength + sizeof checksum + uint64_t{h.width} * h.height * 4;
    if (static_cast<uint64_t>(st.st_size) != expect) why = "damaged (wrong length)";
    else if (!ReadFully(fd, storedKey.data(), storedKey.size()) || !ReadFully(fd, &checksum, sizeof checksum))
      why = "too short";
    else if (storedKey != key)
      why = "foreign (made for another picture or rasteriser)";
  }
  if (why.empty()) {
    s.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(h.width), static_cast<int>(h.height), 32, h.format));
    if (!s) why = std::string("unreadable (") + SDL_GetError() + ")";
  }
  if (why.empty()) {
    bool ok = true;
    const size_t row = size_t{h.width} * 4;
    for (int y = 0; y < s->h && ok; ++y) ok = ReadFully(fd, static_cast<char*>(s->pixels) + y * s->pitch, row);
    if (!ok) why = "too short";
    // Padding at row ends (none for 32-bit rows) would take part in the sum.
    else if (s->pitch != static_cast<int>(row) || PixelChecksum(s.get()) != checksum) why = "damaged (checksum)";
  }
  ::close(fd);
  // Every failed check ends up here after the descriptor is closed, with `why` as the only sign of
  // failure.
  if (!why.empty()) {
    Forget(file);
    if (problem) *problem = "Render: cached raster " + file + " is " + why + "; it is made again";
    return nullptr;
  }
  if (opaque) *opaque = (h.flags & kFlagOpaque) != 0;
  Touch(fs::path(file).filename().string(), file);
  std::lock_guard<std::mutex> lock(mutex_);
  ++stats_.hits;
  return s;
}

void RasterDiskCache::Touch(const std::string& name, const std::string& file) {
  // The modification time doubles as the last use, so the size limit drops
  // what has not been drawn for longest.
  ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
  std::lock_guard<std::mutex> lock(mutex_);
  // Without an index there is no entry yet; the file time set above then carries the last use into
  // the later scan.
  if (auto it = entries_.find(name); it != entries_.end()) it->second.usedNs = NowNs();
}

// Call with the mutex held. Scans the folder once and takes each file's modification time as its
// last use. After a failure, Write sets writeFailed_, so a half-filled index is not scanned into
// again.
bool RasterDiskCache::EnsureIndexLocked() {
  if (indexed_) return true;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return false;
  for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
    struct stat st {};
    if (::stat(e.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    entries_[e.path().filename().string()] = {static_cast<uint64_t>(st.st_size), ModifiedNs(st)};
    total_ += static_cast<uint64_t>(st.st_size);
  }
  indexed_ = !ec;
  return indexed_;
}

// Call with the mutex held. With a limit of 1000 bytes the target is 1000 - 100 = 900: a total of
// 1050 drops the oldest files until at most 900 remain. A new file that exceeds the target by
// itself is dropped as well.
void RasterDiskCache::TrimLocked() {
  if (total_ <= limit_) return;
  std::vector<std::pair<int64_t, std::string>> byAge;
  byAge.reserve(entries_.size());
  for (const auto& [name, e] : entries_) byAge.emplace_back(e.usedNs, name);
  std::sort(byAge.begin(), byAge.end());
  const uint64_t target = limit_ - limit_ / kTrimSlackDivisor;
  // byAge holds copies of the names, so erasing from entries_ does not disturb this loop.
  for (const auto& [when, name] : byAge) {
    if (total_ <= target) break;
    ::unlink((folder_ + "/" + name).c_str());
    total_ -= entries_[name].bytes;
    entries_.erase(name);
    ++stats_.dropped;
  }
}

void RasterDiskCache::Write(std::string_view key, SDL_Surface* s, bool opaque, std::string* problem) {
  if (!enabled() || !s || s->format->BytesPerPixel != 4 || s->pitch != s->w * 4) return;
  {
    // The lock ends with this block, so checksumming and writing the pixels do not hold up other
    // threads.
    std::lock_guard<std::mutex> lock(mutex_);
    if (writeFailed_) return;
    if (!EnsureIndexLocked()) {
      writeFailed_ = true;
      if (problem) *problem = "Render: cannot use the raster cache folder " + folder_ + "; pictures are rasterised at every start";
      return;
    }
  }
  const std::string file = PathFor(key);
  // A unique temporary name per write: workers may store the same key at once.
  static std::atomic<uint64_t> serial{0};
  // The temporary file sits beside its target, so the rename stays within one file system and
  // replaces the old file in one step. The process id keeps two running processes apart, the
  // serial two threads.
  const std::string temp = file + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.keyLength = static_cast<uint32_t>(key.size());
  h.width = static_cast<uint32_t>(s->w);
  h.height = static_cast<uint32_t>(s->h);
  h.format = s->format->format;
  h.flags = opaque ? kFlagOpaque : 0;
  const uint64_t checksum = PixelChecksum(s);
  const size_t pixels = static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteFully(fd, &h, sizeof h) && WriteFully(fd, key.data(), key.size()) &&
            WriteFully(fd, &checksum, sizeof checksum) && WriteFully(fd, s->pixels, pixels);
  // close runs even after a failed write, and its own result counts, since a write error may be
  // reported only there.
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    // The text is taken before unlink, which can overwrite errno.
    const std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    std::lock_guard<std::mutex> lock(mutex_);
    // Several threads may fail at once; only the first to get here reports it. From then on Write
    // returns early, while Read goes on serving the files already there.
    if (!writeFailed_ && problem) *problem = "Render: cannot write the raster cache file " + file + ": " + why;
    writeFailed_ = true;
    return;
  }
  struct stat st {};
  ::stat(file.c_str(), &st);
  std::lock_guard<std::mutex> lock(mutex_);
  const std::string name = fs::path(file).filename().string();
  Entry& e = entries_[name];
  // A new entry starts at 0 bytes; a replaced one gives back its old size first. Going from 500 to
  // 700 bytes thus adds 200 to the total, not 700.
  total_ -= e.bytes;
  // The fine clock, not the file's time: file times may be kept to a tick,
  // too coarse to order what one run writes and reads.
  e = {static_cast<uint64_t>(st.st_size), NowNs()};
  total_ += e.bytes;
  ++stats_.written;
  TrimLocked();
}

}  // namespace eng
