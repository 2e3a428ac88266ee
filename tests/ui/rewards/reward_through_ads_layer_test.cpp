// The reward dialogs with no stand-in for the ads: they ask the ads layer
// itself (pacing, mediation, a kit), here over a kit whose shows the test
// plays out. The home reward is paid once, on the frame that delivers the
// kit's result, for a video watched to the end, not for one closed early;
// without a fill it does not open.
#include <gtest/gtest.h>

#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "tests/services/fake_ad_kit.h"
#include "tests/ui/meta_dialogs_env.h"
#include "ui/meta_features.h"
#include "ui/rewards/dialog_home_reward.h"

namespace {

class RewardThroughAdsLayerTest : public meta_test::MetaDialogTest {
 protected:
  void SetUp() override {
    MetaDialogTest::SetUp();
    DialogServices::SetAds(nullptr);  // the real ads layer
    AdMediationManager::ResetForTests();
    auto owned = std::make_unique<services_test::FakeAdKit>();
    kit = owned.get();
    AdMediationManager::Instance().UseKit(std::move(owned));
    AdsManager::InitAds();
    Frames(1);
  }
  void TearDown() override {
    AdMediationManager::ResetForTests();
    MetaDialogTest::TearDown();
  }
  services_test::FakeAdKit* kit = nullptr;
};

TEST_F(RewardThroughAdsLayerTest, TheHomeRewardIsPaidOnceForAVideoWatchedToTheEnd) {
  std::vector<int> codes;
  ASSERT_TRUE(meta_features::OpenHomeReward([&](std::optional<int> c) { codes.push_back(c.value_or(-1)); }));
  Seconds(0.5f);
  DialogHomeRewardView* view = DialogHomeRewardView::Instance();
  ASSERT_NE(view->selectedItem, nullptr);
  const User before = Stored();

  // Closed before its end: nothing.
  Click(view->btnClaim.get());
  ASSERT_EQ(kit->Count("ShowRewarded"), 1u);
  kit->listener->OnRewardedHidden();
  Frames(2);
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(codes.empty());

  // Watched to the end: paid on the frame that delivers it, and only once.
  Click(view->btnClaim.get());
  ASSERT_EQ(kit->Count("ShowRewarded"), 2u);
  kit->listener->OnRewardReceived();
  kit->listener->OnRewardedHidden();
  EXPECT_EQ(Stored(), before);
  Frames(1);
  kit->listener->OnRewardedHidden();  // a second close report pays nothing more
  Frames(3);
  EXPECT_EQ(codes, std::vector<int>{DialogHomeReward::ACTION_CLAIM});
  const User after = Stored();
  const int n = view->selectedItem->numReward;
  EXPECT_EQ((after.coin - before.coin) + (after.power - before.power) + (after.bullet - before.bullet), n);
}

TEST_F(RewardThroughAdsLayerTest, WithoutAFillTheHomeRewardDoesNotOpen) {
  AdMediationManager::ResetForTests();
  auto owned = std::make_unique<services_test::FakeAdKit>();
  owned->rewardFill = false;
  AdMediationManager::Instance().UseKit(std::move(owned));
  AdsManager::InitAds();
  Frames(1);
  EXPECT_FALSE(meta_features::OpenHomeReward());
}

}  // namespace
