// Layer texts: the placeholder length rule, the accepted JSON shape, and the
// malformed texts that must leave an empty grid with a reason.
#include <gtest/gtest.h>

#include "level/layer_grid.h"
#include "level/level.h"

TEST(LayerGrid, TextsOfTwentyCharactersOrFewerAreEmptyLayers) {
  LayerGrid g;
  std::string error;
  for (const char* text : {"", "InfoData", "PlatformData", "[[1,2,3],[4,5,6,7]] "}) {  // the last is 20
    EXPECT_TRUE(ParseLayer(text, g, &error)) << text;
    EXPECT_TRUE(g.empty()) << text;
  }
  // 21 characters: parsed.
  ASSERT_TRUE(ParseLayer("[[1,2,3],[4,5,6,7,8]]", g, &error)) << error;
  ASSERT_EQ(g.columns(), 2);
  EXPECT_EQ(g.rows(1), 5);
  EXPECT_EQ(g.At(1, 4), 8);
  // Eleven two-byte letters are 22 bytes but 11 UTF-16 units: still a placeholder.
  EXPECT_TRUE(ParseLayer("ééééééééééé", g, &error));
  EXPECT_TRUE(g.empty());
}

TEST(LayerGrid, ReadsColumnsBottomToTopWithJsonWhitespace) {
  LayerGrid g;
  std::string error;
  ASSERT_TRUE(ParseLayer(" [ [0, 0, 6] ,\n\t[0,14,0],[ ],[-3] ] ", g, &error)) << error;
  ASSERT_EQ(g.columns(), 4);
  EXPECT_EQ(g.At(0, 2), 6);
  EXPECT_EQ(g.At(1, 1), 14);
  EXPECT_EQ(g.rows(2), 0);
  EXPECT_EQ(g.At(3, 0), -3);
  // Other layers read outside as empty; the layer's own reads throw.
  EXPECT_EQ(g.Get(2, 0), 0);
  EXPECT_EQ(g.Get(9, 9), 0);
  EXPECT_THROW(g.At(2, 0), GridIndexError);
  EXPECT_THROW(g.At(-1, 0), GridIndexError);
  EXPECT_THROW(g.rows(4), GridIndexError);
}

TEST(LayerGrid, MalformedTextsLeaveTheGridEmptyWithAReason) {
  const char* bad[] = {
      "{\"columns\": [[1, 2, 3]]}",          // not an array
      "[[1, 2, 3], [4, 5, 6.5], [7, 8, 9]]",  // fraction
      "[[1, 2, 3], [4, 5, 1e3], [7, 8, 9]]",  // exponent
      "[[1, 2, 3], [4, 5, 06], [7, 8, 9]]",   // leading zero
      "[[1, 2, 3], [4, 5, null], [7, 8, 9]]",
      "[[1, 2, 3], [4, 5, 6]] [[7, 8, 9]]",  // trailing text
      "[[1, 2, 3], [4, 5, 6], [7, 8, 9]",    // unclosed
      "[[1, 2, 3], [4, 5, 6], 7, 8, 9]]",    // a number as a column
      "[[1, 2, 3], [4, 5, 99999999999]]",    // outside int
      "[[1, 2, 3],, [4, 5, 6], [7, 8, 9]]",
  };
  for (const char* text : bad) {
    LayerGrid g = LayerGrid::FromColumns({{1}});
    std::string error;
    EXPECT_FALSE(ParseLayer(text, g, &error)) << text;
    EXPECT_TRUE(g.empty()) << text;
    EXPECT_NE(error.find("at byte"), std::string::npos) << error;
  }
}

TEST(LayerGrid, CellCentreFormula) {
  EXPECT_EQ(Level::CellCenter(0, 0), eng::Vec2(0.5f, -6.5f));
  EXPECT_EQ(Level::CellCenter(10, 7), eng::Vec2(10.5f, 0.5f));
  EXPECT_EQ((Level::MoveStepPos{3, 2, true}.GetPos()), eng::Vec2(3.5f, -4.5f));
}
