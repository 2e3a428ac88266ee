// The map generator's passes: what each layer code places and where, the
// scans, the marker rules, the sea runs, and the guards around each pass.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "level/hazards/castle_fire.h"
#include "level/level_codes.h"
#include "level/enemy_change_direct.h"
#include "level/platforms/ladder.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"
#include "level/object_pool.h"
#include "level_test_support.h"

using eng::Vec2;
using namespace level_test;

namespace {

/// A path as the enemy kinds' fields give it back.
nlohmann::json Path(const std::vector<eng::Vec3>& points) {
  // The result is compared for plain equality with the json that Field returns. No tolerance is
  // needed because the coordinates passed in are multiples of a half, which float and double both
  // hold exactly.
  nlohmann::json out = nlohmann::json::array();
  for (const eng::Vec3& p : points) out.push_back({p.x, p.y, p.z});
  return out;
}

// Adds a one-code shortcut to the shared fixture. Tests that loop over cases call NewLevel before
// each one, so the exact counts and positions they check come from that case alone.
class MapGenerator : public LevelFixture {
 protected:
  /// Places one objects-layer code at (i, j) in a grid of cols x rows and generates.
  void GenerateOne(int code, int i, int j, int cols = 8, int rows = 12) {
    auto info = Empty(cols, rows);
    // Columns come first: info[i] is a column and j counts its rows upward. The centre of cell (i,
    // j) lies at (i + 0.5, j - 6.5) however many rows the grid has, so (3, 5) gives (3.5, -1.5).
    // The caller must keep i below cols and j below rows, as nothing here checks them.
    info[i][j] = code;
    level->info = LayerText(info);
    // Only the objects layer is replaced here. A test that needs a floor or another layer must
    // fill it in before calling, because generation runs at once.
    level->GenMap();
  }
};

// One row per code and not per object, since codes that share an object can place it differently:
// 141 puts EnemyRuaAoGiap at y = -1, 251 puts it at -1.5.
struct Placement {
  int code;
  const char* object;  // name of the placed copy
  float x, y;          // for the cell (3, 5)
};

TEST_F(MapGenerator, ObjectsLayerCodesPlaceTheirObjectAtTheirOffset) {
  // Cell (3, 5): x = 3.5, centre y = -1.5.
  const Placement table[] = {
      {32, "MileStone", 3.5f, -1.5f},        {68, "Pineal", 3.5f, -1.5f},
      {70, "Star", 3.5f, -1.5f},             {108, "Trampoline", 3.5f, -1.5f},
      {210, "Trampoline", 3.5f, -1.5f},      {116, "EnemyChong", 3.5f, -1.5f},
      {180, "EnemyChong", 3.5f, -1.5f},      {139, "EnemyNam", 3.5f, -1.f},
      {140, "EnemyRua", 3.5f, -1.f},         {141, "EnemyRuaAoGiap", 3.5f, -1.f},
      {142, "EnemyNhim", 3.5f, -1.f},        {144, "EnemyFlower", 4.f, -3.f},
      {157, "EnemyFireFly", 3.5f, -2.5f},    {179, "EnemyCaBien", 3.5f, -1.5f},
      {194, "EnemyEch", 3.5f, -1.5f},        {211, "EnemyCannon", 3.5f, -1.5f},
      {212, "EnemySau", 3.5f, -1.5f},        {213, "EnemyNguoiDat", 3.5f, -1.f},
      {214, "EnemyNguoiTuyet", 3.5f, -1.f},  {215, "EnemyFallStoneDesert", 4.f, -1.f},
      {216, "EnemyNuiLua", 4.f, -2.f},       {232, "EnemyCaChim", 3.5f, -3.f},
      {233, "EnemyNam", 3.5f, -1.f},         {234, "EnemyNhim", 3.5f, -1.f},
      {251, "EnemyRuaAoGiap", 3.5f, -1.5f},  {252, "EnemyHammer", 3.5f, -1.f},
      {269, "EnemyCaNgua", 3.5f, -1.5f},     {270, "EnemyBom", 3.5f, -1.5f},
      {287, "EnemyRuaBien", 3.5f, -1.f},     {288, "EnemyCaBien", 3.5f, -1.5f},
      {300, "SnowBall", 4.f, -1.f},          {315, "Tutorial", 3.5f, -1.f},
      {228, "Ladder", 3.5f, -2.f},           {227, "Ladder", 3.5f, -2.f},
  };
  for (const Placement& p : table) {
    SCOPED_TRACE(p.code);
    // Several object names occur under more than one code, so without a fresh level the count of
    // exactly one below would fail at the second of them, such as 140 and any repeat of EnemyNam
    // under 139 and 233.
    NewLevel();
    GenerateOne(p.code, 3, 5);
    EXPECT_EQ(level->failedPasses, 0);
    ASSERT_EQ(PositionsOf(p.object).size(), 1u);
    EXPECT_EQ(PositionsOf(p.object)[0], Vec2(p.x, p.y));
  }
}

// An unhandled code is ignored and does not count as a failure. The one child left is the flag,
// which is placed even when no cell holds a flag code.
TEST_F(MapGenerator, CodesWithoutAnObjectsActionPlaceNothing) {
  for (int code : {67, 90, 268, 1, 999}) {
    NewLevel();
    GenerateOne(code, 3, 5);
    EXPECT_EQ(root->children().size(), 1u) << code;  // only the flag
    EXPECT_EQ(level->failedPasses, 0);
  }
}

// The bounds come from the size of the objects grid. Rows start at y = -7, so 15 rows end at 15 -
// 7 = 8, while 30 columns end at x = 30. With no flag code in the grid the flag goes to a default
// spot, here (25, 1).
TEST_F(MapGenerator, ObjectsLayerSetsCameraBoundsAndFlag) {
  GenerateOne(levelcodes::START, 1, 1, 30, 15);
  EXPECT_EQ(level->cameraXMax, 30.f);
  EXPECT_EQ(level->cameraYMax, 8.f);
  ASSERT_TRUE(level->flag);
  EXPECT_EQ(level->flag->position().xy(), Vec2(25, 1));
}

TEST_F(MapGenerator, EmptyObjectsLayerKeepsDefaultCameraBounds) {
  // The terrain has a size of its own, yet it must not stand in for the missing objects layer:
  // three columns here still leave both bounds at 200.
  level->platform = LayerText({{3}, {3}, {3}});
  level->GenMap();
  EXPECT_EQ(level->cameraXMax, 200.f);
  EXPECT_EQ(level->cameraYMax, 200.f);
}

TEST_F(MapGenerator, FlagAndStartMarksMove) {
  // The generator moves this object instead of creating one, so it has to exist before GenMap
  // runs.
  eng::GameObject* start = engine_.activeScene().CreateObject("PlayerPos");
  auto info = Empty(20, 12);
  info[4][2] = levelcodes::START;
  info[15][3] = levelcodes::FLAG;
  level->info = LayerText(info);
  level->GenMap();
  EXPECT_EQ(start->position().xy(), Vec2(4.5f, -4.5f));
  // The flag stands 4.5 above the centre of its marked cell: row 3 has its centre at -3.5 and
  // gives 1. The terrain mark below follows the same rule, with row 4 giving 2.
  EXPECT_EQ(level->flag->position().xy(), Vec2(15.5f, 1.f));
  // The terrain's flag mark wins: its pass runs after the objects pass.
  auto terrain = Empty(20, 12);
  terrain[2][4] = levelcodes::FLAG;
  // NewLevel destroys all roots of the active scene, PlayerPos among them, so the start pointer
  // must not be used after this call.
  NewLevel();
  level->info = LayerText(info);
  level->platform = LayerText(terrain);
  level->GenMap();
  EXPECT_EQ(level->flag->position().xy(), Vec2(17.f, 2.f));
}

// Codes that share an object differ in the values handed to the copy. Each code has its own
// column, so every expected x can be traced back to one cell.
TEST_F(MapGenerator, InitValuesReachThePlacedObjects) {
  auto info = Empty(12, 12);
  info[3][5] = levelcodes::ENEMY_ONG;
  info[4][5] = levelcodes::ENEMY_ONG_2;
  info[5][5] = levelcodes::ENEMY_RUA_FLY;
  info[6][5] = levelcodes::ENEMY_FIRE_FLY_2;
  info[7][5] = levelcodes::ENEMY_ECH_2;
  level->info = LayerText(info);
  level->GenMap();
  // Named returns creation order and the columns are read left to right, so bees[0] is the one
  // from column 3 and bees[1] the one from column 4.
  auto bees = Named("EnemyOng");
  ASSERT_EQ(bees.size(), 2u);
  // The first bee flies ten units to either side of x = 3.5, giving 13.5 and -6.5. The second code
  // shortens this to two units around 4.5, giving 6.5 and 2.5. The right end comes first in both
  // paths.
  EXPECT_EQ(Field(*bees[0], "moveStepPos"), nlohmann::json::parse("[[13.5, -1.0, 0.0], [-6.5, -1.0, 0.0]]"));
  EXPECT_EQ(Field(*bees[1], "moveStepPos"), nlohmann::json::parse("[[6.5, -1.0, 0.0], [2.5, -1.0, 0.0]]"));
  // The enemy kinds are above this library: read what they were handed by field.
  eng::GameObject* shell = Named("EnemyRua")[0];
  EXPECT_EQ(Field(*shell, "isFly"), true);
  EXPECT_EQ(Field(*shell, "moveStepPos"), nlohmann::json::parse("[[5.5, 1.0, 0.0], [5.5, -3.0, 0.0]]"));
  // The flying kind starts at the first point of its path, two units above the usual y of -1, and
  // not at the middle of it.
  EXPECT_EQ(shell->position().xy(), Vec2(5.5f, 1.f));
  auto* fire = Named("EnemyFireFly")[0]->GetBehaviour<CastleFire>();
  // The path begins one unit below the cell centre of -1.5 and climbs ten units, from -2.5 to 7.5.
  EXPECT_EQ(fire->moveStepPos, (std::vector<Vec2>{{6.5f, -2.5f}, {6.5f, 7.5f}}));
  EXPECT_EQ(Field(*Named("EnemyEch")[0], "maxNumJump"), 10);
}

TEST_F(MapGenerator, FireSticksPointByTheirCode) {
  auto info = Empty(8, 8);
  // This relies on the four direction codes being consecutive, starting at FIRE_STICK_UP.
  // Renumbering them would break the match with the expected angles, which are listed in the same
  // order.
  for (int k = 0; k < 4; ++k) info[k + 1][3] = levelcodes::FIRE_STICK_UP + k;
  level->info = LayerText(info);
  level->GenMap();
  auto sticks = Named("FireStick");
  ASSERT_EQ(sticks.size(), 4u);
  const float expected[] = {0, 180, -90, 90};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sticks[k]->localRotation(), expected[k]) << k;
}

