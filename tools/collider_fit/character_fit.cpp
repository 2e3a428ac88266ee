// Reading a character's animator template and fitting its four boxes.
#include "tools/collider_fit/character_fit.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace collider_fit {
namespace {

using nlohmann::json;

// State names as the animator templates spell them; FormFrames compares them exactly.
const std::vector<std::string> kStanding = {"Idle", "Run"};
const std::vector<std::string> kSwimming = {"Swim"};

// The small nudge keeps a value that float error left just under a thousandth: 699.9999 still
// gives 0.7, while 699.99 gives 0.699.
float RoundDown(float v) { return std::floor(v * 1000.f + 1e-3f) / 1000.f; }
float RoundNear(float v) { return std::round(v * 1000.f) / 1000.f; }

// Fits one box to all frames of the given states together, not one per frame. A frame that cannot
// be loaded fails the whole form.
bool FitForm(const std::string& dataDir, int id, const std::string& form, const std::vector<std::string>& states,
             Ground ground, Box& out, std::string* error) {
  std::vector<std::string> frames;
  eng::Vec2 size;
  if (!FormFrames(dataDir, id, form, states, frames, size, error)) return false;
  std::vector<Mask> masks(frames.size());
  for (size_t i = 0; i < frames.size(); ++i)
    if (!LoadMask(dataDir + "/" + frames[i], size, masks[i], error)) return false;
  out = FitBody(masks, ground);
  out.size = {RoundDown(out.size.x), RoundDown(out.size.y)};
  out.offset = {RoundNear(out.offset.x), RoundNear(out.offset.y)};
  // Tested after rounding, so a side such as 0.0004, which rounds down to 0, also counts as no
  // body.
  if (out.size.x <= 0 || out.size.y <= 0) {
    if (error) *error = form + " pictures show no body";
    return false;
  }
  return true;
}

}  // namespace

std::string CharacterTemplate(int id) { return "Prefabs/Player/Player" + std::to_string(id); }
std::string AnimatorTemplate(int id) { return "Prefabs/Player/anim/Player" + std::to_string(id); }

bool FormFrames(const std::string& dataDir, int id, const std::string& form, const std::vector<std::string>& states,
                std::vector<std::string>& frames, eng::Vec2& size, std::string* error) {
  const std::string path = dataDir + "/" + AnimatorTemplate(id) + ".json";
  std::ifstream in(path);
  // Parsing without exceptions gives a discarded value for a missing or malformed file. That is
  // not an object, so it ends in the "has no form" error below. As doc is const, [] on an absent
  // key would be undefined, hence the contains checks.
  const json doc = json::parse(in, nullptr, false);
  const json* child = nullptr;
  if (doc.is_object() && doc.contains("children") && doc["children"].is_array())
    for (const json& c : doc["children"])
      if (c.is_object() && c.value("name", "") == form) child = &c;
  if (!child || !child->contains("components") || !(*child)["components"].is_array()) {
    if (error) *error = path + " has no " + form + " form";
    return false;
  }
  frames.clear();
  // The drawn size stays 1 by 1 unless a SpriteRenderer gives a two-number size.
  size = {1, 1};
  for (const json& comp : (*child)["components"]) {
    if (!comp.is_object()) continue;
    const std::string type = comp.value("type", "");
    if (type == "SpriteRenderer" && comp.contains("size") && comp["size"].is_array() && comp["size"].size() == 2)
      size = {comp["size"][0].get<float>(), comp["size"][1].get<float>()};
    if (type != "SpriteAnimator" || !comp.contains("states") || !comp["states"].is_array()) continue;
    for (const json& s : comp["states"]) {
      if (!s.is_object()) continue;
      const std::string name = s.value("name", "");
      bool wanted = false;
      // Frames are gathered in the template's order, not that of states, and a picture used twice
      // is listed twice.
      for (const std::string& w : states) wanted |= w == name;
      if (!wanted || !s.contains("frames") || !s["frames"].is_array()) continue;
      for (const json& f : s["frames"])
        if (f.is_string()) frames.push_back(f.get<std::string>());
    }
  }
  if (frames.empty()) {
    if (error) *error = path + ": the " + form + " form has no frames for the poses asked for";
    return false;
  }
  return true;
}

bool FitCharacter(const std::string& dataDir, int id, CharacterBoxes& out, std::string* error) {
  // Stops at the first form that fails, leaving its message in error and the later boxes of out
  // unfitted, so out is complete only when this returns true.
  return FitForm(dataDir, id, "Small", kStanding, Ground::Feet, out.small, error) &&
         FitForm(dataDir, id, "Big", kStanding, Ground::Feet, out.big, error) &&
         FitForm(dataDir, id, "Small", kSwimming, Ground::Body, out.smallSwim, error) &&
         FitForm(dataDir, id, "Big", kSwimming, Ground::Body, out.bigSwim, error);
}

}  // namespace collider_fit
