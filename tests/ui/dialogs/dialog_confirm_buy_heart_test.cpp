// The heart offer from its shipped template: what it enables, the free-heart
// video when it pays and when it fails, the small shop path, and Close.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_text.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "tests/ui/dialogs/revive_dialogs_test_env.h"
#include "ui/widgets/base_button.h"

namespace {

class DialogConfirmBuyHeartTest : public revive_test::ReviveDialogsTest {
 protected:
  DialogConfirmBuyHeartView* Open(int hearts) {
    GameManager::me.heart = hearts;
    DialogConfirmBuyHeart::Create(Recorder(codes))->Show();
    Seconds(0.4f);
    return DialogConfirmBuyHeartView::IsAwake() ? DialogConfirmBuyHeartView::Instance() : nullptr;
  }
  static bool Enabled(const WidgetRef& button) { return button.As<BaseButton>()->isEnable; }

  std::vector<int> codes;
};

TEST_F(DialogConfirmBuyHeartTest, WithoutAVideoOrAShopOnlyCloseIsLive) {
  // Must exist before Open, because it collects only the error lines logged during its lifetime.
  dialog_test::ErrorCapture errors;
  DialogConfirmBuyHeartView* view = Open(0);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  EXPECT_EQ(view->textNumHeart.As<eng::UiText>()->text, "0");
  EXPECT_FALSE(Enabled(view->btnWatchVideo)) << "no rewarded video can be shown";
  // Without a shop the button is hidden, whereas a missing video only disables its button.
  EXPECT_FALSE(view->btnOpenShop->activeSelf()) << "there is no shop to open";
  EXPECT_TRUE(Enabled(view->btnClose));
  Click(view->btnClose.get());
  EXPECT_EQ(codes, std::vector<int>{DialogConfirmBuyHeart::ACTION_CLOSE});
  Seconds(0.3f);
  EXPECT_FALSE(DialogConfirmBuyHeartView::IsAwake());
}

TEST_F(DialogConfirmBuyHeartTest, BackActsAsClose) {
  Open(0);
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes, std::vector<int>{DialogConfirmBuyHeart::ACTION_CLOSE});
}

TEST_F(DialogConfirmBuyHeartTest, TheVideoButtonWakesWhenAVideoLoadsOrBecomesAvailable) {
  // In the first pass canShow stays false, so only the event can wake the button; in the second no
  // event is pushed and the view has to notice canShow by itself within a frame.
  for (bool byEvent : {true, false}) {
    SCOPED_TRACE(byEvent ? "loaded event" : "ad service ready");
    videoAds->canShow = false;
    DialogConfirmBuyHeartView* view = Open(0);
    ASSERT_FALSE(Enabled(view->btnWatchVideo));
    // A loading event must not wake the button; only the loaded one may.
    if (byEvent) EventManager::PushEvent(UpdateRewardEvent(UpdateRewardEvent::TYPE_LOADING));
    Frames(1);
    EXPECT_FALSE(Enabled(view->btnWatchVideo));
    if (byEvent) EventManager::PushEvent(UpdateRewardEvent(UpdateRewardEvent::TYPE_LOADED));
    else videoAds->canShow = true;
    Frames(1);
    EXPECT_TRUE(Enabled(view->btnWatchVideo));
    view->OnCloseClick();
    Seconds(0.3f);
  }
}

TEST_F(DialogConfirmBuyHeartTest, AFailedVideoShowsTheToastAndLeavesTheOfferUsable) {
  videoAds->canShow = true;
  DialogConfirmBuyHeartView* view = Open(0);
  Click(view->btnWatchVideo.get());
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(GameManager::me.heart, 0);
  ASSERT_TRUE(ToastView::IsAwake());
  Seconds(0.4f);
  EXPECT_EQ(ToastView::Instance()->textContent.As<eng::UiText>()->text, "NO VIDEO RIGHT NOW, TRY AGAIN LATER");
  for (const WidgetRef* b : {&view->btnWatchVideo, &view->btnOpenShop, &view->btnClose})
    EXPECT_TRUE(Enabled(*b)) << b->fieldName();
  EXPECT_TRUE(view->IsOpen());
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(DialogConfirmBuyHeartTest, APaidVideoGivesOneHeartAndDisablesTheButtonsMeanwhile) {
  videoAds->canShow = true;
  // Holds the answer back in pendingSuccess, so the test can look at the dialog while the request
  // is still open.
  videoAds->answerLater = true;
  DialogConfirmBuyHeartView* view = Open(0);
  Click(view->btnWatchVideo.get());
  ASSERT_EQ(videoAds->requests.size(), 1u);
  EXPECT_EQ(videoAds->requests[0].description, "Level_12,Pos_0");
  for (const WidgetRef* b : {&view->btnWatchVideo, &view->btnOpenShop, &view->btnClose})
    EXPECT_FALSE(Enabled(*b)) << b->fieldName();
  // canShow is still true here, so the check that wakes the button in other tests must not do so
  // during a pending request.
  Frames(2);
  EXPECT_FALSE(Enabled(view->btnWatchVideo)) << "stays off while the video plays";
  videoAds->pendingSuccess();
  EXPECT_EQ(GameManager::me.heart, 1);
  EXPECT_EQ(codes, std::vector<int>{DialogConfirmBuyHeart::ACTION_WATCH_VIDEO_COMPLETE});
  Seconds(0.3f);
  EXPECT_FALSE(DialogConfirmBuyHeartView::IsAwake());
}

TEST_F(DialogConfirmBuyHeartTest, TheShopOpensOverTheOfferWhichClosesOnceAHeartIsThere) {
  DialogCallback shopClosed;
  DialogConfirmBuyHeartView::openHeartShop = [&](DialogCallback onClosed) { shopClosed = std::move(onClosed); };
  DialogConfirmBuyHeartView* view = Open(0);
  ASSERT_TRUE(view->btnOpenShop->activeSelf());
  Click(view->btnOpenShop.get());
  ASSERT_TRUE(shopClosed);
  EXPECT_EQ(codes, std::vector<int>{DialogConfirmBuyHeart::ACTION_OPEN_SHOP});
  EXPECT_TRUE(view->IsOpen()) << "the offer stays under the shop";
  shopClosed(0);
  EXPECT_TRUE(view->IsOpen()) << "nothing bought: the offer stays";
  GameManager::me.BuyHeart(1);
  EXPECT_EQ(view->textNumHeart.As<eng::UiText>()->text, "1");
  // The same callback as before now finds one heart instead of none, and that alone makes the
  // offer close.
  shopClosed(0);
  Seconds(0.3f);
  EXPECT_FALSE(DialogConfirmBuyHeartView::IsAwake());
  EXPECT_EQ(codes.size(), 1u) << "closing after the shop reports nothing more";
}

}  // namespace