TEST_F(MapGenerator, BossTemplateFollowsTheLevelNumber) {
  // Level 40 selects index 1 of listBossPrefab, hence Boss2. The number has to be set before
  // generating because the template is chosen during the objects pass.
  level->level = 40;
  GenerateOne(levelcodes::BOSS, 3, 5);
  auto bosses = Named("Boss2");
  ASSERT_EQ(bosses.size(), 1u);
  // The boss patrols nine units to each side of its cell, so x = 3.5 gives -5.5 and 12.5, left end
  // first.
  EXPECT_EQ(Field(*bosses[0], "moveStepPos"), nlohmann::json::parse("[[-5.5, -1.0, 0.0], [12.5, -1.0, 0.0]]"));
  EXPECT_TRUE(level->hasBoss);
  ASSERT_TRUE(level->viewBossInstance);
  EXPECT_EQ(level->viewBossInstance->position().xy(), Vec2(3.5f, -1));
}

// A pass that fails is cut off where it stands: what it has placed stays, the rest of its cells
// are dropped, and the other passes still run. The star in column 3 comes after the boss in column
// 2 and is therefore missing.
TEST_F(MapGenerator, BossBeforeLevelTwentyStopsTheObjectsPassOnly) {
  LogCapture log;
  auto info = Empty(8, 8);
  info[1][1] = levelcodes::STAR;
  info[2][1] = levelcodes::BOSS;  // level 1: boss index -1
  info[3][1] = levelcodes::STAR;
  level->info = LayerText(info);
  level->platform = LayerText({{6}, {6}, {6}});
  level->GenMap();
  EXPECT_EQ(level->failedPasses, 1);
  EXPECT_TRUE(log.ErrorContains("Level 1: objects pass stopped"));
  EXPECT_EQ(Named("Star").size(), 1u);           // the one before the boss stays
  EXPECT_EQ(PooledPositions("BrickBreak").size(), 3u);  // the terrain pass still ran
}

