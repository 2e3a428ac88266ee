// How a challenge level is joined from its pieces, and which enemies carry
// its stars.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/challenge/challenge_level.h"
#include "level/level_codes.h"

namespace {

using nlohmann::json;

/// A piece `columns` wide whose objects layer holds `objects` at (column, row).
std::string Piece(int columns, std::vector<std::pair<int, int>> objects) {
  // Each pair is read as (code, column), and every object goes on row 1, right above the ground
  // code 3 that fills row 0 of each column. The outer index is the column and the inner one the
  // row, 15 rows high. A column at or past `columns` would write outside the grid.
  std::vector<std::vector<int>> info(static_cast<size_t>(columns), std::vector<int>(15, 0));
  std::vector<std::vector<int>> ground(static_cast<size_t>(columns), std::vector<int>(15, 0));
  for (auto& column : ground) column[0] = 3;
  for (auto [code, column] : objects) info[static_cast<size_t>(column)][1] = code;
  // Both layers go in as JSON text inside the JSON record, which is why Layer() has to parse
  // twice.
  return json{{"name", "Piece"},
              {"components", {{{"type", "Level"}, {"info", json(info).dump()}, {"platform", json(ground).dump()}}}}}
      .dump();
}

// The `info` text here is no grid, so a test that reads a grid back from the joined level knows it
// came from the pieces. World 2 is the value to look for when checking that the rest of the record
// is kept.
const std::string kBackground =
    json{{"name", "ObLevel1"}, {"components", {{{"type", "Level"}, {"world", 2}, {"info", "InfoData"}}}}}.dump();

json RecordOf(const std::string& text) { return json::parse(text)["components"][0]; }
std::vector<std::vector<int>> Layer(const json& record, const char* name) {
  return json::parse(record[name].get<std::string>()).get<std::vector<std::vector<int>>>();
}
// Columns come out in ascending order, once for each matching cell, so a start or flag that was
// left in twice shows up as an extra entry and fails the comparison.
std::vector<int> ColumnsHolding(const std::vector<std::vector<int>>& grid, int code) {
  std::vector<int> at;
  for (size_t c = 0; c < grid.size(); ++c)
    for (int cell : grid[c])
      if (cell == code) at.push_back(static_cast<int>(c));
  return at;
}

TEST(ChallengeLevel, PiecesLieAHundredColumnsApartWithOneStartAndOneFlag) {
  const int S = levelcodes::START, F = levelcodes::FLAG, E = levelcodes::ENEMY_NAM;
  challenge_level::Source source;
  source.background = kBackground;
  source.standIn = Piece(100, {{S, 2}, {F, 90}});
  source.pieces = {Piece(100, {{S, 1}, {E, 50}, {F, 95}}), std::nullopt, Piece(60, {{S, 3}, {E, 10}})};
  std::string error;
  const std::optional<std::string> joined = challenge_level::Join(source, 7, error);
  ASSERT_TRUE(joined) << error;
  const json record = RecordOf(*joined);
  EXPECT_EQ(record["world"], 2) << "the background's record stays";
  EXPECT_EQ(record["level"], 7);
  const auto info = Layer(record, "info");
  // The missing second piece is the stand-in; the last has no flag, so the stand-in closes the level.
  ASSERT_EQ(info.size(), 400u);
  EXPECT_EQ(ColumnsHolding(info, S), std::vector<int>{1});
  EXPECT_EQ(ColumnsHolding(info, F), std::vector<int>{390});
  EXPECT_EQ(ColumnsHolding(info, E), (std::vector<int>{50, 210}));
  const auto ground = Layer(record, "platform");
  // The third piece begins at 200 and is 60 wide, so 259 is its last column and 260 to 299 stay
  // empty up to the next slot.
  EXPECT_EQ(ground[259][0], 3) << "the narrow piece's own columns";
  EXPECT_EQ(ground[260][0], 0) << "and the gap after it";
  EXPECT_FALSE(record.contains("water")) << "no piece has water: the layer stays empty";
}

TEST(ChallengeLevel, APieceWithoutAStartGetsTheStandInBeforeIt) {
  challenge_level::Source source;
  source.background = kBackground;
  source.standIn = Piece(100, {{levelcodes::START, 2}, {levelcodes::FLAG, 90}});
  source.pieces = {Piece(100, {{levelcodes::FLAG, 80}})};
  std::string error;
  const std::optional<std::string> joined = challenge_level::Join(source, 1, error);
  ASSERT_TRUE(joined) << error;
  const auto info = Layer(RecordOf(*joined), "info");
  ASSERT_EQ(info.size(), 200u);
  EXPECT_EQ(ColumnsHolding(info, levelcodes::START), std::vector<int>{2});
  EXPECT_EQ(ColumnsHolding(info, levelcodes::FLAG), std::vector<int>{180});
}

// Each case has one reason to fail: the single piece has both its start and its flag, and the bad
// background comes with two pieces, so the count is not to blame there.
TEST(ChallengeLevel, TooFewPiecesOrABadBackgroundBuildNothing) {
  struct Case {
    const char* what;
    challenge_level::Source source;
  } cases[] = {
      {"one piece, no stand-in", {kBackground, {Piece(100, {{levelcodes::START, 1}, {levelcodes::FLAG, 9}})}, {}}},
      {"no pieces at all", {kBackground, {std::nullopt, std::nullopt}, {}}},
      {"a background that is not a level", {"{\"name\": 3}", {Piece(10, {}), Piece(10, {})}, {}}},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(challenge_level::Join(c.source, 1, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// With five enemies the index wraps by 4, so 6 becomes 2. In the second case index 1 refuses, so
// the first star goes to 2, and the next finds 1 refusing and 2 taken and goes to 3. Stars beyond
// the number of enemies are dropped. A single enemy would make the wrap divide by zero, so that
// case needs its own answer, 0.
TEST(ChallengeLevel, StarsGoToTheIndexedEnemyOrTheNextOneThatMayCarryOne) {
  struct Case {
    const char* what;
    std::vector<int> stars;
    std::vector<bool> eligible;
    std::vector<size_t> carriers;
  } cases[] = {
      {"wrapped by the count minus one", {0, 3, 6}, {true, true, true, true, true}, {0, 3, 2}},
      {"a taken or refusing enemy passes it on", {1, 1}, {true, false, true, true}, {2, 3}},
      {"more stars than enemies", {0, 0, 0}, {true, true}, {0, 1}},
      {"no enemy at all", {0, 1}, {}, {}},
      {"one enemy", {5}, {true}, {0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(challenge_level::StarCarriers(c.stars, c.eligible), c.carriers) << c.what;
}

}  // namespace
