#include "game/challenge/challenge_level.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "content/asset_bundle_manager.h"
#include "engine/core/log.h"
#include "level/level_codes.h"

namespace challenge_level {
namespace {

using Grid = std::vector<std::vector<int>>;
using json = nlohmann::json;

// "info" must stay first: Holds and Erase look for the start and flag codes in layer 0.
constexpr std::array<const char*, 7> kLayers = {"info", "platform", "secret", "water", "backCol1", "backCol2", "backCol3"};
/// A layer text this short is an empty layer (the level record's rule).
constexpr size_t kShortestLayerText = 21;
constexpr int kMostTries = 49;

// Grids are indexed column first, then row. rows is the tallest column found in any layer, since
// layers may differ in height.
struct Piece {
  std::array<Grid, kLayers.size()> layers;
  int columns = 0;
  int rows = 0;
};

// Returns a pointer into templateJson, so the document must outlive it, and Join's writes through
// it end up in the dumped document.
json* LevelRecord(json& templateJson) {
  if (!templateJson.is_object() || !templateJson.contains("components") || !templateJson["components"].is_array())
    return nullptr;
  for (json& c : templateJson["components"])
    if (c.is_object() && c.value("type", "") == "Level") return &c;
  return nullptr;
}

// A layer that is missing, not text or too short counts as empty and succeeds; false means longer
// text that is not an array of arrays. Cells that are not integers become 0.
bool ReadGrid(const json& record, const char* layer, Grid& out) {
  out.clear();
  const auto it = record.find(layer);
  if (it == record.end() || !it->is_string()) return true;
  const std::string& text = it->get_ref<const std::string&>();
  if (text.size() < kShortestLayerText) return true;
  // With exceptions turned off, bad text gives a discarded value, which fails the array test
  // below.
  const json parsed = json::parse(text, nullptr, false);
  if (!parsed.is_array()) return false;
  for (const json& column : parsed) {
    if (!column.is_array()) return false;
    std::vector<int>& cells = out.emplace_back();
    for (const json& cell : column) cells.push_back(cell.is_number_integer() ? cell.get<int>() : 0);
  }
  return true;
}

std::optional<Piece> ReadPiece(const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  const json* record = LevelRecord(doc);
  if (!record) return std::nullopt;
  Piece piece;
  for (size_t l = 0; l < kLayers.size(); ++l) {
    if (!ReadGrid(*record, kLayers[l], piece.layers[l])) return std::nullopt;
    piece.columns = std::max(piece.columns, static_cast<int>(piece.layers[l].size()));
    for (const auto& column : piece.layers[l]) piece.rows = std::max(piece.rows, static_cast<int>(column.size()));
  }
  return piece;
}

bool Holds(const Piece& piece, int code) {
  for (const auto& column : piece.layers[0])
    if (std::find(column.begin(), column.end(), code) != column.end()) return true;
  return false;
}

void Erase(Piece& piece, int code) {
  for (auto& column : piece.layers[0]) std::replace(column.begin(), column.end(), code, 0);
}

}  // namespace

std::optional<std::string> Join(const Source& source, int level, std::string& error) {
  json doc = json::parse(source.background, nullptr, false);
  json* record = LevelRecord(doc);
  if (!record) {
    error = "the background is not a level template";
    return std::nullopt;
  }
  std::optional<Piece> standIn = source.standIn ? ReadPiece(*source.standIn) : std::nullopt;
  std::vector<Piece> pieces;
  for (size_t i = 0; i < source.pieces.size(); ++i) {
    std::optional<Piece> piece = source.pieces[i] ? ReadPiece(*source.pieces[i]) : std::nullopt;
    if (!piece && source.pieces[i]) eng::LogError("GameScene: challenge piece " + std::to_string(i + 1) + " does not parse");
    if (!piece) piece = standIn;
    if (piece) pieces.push_back(std::move(*piece));
  }
  if (!pieces.empty() && standIn) {
    if (!Holds(pieces.front(), levelcodes::START)) pieces.insert(pieces.begin(), *standIn);
    if (!Holds(pieces.back(), levelcodes::FLAG)) pieces.push_back(*standIn);
  }
  if (pieces.size() < 2) {
    error = "fewer than two path pieces";
    return std::nullopt;
  }
  // First, middle and last: one start and one flag for the whole level.
  for (size_t i = 1; i < pieces.size(); ++i) Erase(pieces[i], levelcodes::START);
  for (size_t i = 0; i + 1 < pieces.size(); ++i) Erase(pieces[i], levelcodes::FLAG);

  int rows = 0;
  // One height for all pieces and layers; shorter columns are filled up with 0 at their end.
  for (const Piece& p : pieces) rows = std::max(rows, p.rows);
  for (size_t l = 0; l < kLayers.size(); ++l) {
    bool any = false;
    for (const Piece& p : pieces) any = any || !p.layers[l].empty();
    if (!any) continue;  // the background's placeholder stays: an empty layer
    Grid joined;
    // Pieces 60 and 120 columns wide give 200 columns: the first is followed by 40 empty ones, the
    // second loses its last 20.
    for (size_t k = 0; k < pieces.size(); ++k) {
      const Grid& grid = pieces[k].layers[l];
      // A wider piece is cut at the next piece's start; a narrower one leaves empty columns.
      for (int c = 0; c < kPieceColumns; ++c) {
        std::vector<int> column(static_cast<size_t>(rows), 0);
        if (c < static_cast<int>(grid.size()))
          std::copy_n(grid[c].begin(), std::min(grid[c].size(), column.size()), column.begin());
        joined.push_back(std::move(column));
      }
    }
    (*record)[kLayers[l]] = json(joined).dump();
  }
  (*record)["level"] = level;
  doc["name"] = "Challenge" + std::to_string(level);
  return doc.dump();
}

Source FromBundle(const std::string& bundle, int levelType, const std::vector<int>& paths) {
  Source source;
  source.background = AssetBundleManager::GetAsset(bundle, "ObLevel" + std::to_string(levelType)).value_or("");
  source.standIn = AssetBundleManager::GetAsset(bundle, "Path1");
  for (int id : paths) source.pieces.push_back(AssetBundleManager::GetAsset(bundle, "Path" + std::to_string(id)));
  return source;
}

// Takes eligible by value because it is used up as stars are given out. With five eligible
// enemies, stars {6, 2} give {2, 3}: 6 % 4 is 2, then 2 is taken and the search steps on. A star
// that finds nobody is dropped, so the result can be shorter than stars.
std::vector<size_t> StarCarriers(const std::vector<int>& stars, std::vector<bool> eligible) {
  std::vector<size_t> carriers;
  const size_t count = eligible.size();
  if (count == 0) return carriers;
  const size_t wrap = count > 1 ? count - 1 : 1;
  for (int star : stars) {
    size_t at = static_cast<size_t>(std::max(star, 0)) % wrap;
    // Steps wrap by the full count, unlike the starting index, so the last of several enemies can
    // be reached only by moving on.
    for (int tries = 0; tries < kMostTries; ++tries, at = (at + 1) % count) {
      if (!eligible[at]) continue;
      eligible[at] = false;
      carriers.push_back(at);
      break;
    }
  }
  return carriers;
}

}  // namespace challenge_level