// The delay is the column index modulo 4, so column 4 starts at 0 again together with column 0.
TEST_F(MapGenerator, WaterColumnDelaysRepeatEveryFourColumns) {
  auto info = Empty(6, 6);
  for (int i = 0; i < 5; ++i) info[i][1] = levelcodes::WATER_COLUMN;
  level->info = LayerText(info);
  level->GenMap();
  auto columns = Named("WaterColumn");
  ASSERT_EQ(columns.size(), 5u);
  const float delays[] = {0, 1, 2, 3, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(columns[k]->GetBehaviour<WaterColumn>()->timeDelayToRun, delays[k]);
}

TEST_F(MapGenerator, SpiderHangsDownToTheFirstFloorBelow) {
  // The layer is a pointer to a Level member, which lets one loop put the floor into different
  // layers and show that each of them can stop the spider.
  struct Case {
    std::string Level::*layer;  // null: no floor
    int floorRow;
    float bottom;
  } cases[] = {{&Level::platform, 2, -3.f}, {&Level::water, 4, -1.f}, {&Level::backCol2, 0, -5.f},
               {&Level::platform, 7, -8.f},  // at j - 1, above the scan
               {nullptr, -1, -8.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floorRow);
    NewLevel();
    if (c.layer) {
      auto floor = Empty(5, 12);
      floor[2][c.floorRow] = 3;
      // The floor must be stored before GenerateOne, which scans the layers while it places the
      // spider.
      level->*c.layer = LayerText(floor);
    }
    GenerateOne(levelcodes::ENEMY_NHEN, 2, 8, 5, 12);
    auto spiders = Named("EnemyNhen");
    ASSERT_EQ(spiders.size(), 1u);
    EXPECT_EQ(spiders[0]->position().xy(), Vec2(2.5f, 0.f));
    // The path ends one unit above the top of the floor cell: a floor in row 2 has its top at -4
    // and gives -3. The scan starts at j - 2, so a floor in row 7 under a spider in row 8 is not
    // seen and the path runs to the default of -8.
    EXPECT_EQ(Field(*spiders[0], "moveStepPos"), Path({{2.5f, 0, 0}, {2.5f, c.bottom, 0}}));
  }
  // A spider in row 1 has no rows to scan.
  NewLevel();
  GenerateOne(levelcodes::ENEMY_NHEN, 2, 1, 5, 12);
  // Index [1][1] is the y of the second path point, the lower end. Row 1 leaves nothing to scan
  // from j - 2 = -1, so the default depth applies.
  EXPECT_EQ(Field(*Named("EnemyNhen")[0], "moveStepPos")[1][1], -8.f);
}

// The mirror image of the spider's scan: it goes upward from j + 2 and ends at the centre of the
// cell it finds, so row 9 gives 9 - 6.5 = 2.5. With nothing found the fish rises to row rows - 2,
// which is 10 here and gives 3.5.
TEST_F(MapGenerator, ElectricFishRisesToTheFirstCodeAbove) {
  struct Case {
    std::string Level::*layer;
    int row;
    float top;
  } cases[] = {{&Level::platform, 9, 2.5f}, {&Level::backCol1, 5, -1.5f}, {&Level::platform, 4, 3.5f},  // j + 1: skipped
               {nullptr, 0, 3.5f}};  // none: rows - 2 = 10
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    NewLevel();
    if (c.layer) {
      auto g = Empty(5, 12);
      g[2][c.row] = 3;
      level->*c.layer = LayerText(g);
    }
    GenerateOne(levelcodes::ENEMY_CA_DIEN, 2, 3, 5, 12);
    auto fish = Named("EnemyCaDien");
    ASSERT_EQ(fish.size(), 1u);
    EXPECT_EQ(Field(*fish[0], "moveStepPos"), Path({{2.5f, -3.5f, 0}, {2.5f, c.top, 0}}));
  }
}

