// Moving-ladder rails traced from the terrain layer, falling ladders, and the
// milestone a dead player revives at.
#include <gtest/gtest.h>

#include "level/milestone.h"
#include "level/platforms/ladder.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"
#include "level_test_support.h"

using eng::Vec2;
using namespace level_test;

namespace {

// Writes cell codes into layer texts, has the level generate its map from them, and checks the
// ladders and milestones that result. Grids are indexed by column and then by row from the bottom,
// and cell (i, j) has its centre at (i + 0.5, j - 6.5). Generate must run before Ladders, which
// gathers the finished objects by name. Rails come from the terrain layer, while falling ladders,
// milestones and the code that reverses a rail come from the objects layer.
class LadderPlacement : public LevelFixture {
 protected:
  void Generate(const std::vector<std::pair<std::pair<int, int>, int>>& rail, int reverseAt = -1) {
    auto terrain = Empty(10, 40);
    for (auto& [cell, code] : rail) terrain[cell.first][cell.second] = code;
    level->platform = LayerText(terrain);
    if (reverseAt >= 0) {
      auto info = Empty(10, 40);
      // The reverse code always goes to cell (3, 2), so it only suits a rail that has an end
      // there. A negative reverseAt leaves the objects layer untouched.
      info[3][2] = reverseAt;
      level->info = LayerText(info);
    }
    level->GenMap();
  }
  std::vector<Ladder*> Ladders() {
    std::vector<Ladder*> out;
    for (auto* o : Named("Ladder")) out.push_back(o->GetBehaviour<Ladder>());
    return out;
  }
};

TEST_F(LadderPlacement, VerticalRailGivesOneLadderFromTheEndMetFirst) {
  // Column 3 with rows 2 to 5 gives x 3.5 and y from -4.5 to -1.5, one path point for each cell,
  // both ends included.
  Generate({{{3, 2}, 290}, {{3, 3}, 254}, {{3, 4}, 254}, {{3, 5}, 289}});
  auto ladders = Ladders();
  ASSERT_EQ(ladders.size(), 1u);
  EXPECT_EQ(ladders[0]->gameObject().position().xy(), Vec2(3.5f, -4.5f));
  EXPECT_EQ(ladders[0]->ladderType, Ladder::LadderType::MOVE_STEP);
  EXPECT_EQ(ladders[0]->moveStepPos, (std::vector<Vec2>{{3.5f, -4.5f}, {3.5f, -3.5f}, {3.5f, -2.5f}, {3.5f, -1.5f}}));
  // Both end cells are recorded, although the rail yields a single ladder.
  EXPECT_EQ(level->posStartLaderDic.count(LadderKey(3, 2)), 1u);
  EXPECT_EQ(level->posStartLaderDic.count(LadderKey(3, 5)), 1u);
}

TEST_F(LadderPlacement, ReverseCodeReversesThePathButNotThePlace) {
  Generate({{{3, 2}, 290}, {{3, 3}, 254}, {{3, 4}, 254}, {{3, 5}, 289}}, 231);
  auto ladders = Ladders();
  ASSERT_EQ(ladders.size(), 1u);
  // The ladder still stands at the lower end, which is now the last point of its path instead of
  // the first.
  EXPECT_EQ(ladders[0]->gameObject().position().xy(), Vec2(3.5f, -4.5f));
  EXPECT_EQ(ladders[0]->moveStepPos, (std::vector<Vec2>{{3.5f, -1.5f}, {3.5f, -2.5f}, {3.5f, -3.5f}, {3.5f, -4.5f}}));
}

TEST_F(LadderPlacement, TwoEndsPointingAtEachOther) {
  // This is the shortest rail tested: two end cells side by side with nothing between them.
  Generate({{{3, 2}, 307}, {{4, 2}, 308}});
  auto ladders = Ladders();
  ASSERT_EQ(ladders.size(), 1u);
  EXPECT_EQ(ladders[0]->moveStepPos, (std::vector<Vec2>{{3.5f, -4.5f}, {4.5f, -4.5f}}));
}

TEST_F(LadderPlacement, BentRailFollowsItsCorners) {
  // Up from (1, 1), along row 3 to the right, ending at (4, 3).
  Generate({{{1, 1}, 290}, {{1, 2}, 254}, {{1, 3}, 253}, {{2, 3}, 235}, {{3, 3}, 235}, {{4, 3}, 308}});
  auto ladders = Ladders();
  ASSERT_EQ(ladders.size(), 1u);
  EXPECT_EQ(ladders[0]->moveStepPos,
            (std::vector<Vec2>{{1.5f, -5.5f}, {1.5f, -4.5f}, {1.5f, -3.5f}, {2.5f, -3.5f}, {3.5f, -3.5f}, {4.5f, -3.5f}}));
}

TEST_F(LadderPlacement, RailsOfThirtyOneCellsOrBrokenRailsPlaceNothing) {
  // Rows 0 to 30 make 31 cells: an end, 29 middle pieces and the other end.
  std::vector<std::pair<std::pair<int, int>, int>> longRail{{{3, 0}, 290}};
  for (int j = 1; j < 30; ++j) longRail.push_back({{3, j}, 254});
  longRail.push_back({{3, 30}, 289});
  Generate(longRail);
  EXPECT_TRUE(Ladders().empty());

  // A fresh level keeps the long rail's state out of the second case.
  NewLevel();
  LogCapture log;
  Generate({{{3, 2}, 290}, {{3, 3}, 21}, {{3, 4}, 289}});  // ground in the middle of the rail
  EXPECT_TRUE(Ladders().empty());
  EXPECT_FALSE(log.infos.empty());
  EXPECT_EQ(log.infos.front(), "Cannot find next: i=3, j=3, var=21");
}

TEST_F(LadderPlacement, RailOffTheGridStopsTheTerrainPass) {
  LogCapture log;
  // Row 39 is the top of the 40-row grid, so the piece there leads on to row 40, which does not
  // exist. That stops the pass and is counted as a failure.
  Generate({{{3, 38}, 290}, {{3, 39}, 254}});
  EXPECT_TRUE(Ladders().empty());
  EXPECT_EQ(level->failedPasses, 1);
  EXPECT_TRUE(log.ErrorContains("terrain pass stopped: cell (3, 40)"));
}

TEST_F(LadderPlacement, FallingLaddersFromTheObjectsLayer) {
  auto info = Empty(6, 6);
  info[2][3] = 246;
  level->info = LayerText(info);
  level->GenMap();
  auto ladders = Ladders();
  ASSERT_EQ(ladders.size(), 1u);
  // The centre of cell (2, 3) is at y -3.5, so a falling ladder is placed half a unit below it.
  EXPECT_EQ(ladders[0]->gameObject().position().xy(), Vec2(2.5f, -4.f));
  EXPECT_EQ(ladders[0]->ladderType, Ladder::LadderType::FALL);
  EXPECT_EQ(ladders[0]->velocity, eng::Vec3(0, 0, 0));
  EXPECT_TRUE(ladders[0]->moveStepPos.empty());
}

TEST_F(LadderPlacement, LastMileStoneIsTheLastOneWellBehindThePlayer) {
  // Before the map is generated there are no milestones, and the answer is null.
  EXPECT_EQ(level->GetLastMileStone({50, 0, 0}), nullptr);
  auto info = Empty(90, 6);
  for (int i : {10, 40, 80}) info[i][1] = 32;
  level->info = LayerText(info);
  level->GenMap();
  ASSERT_EQ(level->listMileStone.size(), 3u);
  // A milestone counts as passed when its x + 5 is below the player's x: 45.5 is below 50, but
  // 85.5 is not.
  EXPECT_EQ(level->GetLastMileStone({50, 0, 0})->position().x, 40.5f);
  EXPECT_EQ(level->GetLastMileStone({12, 0, 0})->position().x, 10.5f);  // none passed: the first
  EXPECT_EQ(level->GetLastMileStone({85.6f, 0, 0})->position().x, 80.5f);
  EXPECT_EQ(level->GetLastMileStone({85.5f, 0, 0})->position().x, 40.5f);  // 80.5 + 5 is not below 85.5
  // The id is read only after one frame has run; the milestone in column 40 then has 1040.
  engine_.Step();
  EXPECT_EQ(level->listMileStone[1]->GetBehaviour<MileStone>()->id, 1040);
}

}  // namespace
