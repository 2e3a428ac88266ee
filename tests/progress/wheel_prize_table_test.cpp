// The wheel's prize table: a broken configuration falls back to the built-in
// prizes, and draws follow the weights.
#include <gtest/gtest.h>

#include "progress/wheel_prize_table.h"
#include "tests/progress/progress_test_env.h"

namespace {

using W = WheelItemConfig;

class WheelPrizeTableTest : public progress_test::ProgressTest {};

TEST_F(WheelPrizeTableTest, ABrokenTableIsLoggedAndTheBuiltInPrizesServe) {
  struct Case { const char* what; std::vector<W> items; };
  // The four values are id, type, value and weight. Each table breaks one rule, and a single bad
  // row rejects the whole table.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"weights sum to 0", {W{1, 0, 10, 0}, W{2, 0, 20, 0}}},
      {"negative weight", {W{1, 0, 10, 2}, W{2, 0, 20, -1}}},
      {"unknown type", {W{1, 9, 10}, W{2, 0, 20}}},
      {"no value", {W{1, 0, 0}, W{2, 0, 20}}},
      {"ids with a gap", {W{1, 0, 10}, W{3, 0, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that the count of 1 below belongs to this table alone.
    errors.clear();
    const WheelPrizeTable table = WheelPrizeTable::From(c.items);
    EXPECT_TRUE(table.fellBack());
    EXPECT_EQ(table.prizes(), WheelConfig::BuiltInItems());
    EXPECT_EQ(errors.size(), 1u);
  }
}

TEST_F(WheelPrizeTableTest, ASoundTableIsKeptInIdOrder) {
  // Given as 2, 1 and expected back as 1, 2.
  const WheelPrizeTable table = WheelPrizeTable::From({W{2, 5, 3}, W{1, 4, 1}});
  EXPECT_FALSE(table.fellBack());
  ASSERT_EQ(table.prizes().size(), 2u);
  EXPECT_EQ(table.prizes()[0].id, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WheelPrizeTableTest, DrawsFollowTheWeightsOverTenThousandSeededDraws) {
  const WheelPrizeTable table =
      WheelPrizeTable::From({W{1, 0, 10, 1}, W{2, 0, 100, 3}, W{3, 2, 2, 0}, W{4, 3, 1, 6}});
  constexpr int kDraws = 10000;
  std::vector<int> hits(4, 0);
  // A fixed seed repeats the same draws, so the tolerance below cannot fail by chance on some
  // runs.
  AppUtils::Seed(2026);
  // Draw returns an index from 0, not the prize's id.
  for (int i = 0; i < kDraws; ++i) ++hits[static_cast<size_t>(table.Draw())];
  // The weights 1, 3, 0 and 6 add up to 10, which gives these shares.
  const double expected[] = {0.1, 0.3, 0.0, 0.6};
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(hits[k] / double(kDraws), expected[k], 0.01) << "prize " << k + 1;
  // The tolerance of 0.01 alone would let nearly 100 draws of the weightless prize pass.
  EXPECT_EQ(hits[2], 0);
}

}  // namespace