TEST_F(MapGenerator, DecorsAndFencesCycleThroughTheirLists) {
  // Two entries are enough to show the choice by code: 181 takes the first, 184 and 203 the
  // second. Fence codes fall back to this list while the fence list is empty.
  level->decors = {"Prefabs/Level/Star", "Prefabs/Level/Pineal"};
  auto info = Empty(8, 6);
  info[1][1] = 181;  // decors[0]
  info[2][1] = 184;  // decors[1]
  info[3][1] = 203;  // no fences: decors[1], one unit lower
  level->info = LayerText(info);
  level->GenMap();
  EXPECT_EQ(PositionsOf("Star"), (std::vector<Vec2>{{1.5f, -6.f}}));
  EXPECT_EQ(PositionsOf("Pineal"), (std::vector<Vec2>{{2.5f, -6.f}, {3.5f, -6.f}}));
  // The fresh record has neither list set, so this run has fences but no decors. The same grid now
  // yields only the fence from 203.
  NewLevel();
  level->fences = {"Prefabs/Level/Trampoline"};
  level->info = LayerText(info);
  level->GenMap();
  EXPECT_EQ(PositionsOf("Trampoline"), (std::vector<Vec2>{{3.5f, -5.5f}}));
  EXPECT_TRUE(PositionsOf("Star").empty());  // decors empty: 181 and 184 place nothing
}

