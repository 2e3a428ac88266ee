/*
 * Records a run as hero samples and final object places, then hashes and writes them. AfterFrame
 * collects samples during the run, and Finish must come last, because it sets the frame count and
 * takes the object list that Hash and TraceJson read. Positions pass through TraceUnits first, so
 * only integers are stored and hashed.
 */
#include "app/run_trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/run_report.h"
#include "app/sandbox/sandbox_hero.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/player/player.h"

namespace app {
namespace {

struct Fnv1a {
  uint64_t value = 1469598103934665603ull;
  void Byte(uint8_t b) {
    value ^= b;
    value *= 1099511628211ull;
  }
  void Int(int64_t v) {
    const auto bits = static_cast<uint64_t>(v);
    // Feeds the low byte first by shifting, so the machine's byte order doesn't matter: 0x0102
    // goes in as 02, 01 and six zeros.
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void Text(const std::string& s) {
    // The length goes first, so that "ab" then "c" and "a" then "bc" feed different bytes.
    Int(static_cast<int64_t>(s.size()));
    for (char c : s) Byte(static_cast<uint8_t>(c));
  }
};

std::string PathOf(const eng::GameObject& o) {
  std::string path = o.name();
  // Puts each parent in front: "C" becomes "B/C", then "A/B/C".
  for (const eng::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

/// The level's hero, else the sandbox's; nullptr when the scene has neither.
const eng::GameObject* FindHero(eng::Engine& engine, int& state) {
  const eng::GameObject* hero = nullptr;
  engine.activeScene().ForEach([&](eng::GameObject& o) {
    // The first match in the scene's order wins; later objects are passed over.
    if (hero) return;
    if (const Player* p = o.GetBehaviour<Player>()) {
      hero = &o;
      state = static_cast<int>(p->state);
    } else if (o.GetBehaviour<SandboxHero>()) {
      hero = &o;
      state = 0;
    }
  });
  return hero;
}

}  // namespace

int64_t TraceUnits(float worldUnits) {
  // Widened to double before scaling, so 0.1f gives 100 after rounding.
  const double scaled = std::round(static_cast<double>(worldUnits) * 1000.0);
  // Far outside any level (a fall that never stops): pinned, so the
  // conversion stays defined.
  constexpr double kLimit = 1e15;
  // Written as a negation so that NaN, which fails every comparison, is pinned here too and never
  // reaches the cast.
  if (!(scaled > -kLimit)) return static_cast<int64_t>(-kLimit);
  if (!(scaled < kLimit)) return static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(scaled);
}

void RunTrace::AfterFrame(eng::Engine& engine, uint64_t frame) {
  // Frames count from 1, so samples fall on 5, 10, 15 and so on.
  if (frame % kHeroEvery == 0) SampleHero(engine, frame);
}

void RunTrace::SampleHero(eng::Engine& engine, uint64_t frame) {
  int state = 0;
  const eng::GameObject* hero = FindHero(engine, state);
  // A scene without a hero adds no sample, so the list may have gaps or be empty.
  if (!hero) return;
  const eng::Vec3 p = hero->position();
  hero_.push_back({frame, TraceUnits(p.x), TraceUnits(p.y), state});
}

void RunTrace::Finish(eng::Engine& engine, uint64_t frames) {
  frames_ = frames;
  // Avoids a double sample when the run ends on a sampled frame: 12 frames give 5, 10 and 12,
  // while 10 frames give 5 and 10.
  if (hero_.empty() || hero_.back().frame != frames) SampleHero(engine, frames);
  // A second call replaces the ends instead of adding to them.
  objects_.clear();
  for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    scene->ForEach([&](eng::GameObject& o) {
      const eng::Vec3 p = o.position();
      objects_.push_back({PathOf(o), TraceUnits(p.x), TraceUnits(p.y), o.activeInHierarchy()});
    });
}

// The order of the fields and of both lists is part of the result; changing it changes the hash of
// every stored trace.
uint64_t RunTrace::Hash() const {
  Fnv1a h;
  h.Int(static_cast<int64_t>(frames_));
  for (const HeroSample& s : hero_) {
    h.Int(static_cast<int64_t>(s.frame));
    h.Int(s.x);
    h.Int(s.y);
    h.Int(s.state);
  }
  for (const ObjectEnd& o : objects_) {
    h.Text(o.path);
    h.Int(o.x);
    h.Int(o.y);
    h.Byte(o.active ? 1 : 0);
  }
  return h.value;
}

std::string HashText(uint64_t hash) {
  // Sixteen digits and the terminating zero; the padding keeps leading zeros.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string TraceJson(const RunTrace& trace, const RunReport& report) {
  nlohmann::ordered_json summary = nlohmann::ordered_json::parse(ReportJson(report));
  // erase already returns the next element, so the iterator is advanced only when a key is kept.
  for (auto it = summary.begin(); it != summary.end();) it = IsMachineFigure(it.key()) ? summary.erase(it) : std::next(it);
  std::string out = "{\n  \"report\": " + summary.dump() + ",\n";
  out += "  \"hash\": \"" + HashText(trace.Hash()) + "\",\n";
  out += "  \"heroEvery\": " + std::to_string(RunTrace::kHeroEvery) + ",\n";
  out += "  \"hero\": [";
  // The separator goes before each entry and gains its comma after the first, so there is no
  // trailing comma and an empty list stays valid JSON.
  const char* sep = "\n    ";
  for (const HeroSample& s : trace.hero()) {
    out += sep + nlohmann::json::array({s.frame, s.x, s.y, s.state}).dump();
    sep = ",\n    ";
  }
  out += "\n  ],\n  \"objects\": [";
  sep = "\n    ";
  for (const ObjectEnd& o : trace.objects()) {
    out += sep + nlohmann::json::array({o.path, o.x, o.y, o.active}).dump();
    sep = ",\n    ";
  }
  out += "\n  ]\n}\n";
  return out;
}

bool WriteTrace(const std::string& path, const RunTrace& trace, const RunReport& report, std::string* error) {
  const std::string text = TraceJson(trace, report);
  if (path == "-") {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << text;
  if (!out) {
    // The caller may pass a null `error` when only the result matters.
    if (error) *error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace app
