// Terrain from the tile sets: merged colliders on the right layers, object
// codes left to the generator, unknown codes logged once, and the shipped
// levels building without a failed pass.
#include <gtest/gtest.h>

#include "level/level_terrain.h"
#include "level_test_support.h"

using namespace level_test;

namespace {

TEST(LevelTerrainMerge, A300By15BlockIsOneBoxAndGapsSplitIt) {
  const int cols = 300, rows = 15;
  std::vector<uint8_t> mask(cols * rows, 1);
  std::vector<LevelTerrain::Box> boxes;
  LevelTerrain::MergeCells(mask, cols, rows, boxes);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].max, eng::Vec2(300, 15));
  // Ground three rows deep with a one-column gap every ten columns.
  std::fill(mask.begin(), mask.end(), 0);
  for (int i = 0; i < cols; ++i)
    for (int j = 0; j < 3; ++j) mask[i * rows + j] = i % 10 != 9;
  boxes.clear();
  LevelTerrain::MergeCells(mask, cols, rows, boxes);
  EXPECT_EQ(boxes.size(), 30u);
  for (const auto& b : boxes) EXPECT_EQ(b.max - b.min, eng::Vec2(9, 3));
}

using LevelTerrainBuild = LevelFixture;

TEST_F(LevelTerrainBuild, SolidAndOneWayCellsCollideOnTheirLayers) {
  LogCapture log;
  auto terrain = Empty(6, 5);
  for (int i = 0; i < 6; ++i) terrain[i][0] = terrain[i][1] = 21;
  terrain[2][3] = 57;
  terrain[3][3] = 44;
  terrain[4][2] = 6;    // a brick: the generator's, not the terrain's
  terrain[5][2] = 777;  // unknown code
  terrain[5][3] = 778;
  level->platform = LayerText(terrain);
  auto* t = root->AddBehaviour<LevelTerrain>();
  ASSERT_NE(t->tiles(), nullptr);
  ASSERT_EQ(t->boxes().size(), 2u);
  EXPECT_EQ(t->boxes()[0].kind, TileCollider::Solid);
  EXPECT_EQ(t->boxes()[0].min, eng::Vec2(0, -7));
  EXPECT_EQ(t->boxes()[0].max, eng::Vec2(6, -5));
  EXPECT_EQ(t->boxes()[1].kind, TileCollider::OneWay);
  EXPECT_EQ(t->boxes()[1].min, eng::Vec2(2, -3.5f));
  EXPECT_EQ(t->boxes()[1].max, eng::Vec2(4, -3));
  EXPECT_EQ(Named("TerrainSolid").at(0)->layer(), Constant::Layer::PLATFORM);
  EXPECT_EQ(Named("TerrainOneWay").at(0)->layer(), Constant::Layer::ONEWAY_PLATFORM);
  EXPECT_EQ(t->tileCount(), 14u);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.ErrorContains("tile codes 777, 778 are not in tilesets/grass.json"));
}

TEST_F(LevelTerrainBuild, ShippedLevelsBuildWithoutFailedPasses) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    LogCapture log;
    NewLevel();
    eng::GameObject* copy = engine_.activeScene().Instantiate("Prefabs/NES/Level" + std::to_string(n));
    Level* shipped = copy->GetBehaviour<Level>();
    shipped->GenMap();
    EXPECT_EQ(shipped->failedPasses, 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(shipped->level, n);
    EXPECT_FALSE(shipped->listMileStone.empty() && n > 1);
    EXPECT_GT(copy->GetBehaviour<LevelTerrain>()->boxes().size(), 3u);
  }
}

}  // namespace