TEST_F(MapGenerator, CoinsComeFromThePoolWithTheSeaLook) {
  // This has to be set before GenMap, as the look is passed to each coin when it is placed.
  level->inSea = true;
  auto info = Empty(4, 4);
  info[1][1] = info[2][1] = levelcodes::COIN;
  level->info = LayerText(info);
  level->GenMap();
  EXPECT_EQ(PooledPositions("Coin"), (std::vector<Vec2>{{1.5f, -5.5f}, {2.5f, -5.5f}}));
  // Free copies live in the persistent scene too, so inactive coins are filtered out. The position
  // check above already proves that two active coins exist for this loop to look at.
  engine_.persistentScene().ForEach([](eng::GameObject& o) {
    if (auto* coin = o.GetBehaviour<Coin>(); coin && o.activeInHierarchy()) {
      EXPECT_TRUE(coin->inSea);
    }
  });
}

// Neighbouring columns with a code in row 0 form a run, and an empty column ends it. A zone is
// centred on its run and one unit wider: columns 10 to 13 give centre 12 and width 5. Code 169
// makes the zone deadly, 168 does not.
TEST_F(MapGenerator, SeaRunsMakeOneZoneEach) {
  struct Case {
    std::vector<int> row0;  // from column 10
    int surfaceRow;         // -1: none; in the first column of each run
    std::vector<Vec2> zones;
    std::vector<Vec2> sizes;  // width, height
    std::vector<bool> deadly;
  } cases[] = {
      {{168, 168, 168, 168}, -1, {{12, -7.5f}}, {{5, 2}}, {false}},
      {{168, 168, 0, 169, 169, 169}, 3, {{11, -7.5f}, {14.5f, -7.5f}}, {{3, 4}, {4, 4}}, {false, true}},
      {{169}, -1, {{10.5f, -7.5f}}, {{2, 2}}, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zones.size());
    NewLevel();
    auto water = Empty(20, 6);
    for (size_t k = 0; k < c.row0.size(); ++k) {
      water[10 + k][0] = c.row0[k];
      // The surface code goes into each non-empty column. Its row plus one becomes the height, so
      // row 3 gives 4, while a run without a surface gets a height of 2.
      if (c.surfaceRow >= 0 && c.row0[k] != 0) water[10 + k][c.surfaceRow] = 150;
    }
    level->water = LayerText(water);
    level->GenMap();
    auto zones = Named("Sea");
    ASSERT_EQ(zones.size(), c.zones.size());
    for (size_t z = 0; z < zones.size(); ++z) {
      auto* sea = zones[z]->GetBehaviour<SeaCollider>();
      EXPECT_EQ(zones[z]->position().xy(), c.zones[z]);
      EXPECT_EQ(Vec2(sea->width, sea->height), c.sizes[z]);
      EXPECT_EQ(sea->isDead, c.deadly[z]);
    }
  }
}

