// The promotion list as the game server serves it: a list that does not
// parse is refused whole, each promotion out of shape is left out with its
// reason (and never reaches a path), and the draw follows the weights.
#include <gtest/gtest.h>

#include <string>

#include "services/ads/house/promotion_list.h"

namespace {

std::string One(const std::string& fields) { return R"({"promotions": [{)" + fields + "}]}"; }
// Leaves out the pictures, so that each case can add its own list of them to fields that are
// otherwise good.
constexpr char kGood[] = R"("id": "p1", "title": "T", "link": "https://example.com", "weight": 2)";

TEST(PromotionList, RefusesAListThatDoesNotParseAndLeavesOutBadPromotions) {
  EXPECT_EQ(ads::ParsePromotionList(R"({"promotions": [)").error, "not JSON");
  // This is valid JSON but has no object with a list in it, so it gets another message than broken
  // text. Both faults refuse the list as a whole.
  EXPECT_EQ(ads::ParsePromotionList(R"([1, 2])").error, "no list \"promotions\"");
  struct Case {
    const char* name;
    std::string fields;
  };
  const std::string good = kGood;
  const Case bad[] = {
      {"an id that names a folder above", R"("id": "../up", "link": "https://e.com", "weight": 1, "pictures": ["a.svg"])"},
      {"a title that is a number", R"("id": "p", "title": 5, "link": "https://e.com", "weight": 1, "pictures": ["a.svg"])"},
      {"a link that is not http", R"("id": "p", "link": "javascript:x", "weight": 1, "pictures": ["a.svg"])"},
      {"a weight of 0", R"("id": "p", "link": "https://e.com", "weight": 0, "pictures": ["a.svg"])"},
      {"a picture above its folder", good + R"(, "pictures": ["../secret.svg"])"},
      {"a picture that is not a picture", good + R"(, "pictures": ["run.sh"])"},
      {"no pictures", good + R"(, "pictures": [])"},
      {"nine pictures", good + R"(, "pictures": ["1.svg","2.svg","3.svg","4.svg","5.svg","6.svg","7.svg","8.svg","9.svg"])"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    const ads::PromotionList list = ads::ParsePromotionList(One(c.fields));
    // One bad promotion is no error of the list: error stays empty, the promotion is missing, and
    // problems holds a single reason for it.
    EXPECT_TRUE(list.error.empty());
    EXPECT_TRUE(list.promotions.empty());
    EXPECT_EQ(list.problems.size(), 1u);
  }
  // A plain file name and a full https address may stand side by side in one promotion, and both
  // are kept.
  const ads::PromotionList list =
      ads::ParsePromotionList(One(good + R"(, "pictures": ["a.svg", "https://cdn.example.com/x/b.png"])"));
  ASSERT_EQ(list.promotions.size(), 1u);
  EXPECT_EQ(list.promotions[0].pictures.size(), 2u);
  EXPECT_EQ(list.promotions[0].weight, 2);
}

// The roll runs from 0 up to but not including 1 and is spread over the total weight, here 3 + 1 =
// 4. A roll of 0.74 gives 2.96, which is below 3 and picks a; 0.75 gives exactly 3 and picks b.
TEST(PromotionList, TheDrawFollowsTheWeights) {
  ads::Promotion a, b;
  a.id = "a";
  a.weight = 3;
  b.id = "b";
  b.weight = 1;
  // The draw hands back one of these pointers, so the checks compare addresses and not contents.
  const std::vector<const ads::Promotion*> ready = {&a, &b};
  for (const double roll : {0.0, 0.5, 0.74}) EXPECT_EQ(ads::PickByWeight(ready, roll), &a) << roll;
  for (const double roll : {0.75, 0.99}) EXPECT_EQ(ads::PickByWeight(ready, roll), &b) << roll;
  // With nothing ready there is nothing to draw, and the caller gets null.
  EXPECT_EQ(ads::PickByWeight({}, 0.5), nullptr);
}

}  // namespace
