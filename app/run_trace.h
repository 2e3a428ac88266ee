// A fingerprint of one run that any change of feel or of a level alters: the
// hero's position and state every few frames and at the end, and where every
// object ended, with one hash over all of it. Golden replays commit one per
// recorded run and compare it with a fresh run's (--trace FILE writes it).
//
// Positions go in as whole thousandths of a unit, so the numbers and the hash
// are written and compared as integers, the same from every build we make
// (optimised or not, with sanitizers or without); a thousandth is far below
// anything a player could tell apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng { class Engine; }

namespace app {

struct RunReport;

/// World units to the whole thousandths the trace keeps.
int64_t TraceUnits(float worldUnits);

struct HeroSample {
  uint64_t frame = 0;
  int64_t x = 0, y = 0;  ///< thousandths of a unit
  int state = 0;         ///< the hero's state as its number (0 for a hero without states)
  bool operator==(const HeroSample&) const = default;
};

struct ObjectEnd {
  std::string path;      ///< names from the scene's root down, "/" between
  int64_t x = 0, y = 0;  ///< world position, thousandths of a unit
  bool active = false;   ///< active in the hierarchy
  bool operator==(const ObjectEnd&) const = default;
};

class RunTrace {
 public:
  /// Frames between two hero samples (12 a second at 60 frames a second).
  static constexpr uint64_t kHeroEvery = 5;

  /// After each frame the run steps; `frame` counts from 1.
  void AfterFrame(eng::Engine& engine, uint64_t frame);
  /// After the last frame: the hero's last place and every object's end, in
  /// the active scene and then the persistent one.
  void Finish(eng::Engine& engine, uint64_t frames);

  uint64_t frames() const { return frames_; }
  const std::vector<HeroSample>& hero() const { return hero_; }
  const std::vector<ObjectEnd>& objects() const { return objects_; }
  /// FNV-1a over the frame count, the hero samples and the object ends.
  uint64_t Hash() const;

 private:
  void SampleHero(eng::Engine& engine, uint64_t frame);

  uint64_t frames_ = 0;
  std::vector<HeroSample> hero_;
  std::vector<ObjectEnd> objects_;
};

/// The hash as the trace file writes it: 16 lower-case hex digits.
std::string HashText(uint64_t hash);
/// The trace file: the report without its wall-clock figure, the hash, and
/// the samples and ends one a line, so that a diff of two reads well.
std::string TraceJson(const RunTrace& trace, const RunReport& report);
/// Writes TraceJson to `path` ("-": standard output). False with a reason on failure.
bool WriteTrace(const std::string& path, const RunTrace& trace, const RunReport& report, std::string* error);

}  // namespace app