TEST_F(MapGenerator, BackgroundCellsPlaceOneWayPiecesAndClearableMarkers) {
  auto back = Empty(10, 6);
  back[5][2] = 57;   // left end: piece 0 at the cell top, marker left of it
  back[6][2] = 44;   // middle
  back[7][2] = 58;   // right end
  back[2][3] = 111;  // stair tread, piece 3
  back[3][3] = 3;    // piece 0, no marker
  level->backCol2 = LayerText(back);
  level->GenMap();
  // Row 2 has its top at 2 - 7 + 1 = -4, which is where these pieces lie. The list is in column
  // order, so the piece from column 3 comes first although its cell was filled in last.
  EXPECT_EQ(PositionsOf("OneWay0"), (std::vector<Vec2>{{3.5f, -3}, {5.5f, -4}, {6.5f, -4}, {7.5f, -4}}));
  // A stair tread lies lower in its cell than the other pieces: row 3 spans -4 to -3 and the tread
  // sits a quarter above the bottom, at -3.75.
  EXPECT_EQ(PositionsOf("OneWay3"), (std::vector<Vec2>{{2.5f, -3.75f}}));
  auto markers = Named("ChangeDirect");
  ASSERT_EQ(markers.size(), 2u);
  // The marker hangs in the air beside the platform, one column out and one row up: the left end
  // in column 5, row 2 gives column 4, row 3. The right end in column 7 mirrors this in column 8.
  EXPECT_EQ(markers[0]->position().xy(), Vec2(4.5f, -3.5f));
  EXPECT_EQ(markers[1]->position().xy(), Vec2(8.5f, -3.5f));
  for (auto* m : markers) EXPECT_TRUE(m->GetBehaviour<EnemyChangeDirect>()->clearAble);
}

// An outer column has no cell beyond it to hold a marker, so the marker sits on the cell itself
// when the inner neighbour is empty. That applies to (0, 1) and (3, 2), but not to (3, 1), whose
// neighbour (2, 1) is filled.
TEST_F(MapGenerator, EdgeColumnsTurnEnemiesOnTheCellItself) {
  auto back = Empty(4, 3);
  back[0][1] = 3;  // column 1 empty beside it
  back[3][1] = 3;
  back[2][1] = 3;  // neighbour of the last column: no edge marker there
  back[3][2] = 3;  // last column, (2, 2) empty
  level->backCol1 = LayerText(back);
  level->GenMap();
  EXPECT_EQ(PositionsOf("ChangeDirect"), (std::vector<Vec2>{{0.5f, -5.5f}, {3.5f, -4.5f}}));
}

