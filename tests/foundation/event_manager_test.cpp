// The bus itself: silence without subscribers, order of delivery, the
// subscribers a push walks when handlers change them, errors ending a push.
#include "foundation/event_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events.h"

namespace {

/// Subscribes plain keys under one test-only name and removes them after.
class EventManagerTest : public ::testing::Test {
 protected:
  // All of the fixture's subscriptions go under this one name, and the destructor cleans up this
  // name only.
  static constexpr const char* kName = "TEST_BUS_EVENT";
  // The handlers capture this and the bus outlives the fixture, so a handler left behind would run
  // on a destroyed object. All four keys are removed whether or not the test subscribed them.
  ~EventManagerTest() override {
    for (const int& k : keys) EventManager::RemoveEvent(kName, &k);
  }
  // The address of keys[index] identifies the subscriber, so index must be 0 to 3 and a repeated
  // index means the same subscriber. The index is recorded before body runs, so a handler that
  // throws still shows in calls.
  void Subscribe(int index, std::function<void()> body = {}) {
    EventManager::AddEvent(kName, &keys[index], [this, index, body](EventArgs) {
      calls.push_back(index);
      if (body) body();
    });
  }
  void Push() { EventManager::PushEvent(kName, {}); }

  // The tests use only the addresses of these elements, as subscriber keys; the values play no
  // part.
  int keys[4] = {};
  std::vector<int> calls;
};

TEST(EventManager, PushWithoutSubscribersIsSilent) {
  EXPECT_NO_THROW(EventManager::PushEvent(UpdateLeafEvent()));
  EXPECT_NO_THROW(EventManager::PushEvent("NEVER_SUBSCRIBED", {}));
  EXPECT_EQ(EventManager::SubscriberCount("NEVER_SUBSCRIBED"), 0u);
}

TEST_F(EventManagerTest, DeliversInRegistrationOrderAndReplacesInPlace) {
  Subscribe(2);
  Subscribe(0);
  Subscribe(1);
  Subscribe(0);  // second handler for key 0: replaces, keeps its place
  Push();
  EXPECT_EQ(calls, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(EventManager::SubscriberCount(kName), 3u);
}

TEST_F(EventManagerTest, RemoveIsIdempotentAndLeavesTheEmptyMap) {
  Subscribe(0);
  EventManager::RemoveEvent(kName, &keys[0]);
  // A key already removed, a key never added and a name never used must each be a no-op.
  EventManager::RemoveEvent(kName, &keys[0]);
  EventManager::RemoveEvent(kName, &keys[1]);
  EventManager::RemoveEvent("NEVER_SUBSCRIBED", &keys[1]);
  Push();
  EXPECT_TRUE(calls.empty());
  // Removing the last subscriber keeps the name's entry, now empty, in the dictionary.
  auto it = EventManager::allEventDic().find(kName);
  ASSERT_NE(it, EventManager::allEventDic().end());
  EXPECT_TRUE(it->second.empty());
}

TEST_F(EventManagerTest, ChangesDuringAPushTakeEffectFromTheNextPush) {
  // Key 0 removes key 1 (still called now) and adds key 3 (not called now).
  Subscribe(0, [this] {
    // In the first push this leaves keys 0 and 2, a count of 2, so key 3 is added. In the second
    // push the count is already 3 and nothing is added.
    EventManager::RemoveEvent(kName, &keys[1]);
    if (EventManager::SubscriberCount(kName) < 3) Subscribe(3);
  });
  Subscribe(1);
  Subscribe(2);
  Push();
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
  calls.clear();
  Push();
  EXPECT_EQ(calls, (std::vector<int>{0, 2, 3}));
}

TEST_F(EventManagerTest, AnErrorEndsThePushAndReachesThePublisher) {
  Subscribe(0);
  Subscribe(1, [] { throw std::runtime_error("handler failed"); });
  Subscribe(2);
  EXPECT_THROW(Push(), std::runtime_error);
  // Key 1 was recorded before its body threw; key 2 was never reached.
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  // The bus is intact afterwards.
  calls.clear();
  EventManager::RemoveEvent(kName, &keys[1]);
  Push();
  EXPECT_EQ(calls, (std::vector<int>{0, 2}));
}

TEST_F(EventManagerTest, EventPushCarriesTheEventUnderItsName) {
  const BusRecord* seen = nullptr;
  size_t count = 0;
  // The handler refers to locals of this test and sits under a name the destructor does not clean,
  // so it has to be removed before the test returns.
  EventManager::AddEvent(EventConst::GAME_PAUSE, &keys[0], [&](EventArgs args) {
    count = args.size();
    seen = args[0];
  });
  GamePauseEvent pause;
  pause.pause = true;
  EventManager::PushEvent(pause);
  EventManager::RemoveEvent(EventConst::GAME_PAUSE, &keys[0]);
  EXPECT_EQ(count, 1u);
  // Equal addresses show that the handler received the published object itself, not a copy.
  EXPECT_EQ(seen, &pause);
}

TEST(EventManager, EventsCarryTheirDeclaredNames) {
  EXPECT_EQ(UpdateCoinEvent().messageName, "UPDATE_COIN");
  EXPECT_EQ(UpdateShopCharacterEvent().messageName, "UPDATE_SHOP_CHARACTER");
  EXPECT_EQ(UpdateRewardInterEvent().messageName, "UPDATE_REWARD_INTER_EVENT");
  EXPECT_EQ(UpdateRewardEvent(UpdateRewardEvent::TYPE_LOAD_FAIL).type, 3);
  EXPECT_TRUE(ShowAdsGameEvent(true).show);

  UpdateBuyEvent buy;
  // Each call returns the event it was made on, so the chain fills one object and leaves the
  // untouched amounts at 0.
  UpdateBuyEvent& same = buy.BuyPower(-1).BuyHeart(2);
  EXPECT_EQ(&same, &buy);
  EXPECT_EQ(buy.numPower, -1);
  EXPECT_EQ(buy.numHeart, 2);
  EXPECT_EQ(buy.numBullet, 0);
  EXPECT_EQ(buy.numLeaf, 0);
}

}  // namespace
