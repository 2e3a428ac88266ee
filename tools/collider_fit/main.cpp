// collider_fit: fits each character's colliders to its pictures and writes
// them into the character templates (data/Prefabs/Player/Player<id>.json).
// Run it after the cast's pictures change:
//   build/<dir>/tools/collider_fit/collider_fit data
// The normal boxes fit the standing poses ("Idle" and "Run") and stand on the
// feet; the swim boxes fit the "Swim" poses. The starting box is the small one.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/collider_fit/character_fit.h"

namespace {

using json = nlohmann::ordered_json;

// The boxes are in thousandths: written as such, not as the float's long tail.
double Thousandths(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }
json Pair(eng::Vec2 v) { return json::array({Thousandths(v.x), Thousandths(v.y)}); }

bool Rewrite(const std::string& dataDir, int id, const collider_fit::CharacterBoxes& boxes) {
  const std::string path = dataDir + "/" + collider_fit::CharacterTemplate(id) + ".json";
  json doc;
  {
    std::ifstream in(path);
    doc = json::parse(in, nullptr, false);
  }
  if (!doc.is_object() || !doc["components"].is_array()) {
    std::fprintf(stderr, "collider_fit: %s is not a character template\n", path.c_str());
    return false;
  }
  for (json& c : doc["components"]) {
    if (c.value("type", "") == "BoxCollider") {
      c["size"] = Pair(boxes.small.size);
      c["offset"] = Pair(boxes.small.offset);
    } else if (c.value("type", "") == "Player") {
      c["colider2DSizeSmall"] = Pair(boxes.small.size);
      c["collider2DPosSmall"] = Pair(boxes.small.offset);
      c["colider2DSizeBig"] = Pair(boxes.big.size);
      c["collider2DPosBig"] = Pair(boxes.big.offset);
      c["colider2DSizeSmallSwim"] = Pair(boxes.smallSwim.size);
      c["collider2DPosSmallSwim"] = Pair(boxes.smallSwim.offset);
      c["colider2DSizeBigSwim"] = Pair(boxes.bigSwim.size);
      c["collider2DPosBigSwim"] = Pair(boxes.bigSwim.offset);
    }
  }
  std::ofstream out(path);
  out << doc.dump(1) << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: collider_fit DATA_DIR\n");
    return 2;
  }
  const std::string dataDir = argv[1];
  int failures = 0;
  for (int id = 0; id < collider_fit::kCharacterCount; ++id) {
    collider_fit::CharacterBoxes boxes;
    std::string error;
    if (!collider_fit::FitCharacter(dataDir, id, boxes, &error)) {
      std::fprintf(stderr, "collider_fit: character %d: %s\n", id, error.c_str());
      ++failures;
      continue;
    }
    if (!Rewrite(dataDir, id, boxes)) {
      ++failures;
      continue;
    }
    std::printf("character %d: small %.3f x %.3f, big %.3f x %.3f\n", id, boxes.small.size.x, boxes.small.size.y,
                boxes.big.size.x, boxes.big.size.y);
  }
  return failures ? 1 : 0;
}