// Walls and sides mark their own cell, thorns the cell above unless that holds a thorn too, and
// nothing is placed for a wall in the top row. A platform end marks the cell diagonally above it,
// provided that the neighbour and the space above that neighbour are empty. Only these end markers
// are clearable.
TEST_F(MapGenerator, TerrainMarkersAtWallsThornsSidesAndPlatformEnds) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::pair<int, int>, int>> cells;  // (i, j) -> code, in the terrain
    std::vector<std::pair<std::pair<int, int>, int>> back1;   // in backCol1
    std::vector<Vec2> markers;
    std::vector<bool> clearable;
  } cases[] = {
      {"wall", {{{3, 2}, 20}, {{3, 3}, 20}}, {}, {{3.5f, -4.5f}, {3.5f, -3.5f}}, {false, false}},
      {"wall in the top row", {{{3, 4}, 20}}, {}, {}, {}},
      {"thorn", {{{3, 2}, 116}, {{4, 2}, 116}}, {}, {{3.5f, -3.5f}, {4.5f, -3.5f}}, {false, false}},
      {"thorn under thorn", {{{3, 2}, 116}, {{3, 3}, 116}}, {}, {{3.5f, -2.5f}}, {false}},
      {"side", {{{3, 2}, 147}}, {}, {{3.5f, -4.5f}, }, {false}},
      {"top, solid left", {{{2, 2}, 21}, {{3, 2}, 3}}, {}, {}, {}},
      {"top end, solid left", {{{2, 2}, 21}, {{3, 2}, 24}}, {}, {{3.5f, -4.5f}, {4.5f, -3.5f}}, {false, true}},
      {"top end, back solid right", {{{3, 2}, 57}}, {{{4, 2}, 7}}, {{2.5f, -3.5f}}, {true}},
      {"top end, both sides solid", {{{2, 2}, 21}, {{3, 2}, 57}, {{4, 2}, 21}}, {}, {}, {}},
      {"top end, air above a neighbour blocked", {{{2, 2}, 21}, {{3, 2}, 57}, {{4, 3}, 21}}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    auto terrain = Empty(8, 5);
    for (auto& [cell, code] : c.cells) terrain[cell.first][cell.second] = code;
    level->platform = LayerText(terrain);
    if (!c.back1.empty()) {
      auto back = Empty(8, 5);
      for (auto& [cell, code] : c.back1) back[cell.first][cell.second] = code;
      level->backCol1 = LayerText(back);
    }
    level->GenMap();
    std::vector<Vec2> found;
    std::vector<bool> clear;
    for (auto* m : Named("ChangeDirect")) {
      found.push_back(m->position().xy());
      clear.push_back(m->GetBehaviour<EnemyChangeDirect>()->clearAble);
    }
    // backCol1 cells add their own one-way markers; keep only the terrain's.
    if (!c.back1.empty()) {
      // Cutting the list works because the terrain's markers are created before those of backCol1.
      // Were too few found, resize would pad with default values, and the padded false would not
      // match the expected true.
      found.resize(c.markers.size());
      clear.resize(c.markers.size());
    }
    EXPECT_EQ(found, c.markers);
    EXPECT_EQ(clear, c.clearable);
  }
}

TEST_F(MapGenerator, TerrainBricksAndHeartBrick) {
  auto terrain = Empty(6, 6);
  terrain[1][2] = levelcodes::BRICK_COIN;
  terrain[2][2] = levelcodes::BRICK_COIN_2;
  terrain[3][2] = levelcodes::BRICK_BREAK;
  terrain[4][2] = levelcodes::BRICK_AUTO_BREAK;
  auto info = Empty(6, 6);
  // A heart code directly above a coin brick turns that brick into BrickHeart, so the brick at (1,
  // 2) must not also appear among the pooled coin bricks. The brick in column 2 has no heart and
  // stays a coin brick.
  info[1][3] = levelcodes::HEART;
  level->platform = LayerText(terrain);
  level->info = LayerText(info);
  level->GenMap();
  EXPECT_EQ(PositionsOf("BrickHeart"), (std::vector<Vec2>{{1.5f, -4.5f}}));
  // Coin and break bricks are pooled and live in the persistent scene, while heart and auto-break
  // bricks are created in the active scene. Each kind has to be looked up with the matching
  // helper.
  EXPECT_EQ(PooledPositions("BrickCoin"), (std::vector<Vec2>{{2.5f, -4.5f}}));
  EXPECT_EQ(PooledPositions("BrickBreak"), (std::vector<Vec2>{{3.5f, -4.5f}}));
  EXPECT_EQ(PositionsOf("BrickAutoBreak"), (std::vector<Vec2>{{4.5f, -4.5f}}));
}

