/*
 * Reads a world's tile set from JSON, checks it and shares the result. LoadTileSet looks in the
 * cache first, then opens the file, parses the text and hands the document to Parse, which builds
 * the TileSet or throws at the first problem. Failures leave as std::runtime_error starting with
 * the file name, and only a complete set enters the cache, keyed by data folder and path together.
 */
#include "level/tile_set.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/data_path.h"
#include "engine/core/fields.h"

namespace {
// Codes at or above this are rejected: no generator set reaches them.
constexpr int kMaxTileCode = 4096;
// World units per cell; the shipped sets use 1.
constexpr double kMaxTileSize = 100;

// The function-local static is built on first use and shared by LoadTileSet and ForgetTileSets.
std::map<std::string, std::shared_ptr<const TileSet>>& Cache() {
  static std::map<std::string, std::shared_ptr<const TileSet>> cache;
  return cache;
}

TileSet Parse(const nlohmann::json& doc, const std::string& file) {
  // Throws, so the code after a failed check can rely on that check having passed.
  auto fail = [&](const std::string& what) { throw std::runtime_error(file + ": " + what); };
  if (!doc.is_object()) fail("expected a JSON object");
  TileSet set;
  set.world = doc.value("world", "");
  if (doc.contains("tileSize")) {
    // Read wide and checked before narrowing: a float cannot hold every double.
    const double size = doc["tileSize"].is_number() ? doc["tileSize"].get<double>() : 0;
    // A value that is not a number was turned into 0 above and fails here too; 100 passes and
    // 100.5 does not.
    if (!(size > 0 && size <= kMaxTileSize))
      fail("tileSize must be a number above 0 and at most " + std::to_string(static_cast<int>(kMaxTileSize)));
    set.tileSize = static_cast<float>(size);
  }
  // Unlike the other entries this one is required, though an empty object passes and gives a set
  // that knows no codes.
  if (!doc.contains("tiles") || !doc["tiles"].is_object()) fail("expected an object \"tiles\"");
  for (auto& [key, tile] : doc["tiles"].items()) {
    int code = -1;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), code);
    // The whole key must be the number: "12a" stops at the letter and "-1" is below the range, so
    // both are rejected, while "007" reads as 7.
    if (ec != std::errc() || end != key.data() + key.size() || code < 0 || code >= kMaxTileCode)
      fail("tile code \"" + key + "\" is not a code 0.." + std::to_string(kMaxTileCode - 1));
    if (!tile.is_object()) fail("tile " + key + " is not an object");
    TileDef def;
    def.known = true;
    def.picture = tile.value("picture", "");
    if (!def.picture.empty() && !eng::StaysInsideDataFolder(def.picture))
      fail("tile " + key + ": the picture \"" + def.picture + "\" is not a path inside the data folder");
    const std::string kind = tile.value("collider", "none");
    if (kind == "solid") def.collider = TileCollider::Solid;
    else if (kind == "oneway") def.collider = TileCollider::OneWay;
    else if (kind == "none") def.collider = TileCollider::None;
    else fail("tile " + key + ": collider must be solid, oneway or none, not \"" + kind + "\"");
    // Keys come in text order, "10" before "2", so the size is tested first: an unconditional
    // resize for 2 would cut off tile 10. Codes skipped in between stay unknown, and Find returns
    // nullptr for them.
    if (static_cast<size_t>(code) >= set.tiles.size()) set.tiles.resize(code + 1);
    set.tiles[code] = std::move(def);
  }
  if (doc.contains("background")) set.background = doc["background"].get<std::vector<std::string>>();
  for (const std::string& picture : set.background)
    if (!eng::StaysInsideDataFolder(picture))
      fail("the background picture \"" + picture + "\" is not a path inside the data folder");
  if (doc.contains("backgroundColor")) eng::from_json(doc["backgroundColor"], set.backgroundColor);
  return set;
}
}  // namespace

std::string TileSetPathFor(Constant::World world) {
  switch (world) {
    case Constant::World::GRASS: return "tilesets/grass.json";
    case Constant::World::DESERT: return "tilesets/desert.json";
    case Constant::World::SNOW: return "tilesets/snow.json";
    case Constant::World::FOREST: return "tilesets/forest.json";
    case Constant::World::CAVE: return "tilesets/cave.json";
    case Constant::World::WATER: return "tilesets/water.json";
  }
  // Reached only by a value outside the six worlds, which gets the grass set.
  return "tilesets/grass.json";
}

std::shared_ptr<const TileSet> LoadTileSet(const std::string& dataDir, const std::string& path) {
  auto& cache = Cache();
  const std::string file = dataDir + "/" + path;
  // May come before the path check because a set is cached only after its path has passed it.
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  if (!eng::StaysInsideDataFolder(path)) throw std::runtime_error(file + ": not a tile set path");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": cannot open the tile set");
  std::stringstream text;
  // An empty file leaves the text empty and ends as "not valid JSON" below.
  text << in.rdbuf();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": not valid JSON");
  }
  TileSet set;
  try {
    // Parse's own errors already name the file and pass through; the catch adds the name to the
    // library's errors, such as a picture that is not a string.
    set = Parse(doc, file);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
  auto shared = std::make_shared<const TileSet>(std::move(set));
  // A file that failed never gets here, so the next call reads it again.
  cache.emplace(file, shared);
  return shared;
}

// Sets already handed out stay alive through their shared pointers.
void ForgetTileSets() { Cache().clear(); }
