// The reward notice from its shipped template: the icon of each reward type
// at its own size, the amount and the text, and how long it stays.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialogs/get_reward.h"

namespace {

// Raises reward notices through GetReward::Create and Show, then reads the widgets of the shared
// GetRewardView or steps time with Seconds to see when it closes. The fixture first copies the
// shipped template and dialog art into the scratch data folder, so the tests look at the real
// layout.
class GetRewardTest : public dialog_test::DialogTest {
 protected:
  // The copies come before the base SetUp so that it finds them in place. copy_file without
  // options throws if the target exists, and it makes no folders, hence create_directories before
  // the art.
  void SetUp() override {
    const std::filesystem::path shipped = TEST_DATA_DIR;
    std::filesystem::copy_file(shipped / "Prefabs/GetReward.json", data.dir / "Prefabs/GetReward.json");
    std::filesystem::create_directories(data.dir / "art/ui");
    std::filesystem::copy(shipped / "art/ui/dialog", data.dir / "art/ui/dialog", std::filesystem::copy_options::recursive);
    DialogTest::SetUp();
  }
  GetRewardView* Show(int num, GetReward::RewardType type, const std::string& content) {
    GetReward::Create(num, type, content)->Show();
    return GetRewardView::Instance();
  }
};

TEST_F(GetRewardTest, ShowsTheIconOfItsTypeTheAmountAndTheText) {
  using T = GetReward::RewardType;
  std::set<std::string> pictures;
  for (T type : {T::COIN, T::POWER, T::BULLET, T::HEART, T::FREE_SPIN, T::LEAF}) {
    GetRewardView* view = Show(1500, type, "You got 1,500 coins");
    const size_t index = static_cast<size_t>(type);
    // The type's value is the index into sprites; this stops the test before an out-of-range read.
    ASSERT_LT(index, view->sprites.size());
    EXPECT_EQ(view->icon.As<eng::UiImage>()->picture, view->sprites[index]);
    pictures.insert(view->sprites[index]);
    EXPECT_EQ(view->textNum.As<eng::UiText>()->text, "+1,500");
    EXPECT_EQ(view->textContent.As<eng::UiText>()->text, "You got 1,500 coins");
    view->Close();
    Seconds(0.3f);
  }
  EXPECT_EQ(pictures.size(), 6u) << "one icon per reward type";
}

TEST_F(GetRewardTest, TheIconTakesThePicturesOwnSize) {
  data.Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">)"
                         R"(<rect width="96" height="64" fill="#fc0"/></svg>)");
  GetRewardView* view = GetRewardView::Instance();
  // With a single picture only index 0 is valid, so COIN has to be the first type. Unequal sides,
  // 96 by 64, would show up swapped axes.
  view->sprites = {"wide.svg"};
  GetReward::Create(1, GetReward::RewardType::COIN, "")->Show();
  const eng::Vec2 size = view->icon.As<eng::UiRect>()->sizeDelta;
  EXPECT_FLOAT_EQ(size.x, 96);
  EXPECT_FLOAT_EQ(size.y, 64);
}

TEST_F(GetRewardTest, ClosesTwoSecondsAfterOpeningOrAtOnceOnItsButton) {
  Show(5, GetReward::RewardType::HEART, "");
  // Still awake at 2.2 s, no longer the showing dialog by 2.4 s and asleep by 2.7 s: the two
  // seconds come on top of about 0.3 s of opening.
  Seconds(0.3f + 1.9f);
  EXPECT_TRUE(GetRewardView::IsAwake());
  Seconds(0.2f);
  EXPECT_FALSE(DialogManager::showingDialog);
  Seconds(0.3f);
  EXPECT_FALSE(GetRewardView::IsAwake());

  GetRewardView* view = Show(5, GetReward::RewardType::HEART, "");
  Seconds(0.4f);
  Click(view->btnClose.get());
  Seconds(0.25f);
  EXPECT_FALSE(GetRewardView::IsAwake());
}

TEST_F(GetRewardTest, ANewNoticeOverAnOpenOneReplacesItAndRestartsTheTimer) {
  Show(5, GetReward::RewardType::COIN, "first");
  Seconds(1.5f);
  GetRewardView* view = Show(7, GetReward::RewardType::LEAF, "second");
  EXPECT_EQ(view->textNum.As<eng::UiText>()->text, "+7");
  // Now 3 s after the first notice, whose own timer would have ended by 2.4 s, but only 1.5 s
  // after the second.
  Seconds(1.5f);
  EXPECT_TRUE(GetRewardView::IsAwake()) << "the second notice has its own 2 s";
  Seconds(1.f);
  EXPECT_FALSE(DialogManager::showingDialog);
}

}  // namespace
