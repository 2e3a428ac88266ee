/*
 * Compares a recorded run trace with a fresh one and turns what differs into readable lines. The
 * comparison goes from outcome to detail: report fields, the hero's samples, the objects at the
 * end, and last the hash. The steps append to one shared vector, so the order of the calls is the
 * order of the lines, and the hash step looks at whether that vector is still empty to word its
 * own line. A section absent from a trace reads as JSON null, so it is compared instead of
 * throwing.
 */
#include "tests/support/trace_diff.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

namespace test_support {
namespace {

using nlohmann::json;

/// The most differing objects named one by one; the rest are counted.
constexpr size_t kObjectsNamed = 3;

// Checks contains() first because operator[] on a const json needs the key to exist. The result
// refers into `j` or to the static null, so `j` must outlive it. An absent key and an explicit
// null look the same to callers.
const json& Field(const json& j, const char* key) {
  static const json kNone;
  return j.is_object() && j.contains(key) ? j[key] : kNone;
}

/// Thousandths of a unit as units.
std::string Units(const json& thousandths) {
  // A null or text coordinate is printed as it stands; get<double> would throw on it.
  if (!thousandths.is_number()) return thousandths.dump();
  char text[32];
  // 12345 prints as "12.345", and -250 as "-0.250".
  std::snprintf(text, sizeof text, "%.3f", thousandths.get<double>() / 1000.0);
  return text;
}

std::string Point(const json& x, const json& y) { return "(" + Units(x) + ", " + Units(y) + ")"; }

void CompareReport(const json& recorded, const json& now, std::vector<std::string>& out) {
  const json& was = Field(recorded, "report");
  const json& is = Field(now, "report");
  // Without two objects there are no fields to pair, so the whole values go on one line. Two
  // absent reports are both null and give no line.
  if (!was.is_object() || !is.is_object()) {
    if (was != is) out.push_back("report: recorded " + was.dump() + ", now " + is.dump());
    return;
  }
  // The outcome first, then the other fields by name.
  std::vector<std::string> keys = {"level", "result", "frames"};
  // The search keeps the three leading keys from being listed twice.
  for (const auto& [key, value] : was.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  for (const std::string& key : keys) {
    // The leading keys are listed unchecked, so the recording may lack one. If the new report has
    // it, the last loop names it.
    if (!was.contains(key)) continue;
    const json& value = was[key];
    // A field gone from the new report reads as null and prints "now null". The conditional yields
    // a temporary, which the const reference keeps alive for this pass.
    const json& current = is.contains(key) ? is[key] : json();
    if (current != value) out.push_back(key + ": recorded " + value.dump() + ", now " + current.dump());
  }
  for (const auto& [key, value] : is.items())
    if (!was.contains(key)) out.push_back(key + ": not recorded, now " + value.dump());
}

/// A hero sample as [frame, x, y, state]; false for anything else.
bool IsSample(const json& s) { return s.is_array() && s.size() == 4 && s[0].is_number_integer(); }

// Needs a value that passed IsSample. [120, 1500, -250, 2] gives "(1.500, -0.250) in state 2".
std::string DescribeSample(const json& s) { return Point(s[1], s[2]) + " in state " + s[3].dump(); }

// Pairs samples by frame number, not by position in the list, and returns at the first recorded
// sample that is missing or different. The check for a longer path at the end is therefore reached
// just when every valid recorded sample was matched.
void CompareHero(const json& recorded, const json& now, std::vector<std::string>& out) {
  if (Field(recorded, "heroEvery") != Field(now, "heroEvery"))
    out.push_back("heroEvery: recorded " + Field(recorded, "heroEvery").dump() + ", now " +
                  Field(now, "heroEvery").dump() + " (the samples cannot be compared)");
  // Points into `now`, which outlives the map. If a frame occurs twice, the later sample wins.
  std::map<int64_t, const json*> current;
  for (const json& s : Field(now, "hero"))
    if (IsSample(s)) current[s[0].get<int64_t>()] = &s;
  for (const json& s : Field(recorded, "hero")) {
    if (!IsSample(s)) continue;
    const int64_t frame = s[0].get<int64_t>();
    auto it = current.find(frame);
    if (it == current.end()) {
      out.push_back("the hero's path: recorded at frame " + std::to_string(frame) + " " + DescribeSample(s) +
                    ", now not sampled there (the run ends sooner, or he is not there yet)");
      return;
    }
    const json& c = *it->second;
    // Whole samples are compared, so a changed state counts even where the position agrees.
    if (c == s) continue;
    std::string line = "the hero left his recorded path first at frame " + std::to_string(frame) + ": now " +
                       DescribeSample(c) + ", recorded " + DescribeSample(s);
    if (c[1].is_number() && c[2].is_number() && s[1].is_number() && s[2].is_number()) {
      // Now minus recorded: 2500 against 2000 gives +0.500.
      const double dx = (c[1].get<double>() - s[1].get<double>()) / 1000.0;
      const double dy = (c[2].get<double>() - s[2].get<double>()) / 1000.0;
      char off[96];
      std::snprintf(off, sizeof off, " (off by %+.3f, %+.3f units)", dx, dy);
      line += off;
    }
    out.push_back(line);
    return;
  }
  const json& was = Field(recorded, "hero");
  const json& is = Field(now, "hero");
  // An empty recording prints frame 0, because back() must not be called on an empty array.
  if (is.is_array() && was.is_array() && is.size() > was.size() && IsSample(is.back()))
    out.push_back("the hero's path: recorded to frame " + (was.empty() ? std::string("0") : was.back()[0].dump()) +
                  ", now on to frame " + is.back()[0].dump());
}

// Takes four elements, with x and y at 1 and 2. Anything but JSON true at 3 reads as inactive.
std::string DescribeEnd(const json& o) {
  return Point(o[1], o[2]) + (o[3] == true ? " active" : " inactive");
}

void CompareObjects(const json& recorded, const json& now, std::vector<std::string>& out) {
  const json& was = Field(recorded, "objects");
  const json& is = Field(now, "objects");
  if (!was.is_array() || !is.is_array()) {
    if (was != is) out.push_back("objects: recorded " + was.dump() + ", now " + is.dump());
    return;
  }
  if (was.size() != is.size())
    out.push_back(std::to_string(is.size()) + " objects at the end, recorded " + std::to_string(was.size()));
  size_t named = 0, more = 0;
  // Stops at the shorter list; the surplus is covered by the count line above.
  for (size_t i = 0; i < std::min(was.size(), is.size()); ++i) {
    const json& w = was[i];
    const json& c = is[i];
    if (w == c) continue;
    const bool comparable = w.is_array() && c.is_array() && w.size() == 4 && c.size() == 4;
    // Pairs go by index, so one missing object shifts the rest: recorded A, B, C against now A, C
    // pairs B with C at #1, and the comparison ends there.
    if (!comparable || w[0] != c[0]) {
      // From here on the lists pair different objects: name the first pair only.
      out.push_back("the objects differ from #" + std::to_string(i) + " on: now " + (c.is_array() ? c[0].dump() : c.dump()) +
                    ", recorded " + (w.is_array() ? w[0].dump() : w.dump()));
      return;
    }
    // With five moved objects, three get a line and the last line counts 2 more.
    if (named < kObjectsNamed) {
      out.push_back(w[0].get<std::string>() + " ended at " + DescribeEnd(c) + ", recorded " + DescribeEnd(w));
      ++named;
    } else {
      ++more;
    }
  }
  if (more > 0) out.push_back("and " + std::to_string(more) + " more objects ended elsewhere");
}

}  // namespace

std::vector<std::string> TraceDifferences(const json& recorded, const json& now) {
  std::vector<std::string> out;
  CompareReport(recorded, now, out);
  CompareHero(recorded, now, out);
  CompareObjects(recorded, now, out);
  const json& was = Field(recorded, "hash");
  const json& is = Field(now, "hash");
  if (was != is) {
    std::string line = "hash: recorded " + was.dump() + ", now " + is.dump();
    // An empty `out` here means that none of the comparisons above found a difference.
    if (out.empty()) line += ", though every figure agrees (the recorded trace was edited, or the hash changed)";
    out.push_back(line);
  }
  return out;
}

}  // namespace test_support