TEST_F(MapGenerator, SecretCoversTakeTheirPictures) {
  auto secret = Empty(5, 5);
  // Codes 26 and 149 reach the first and last of the 41 picture names that the fixture sets, so
  // both ends of the lookup are covered.
  secret[1][1] = 26;   // picture 0
  secret[2][1] = 149;  // picture 40
  secret[3][1] = 97;   // the template's own
  secret[4][1] = 44;   // not a cover code
  level->secret = LayerText(secret);
  level->GenMap();
  auto covers = Named("HideLand");
  ASSERT_EQ(covers.size(), 3u);
  // The cover keeps the cell centre in x and y but gets z = -5, so the full position is compared
  // here and not only its xy part.
  EXPECT_EQ(covers[0]->position(), eng::Vec3(1.5f, -5.5f, -5.f));
  EXPECT_EQ(covers[0]->GetBehaviour<eng::SpriteRenderer>()->sprite, "cover0");
  EXPECT_EQ(covers[1]->GetBehaviour<eng::SpriteRenderer>()->sprite, "cover40");
  EXPECT_EQ(covers[2]->GetBehaviour<eng::SpriteRenderer>()->sprite, "art/worlds/grass/tiles/t097.svg");
}

TEST_F(MapGenerator, AMissingTemplateIsOneErrorForItsPass) {
  LogCapture log;
  level->starPrefab = "";
  level->seaPrefab = "Prefabs/Level/NoSuchThing";
  // Two stars share the missing template, which shows that the error is reported once per template
  // and not once per cell.
  auto info = Empty(6, 6);
  info[1][1] = info[2][1] = levelcodes::STAR;
  info[3][1] = levelcodes::PINEAL;
  auto water = Empty(6, 3);
  water[1][0] = 168;
  level->info = LayerText(info);
  level->water = LayerText(water);
  level->platform = LayerText({{6, 0}, {0, 0}, {6, 0}});
  level->GenMap();
  // The missing star template empties its two cells with one line; the
  // objects pass goes on. The sea has no cell to skip: its pass stops.
  EXPECT_EQ(level->failedPasses, 1);
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_TRUE(log.ErrorContains("objects pass: no template set in starPrefab; its cells stay empty"));
  EXPECT_TRUE(log.ErrorContains("sea pass stopped: seaPrefab"));
  EXPECT_TRUE(PositionsOf("Star").empty());
  EXPECT_EQ(PositionsOf("Pineal").size(), 1u);
  EXPECT_EQ(PooledPositions("BrickBreak").size(), 2u);
}

TEST_F(MapGenerator, MalformedAndRaggedLayersAreLoggedAndSkipped) {
  LogCapture log;
  level->level = 7;
  // Written by hand because LayerText can only produce valid text. It must be long enough not to
  // count as a placeholder. The first column is well formed and holds a star, yet nothing from it
  // is placed: a layer that fails to parse is dropped whole.
  level->info = "[[0, 0, 70], [0, 70, oops]]";
  auto terrain = Empty(5, 4);
  terrain[1] = {0, 6};  // ragged: column 1 has 2 rows; (1, 2) is read for column 2's markers
  // The wall code in column 2 makes the marker rules look at its left neighbour, and (1, 2) does
  // not exist. The pass stops there, so the brick in column 3 is never reached.
  terrain[2][2] = 20;
  terrain[3][1] = 6;
  level->platform = LayerText(terrain);
  level->secret = LayerText({{26, 26}, {26}});
  level->GenMap();
  EXPECT_TRUE(log.ErrorContains("Level 7: layer info is malformed"));
  EXPECT_TRUE(log.ErrorContains("Level 7: terrain pass stopped: cell (1, 2)"));
  EXPECT_TRUE(Named("Star").empty());
  EXPECT_EQ(PooledPositions("BrickBreak"), (std::vector<Vec2>{{1.5f, -5.5f}}));  // placed before the error
  EXPECT_EQ(Named("HideLand").size(), 3u);  // the secret pass ran
}

TEST_F(MapGenerator, SwitchedOffGeneratorPlacesNothing) {
  Constant::ENABLE_GEN_MAP = false;
  GenerateOne(levelcodes::STAR, 1, 1);
  // The switch is static and outlives this test, so it must be turned back on or later tests in
  // the same process would generate nothing. With it off, not even the default flag is placed.
  Constant::ENABLE_GEN_MAP = true;
  EXPECT_TRUE(root->children().empty());
}

}  // namespace
