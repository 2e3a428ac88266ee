/*
 * Reads process age, thread CPU time and peak memory from Linux clocks and /proc, and derives
 * frame figures from them. FrameDone measures a frame from the end of the previous call to its
 * own, so it has to run once per frame and on one thread, or the CPU differences mean nothing.
 */
#include "app/frame_timing.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace app {

double ProcessAgeMs() {
  // Field 22 of /proc/self/stat, after the command name in parentheses: the
  // start in clock ticks since boot, the clock CLOCK_BOOTTIME counts.
  static const double startMs = [] {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may itself hold spaces or parentheses, so the last ')' is the one that ends
    // it.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Starts at field 3, just past ") ", and leaves field 22 in the string: 12345 ticks at 100 a
    // second make 123450 ms.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? std::stod(field) * 1000.0 / static_cast<double>(ticks) : -1.0;
  }();
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
  return startMs < 0 ? 0 : nowMs - startMs;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double PeakResidentMb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void FrameTiming::FrameDone(bool showsLevel, bool levelAsked) {
  const double now = ProcessAgeMs(), cpu = ThreadCpuMs();
  ++frames_;
  if (frames_ == 1) {
    startMs_ = now;
  } else {
    longestMs_ = std::max(longestMs_, now - lastEndMs_);
    longestCpuMs_ = std::max(longestCpuMs_, cpu - lastCpuMs_);
  }
  if (showsLevel && levelMs_ == 0) levelMs_ = now;
  // The tap was read as its frame began: where the frame before ended.
  if (levelAsked && askedAtMs_ < 0 && frames_ > 1) {
    // Only the first request counts, as -1 means none yet. If the frame before ended at 1000 ms
    // and the level shows in a frame ending at 1100, the result is 100 ms.
    askedAtMs_ = lastEndMs_;
    askedAtCpuMs_ = lastCpuMs_;
  }
  if (showsLevel && askedAtMs_ >= 0 && tapToLevelMs_ == 0) {
    tapToLevelMs_ = now - askedAtMs_;
    tapToLevelCpuMs_ = cpu - askedAtCpuMs_;
  }
  // Updated last, because the differences above need the previous frame's values.
  lastEndMs_ = now;
  lastCpuMs_ = cpu;
}

}  // namespace app
