// Declared handlers on game behaviours: subscription at creation and removal
// at destruction, inherited declarations, declaration errors, delivery to
// deactivated and doomed subscribers, and the touch position.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/base_behaviour.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "tests/foundation/foundation_test_engine.h"

namespace {

/// Stands in for an incoming server message.
struct TestRankMessage : BusRecord {
  // Starts at 0, so the 7 sent by the test can only come from the delivered record.
  int rank = 0;
};
constexpr const char* kTestRankMessage = "SC_TEST_RANK";

// The basic subscriber of these tests. It counts coin events and keeps each pause value, so a test
// can tell how often and with what it was called.
class Listener : public BaseBehaviour {
  GAME_BEHAVIOUR(Listener, BaseBehaviour)
 public:
  static void DescribeHandlers(HandlerList<Listener>& h) {
    // Ties each event name to a member function whose parameter is that event's record type. The
    // calls chain, and their order is kept: the coin declaration comes first.
    h.Event(EventConst::UPDATE_COIN, &Listener::OnCoin).Event(EventConst::GAME_PAUSE, &Listener::OnPause);
  }
  int coins = 0;
  std::vector<bool> pauses;
  // Lets a test act in the middle of a push, for example destroy another listener or throw.
  std::function<void()> onCoin;

 private:
  void OnCoin(const UpdateCoinEvent&) {
    // Counted before the hook runs, so this delivery shows even if the hook throws.
    ++coins;
    if (onCoin) onCoin();
  }
  void OnPause(const GamePauseEvent& e) { pauses.push_back(e.pause); }
};
GAME_DEFINE_BEHAVIOUR(Listener)

class RevealingListener : public Listener {
  GAME_BEHAVIOUR(RevealingListener, Listener)
 public:
  // Names only the class's own two handlers; the two from Listener are collected as well, which
  // makes four.
  static void DescribeHandlers(HandlerList<RevealingListener>& h) {
    h.Event(EventConst::SHOW_HIDDEN_BLOCK, &RevealingListener::OnReveal)
        .Message(kTestRankMessage, &RevealingListener::OnRank);
  }
  int reveals = 0;
  int rank = 0;

 private:
  void OnReveal(const ShowHiddenBlockEvent&) { ++reveals; }
  // Copies the number out, because the record is a local variable of the sender.
  void OnRank(const TestRankMessage& m) { rank = m.rank; }
};
GAME_DEFINE_BEHAVIOUR(RevealingListener)

/// Declares nothing of its own: inherits Listener's handlers.
class PlainListener : public Listener {
  GAME_BEHAVIOUR(PlainListener, Listener)
};
GAME_DEFINE_BEHAVIOUR(PlainListener)

class ClashWithInherited : public Listener {
  GAME_BEHAVIOUR(ClashWithInherited, Listener)
 public:
  static void DescribeHandlers(HandlerList<ClashWithInherited>& h) {
    // Listener already handles this event. A second declaration in a derived class is a clash, not
    // an override.
    h.Event(EventConst::UPDATE_COIN, &ClashWithInherited::OnCoinAgain);
  }

 private:
  void OnCoinAgain(const UpdateCoinEvent&) {}
};
GAME_DEFINE_BEHAVIOUR(ClashWithInherited)

class ClashEventAndMessage : public BaseBehaviour {
  GAME_BEHAVIOUR(ClashEventAndMessage, BaseBehaviour)
 public:
  static void DescribeHandlers(HandlerList<ClashEventAndMessage>& h) {
    // One name is declared both as a server message and as an event, which must be refused even
    // though the handlers differ.
    h.Message(kTestRankMessage, &ClashEventAndMessage::OnRank).Event(kTestRankMessage, &ClashEventAndMessage::OnAny);
  }

 private:
  void OnRank(const TestRankMessage&) {}
  void OnAny(const BaseEvent&) {}
};
GAME_DEFINE_BEHAVIOUR(ClashEventAndMessage)

class WrongRecordForName : public BaseBehaviour {
  GAME_BEHAVIOUR(WrongRecordForName, BaseBehaviour)
 public:
  static void DescribeHandlers(HandlerList<WrongRecordForName>& h) {
    // The name belongs to UpdateCoinEvent but the handler takes GamePauseEvent; the mismatch is
    // found when the declarations are collected, before any push.
    h.Event(EventConst::UPDATE_COIN, &WrongRecordForName::OnPause);
  }

 private:
  void OnPause(const GamePauseEvent&) {}
};
GAME_DEFINE_BEHAVIOUR(WrongRecordForName)

/// Declared with the engine's macro only: its handlers would be lost.
class ForgotGameMacro : public Listener {
  ENGINE_BEHAVIOUR(ForgotGameMacro, Listener)
};
ENGINE_DEFINE_BEHAVIOUR(ForgotGameMacro)

/// Records what is subscribed when its own creation and destruction work runs.
class OrderProbe : public BaseBehaviour {
  GAME_BEHAVIOUR(OrderProbe, BaseBehaviour)
 public:
  static void DescribeHandlers(HandlerList<OrderProbe>& h) {
    // One message and one event, so that both kinds of subscription record get exactly one entry.
    h.Message(kTestRankMessage, &OrderProbe::OnRank).Event(EventConst::UPDATE_HEART, &OrderProbe::OnHeart);
  }
  // Static, because the test reads the destruction count after the probe itself has been
  // destroyed.
  static inline size_t subscribedAtCreate = 0, subscribedAtDestroy = 0;
  static inline size_t serverRecordAtCreate = 0, eventRecordAtCreate = 0;

 protected:
  void OnCreate() override {
    subscribedAtCreate = Subscribed();
    // Both classes have a member of this name; the qualifier selects the server message record
    // here and the event record on the next line.
    serverRecordAtCreate = NetworkBehaviour::eventDicInThis.size();
    eventRecordAtCreate = BaseBehaviour::eventDicInThis.size();
  }
  void OnDestroying() override { subscribedAtDestroy = Subscribed(); }

 private:
  size_t Subscribed() const {
    // Adds two yes-or-no answers: 2 means that both names are subscribed, less means that one or
    // both are missing.
    return EventManager::allEventDic().at(kTestRankMessage).Contains(this) +
           EventManager::allEventDic().at(EventConst::UPDATE_HEART).Contains(this);
  }
  void OnRank(const TestRankMessage&) {}
  void OnHeart(const UpdateHeartEvent&) {}
};
GAME_DEFINE_BEHAVIOUR(OrderProbe)

class BaseBehaviourEvents : public foundation_test::EngineFixture {
 protected:
  template <class T>
  T* Make(const char* name = "Obj") {
    // Each behaviour gets an object of its own, so destroying one listener's object leaves the
    // others alone.
    return scene().CreateObject(name)->AddBehaviour<T>();
  }
};

TEST_F(BaseBehaviourEvents, SubscribedFromCreationUntilDestruction) {
  auto* first = Make<Listener>();
  auto* second = Make<Listener>();
  BaseBehaviour::PushEvent(UpdateCoinEvent());
  EXPECT_EQ(first->coins, 1);
  EXPECT_EQ(second->coins, 1);

  scene().Destroy(&first->gameObject());
  BaseBehaviour::PushEvent(UpdateCoinEvent());
  EXPECT_EQ(second->coins, 2);
  // The count shows that the destroyed listener's entry is really gone, not merely passed over
  // during delivery.
  EXPECT_EQ(EventManager::SubscriberCount(EventConst::UPDATE_COIN), 1u);
}

TEST_F(BaseBehaviourEvents, InheritedDeclarationsAreSubscribedToo) {
  auto* derived = Make<RevealingListener>("Brick");
  auto* plain = Make<PlainListener>();
  ASSERT_EQ(RevealingListener::StaticHandlers().declarations.size(), 4u);
  // Declarations of the base class come before those of the derived class.
  EXPECT_EQ(RevealingListener::StaticHandlers().declarations[0].declaredBy, "Listener");

  BaseBehaviour::PushEvent(UpdateCoinEvent());
  BaseBehaviour::PushEvent(ShowHiddenBlockEvent());
  TestRankMessage rank;
  rank.rank = 7;
  // Sent by name with a pointer to the record, the way a server message arrives; the other events
  // here go through BaseBehaviour::PushEvent.
  EventManager::PushEvent(kTestRankMessage, {&rank});

  EXPECT_EQ(derived->coins, 1);
  EXPECT_EQ(derived->reveals, 1);
  EXPECT_EQ(derived->rank, 7);
  EXPECT_EQ(plain->coins, 1);
}

TEST_F(BaseBehaviourEvents, CreationAndDestructionWorkSeeTheSubscriptions) {
  auto* probe = Make<OrderProbe>();
  // Both subscriptions already exist when OnCreate runs, and they still exist in OnDestroying;
  // they are removed only after that.
  EXPECT_EQ(OrderProbe::subscribedAtCreate, 2u);
  EXPECT_EQ(OrderProbe::serverRecordAtCreate, 1u);
  EXPECT_EQ(OrderProbe::eventRecordAtCreate, 1u);
  scene().Destroy(&probe->gameObject());
  EXPECT_EQ(OrderProbe::subscribedAtDestroy, 2u);
  EXPECT_EQ(EventManager::SubscriberCount(kTestRankMessage), 0u);
  EXPECT_EQ(EventManager::SubscriberCount(EventConst::UPDATE_HEART), 0u);
}

TEST_F(BaseBehaviourEvents, DuplicateOrMismatchedDeclarationsAreRefused) {
  // Collecting the declarations is enough to raise the error; no object is needed.
  EXPECT_THROW(ClashWithInherited::StaticHandlers(), std::logic_error);
  EXPECT_THROW(ClashEventAndMessage::StaticHandlers(), std::logic_error);
  EXPECT_THROW(WrongRecordForName::StaticHandlers(), std::logic_error);
  // The same error also stops the behaviour from being added to an object.
  EXPECT_THROW(Make<ClashWithInherited>(), std::logic_error);
  EXPECT_THROW(Make<ForgotGameMacro>(), std::logic_error);
}

TEST_F(BaseBehaviourEvents, DeactivatedBehaviourStillReceives) {
  auto* enemy = Make<Listener>("Enemy");
  // Deactivated after its creation, so it keeps its subscriptions.
  enemy->gameObject().SetActive(false);
  GamePauseEvent pause;
  pause.pause = true;
  BaseBehaviour::PushEvent(pause);
  EXPECT_EQ(enemy->pauses, (std::vector<bool>{true}));
}

TEST_F(BaseBehaviourEvents, ObjectCreatedInactiveSubscribesWhenFirstActivated) {
  eng::GameObject* obj = scene().CreateObject("Pooled");
  // Must come before AddBehaviour: on an inactive object the behaviour's creation work, and with
  // it the subscription, waits for the first activation.
  obj->SetActive(false);
  auto* pooled = obj->AddBehaviour<Listener>();
  BaseBehaviour::PushEvent(UpdateCoinEvent());
  EXPECT_EQ(pooled->coins, 0);
  obj->SetActive(true);
  // Switching the object off again doesn't undo the subscription. The count ends at 1 because the
  // push made before activation is not delivered later.
  obj->SetActive(false);
  BaseBehaviour::PushEvent(UpdateCoinEvent());
  EXPECT_EQ(pooled->coins, 1);
}

TEST_F(BaseBehaviourEvents, HandlerDestroyingOtherSubscribersDoesNotStopTheirDelivery) {
  auto* killer = Make<Listener>();
  auto* victim = Make<Listener>();
  auto* bystander = Make<Listener>();
  // The killer subscribed first, so its handler runs before the victim has had its turn.
  killer->onCoin = [&] { scene().Destroy(&victim->gameObject()); };
  // Inside a frame, as in the game: the victim goes at the frame's end.
  InFrame([&] {
    BaseBehaviour::PushEvent(UpdateCoinEvent());
    EXPECT_EQ(victim->coins, 1);
  });
  // Without this the second push would call Destroy again on a victim that no longer exists.
  killer->onCoin = nullptr;
  BaseBehaviour::PushEvent(UpdateCoinEvent());
  EXPECT_EQ(killer->coins, 2);
  EXPECT_EQ(bystander->coins, 2);
  // Three listeners subscribed and the victim has gone, which leaves two.
  EXPECT_EQ(EventManager::SubscriberCount(EventConst::UPDATE_COIN), 2u);
}

TEST_F(BaseBehaviourEvents, SubscriberFreedMidPushIsSkipped) {
  auto* killer = Make<Listener>();
  auto* victim = Make<Listener>();
  auto* bystander = Make<Listener>();
  // Unlike Destroy inside a frame, this frees the victim while the push is still going through the
  // subscribers, so the push has to notice the removal before it reaches the victim's entry.
  killer->onCoin = [&] { scene().DestroyImmediate(&victim->gameObject()); };
  BaseBehaviour::PushEvent(UpdateCoinEvent());  // must not touch the freed victim
  EXPECT_EQ(bystander->coins, 1);
  EXPECT_EQ(EventManager::SubscriberCount(EventConst::UPDATE_COIN), 2u);
}

TEST_F(BaseBehaviourEvents, ErrorInAHandlerEndsThePush) {
  auto* thrower = Make<Listener>();
  auto* later = Make<Listener>();
  thrower->onCoin = [] { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(BaseBehaviour::PushEvent(UpdateCoinEvent()), std::runtime_error);
  // The later listener subscribed second, so a count of 0 shows that delivery follows the order of
  // subscription and stops at the exception.
  EXPECT_EQ(later->coins, 0);
}

TEST_F(BaseBehaviourEvents, RecordOfTheWrongTypeIsAnError) {
  auto* listener = Make<Listener>();
  GamePauseEvent pause;
  EXPECT_THROW(EventManager::PushEvent(EventConst::UPDATE_COIN, {&pause}), std::invalid_argument);
  // An empty argument list is refused just like a record of another type, and in neither case does
  // the handler run.
  EXPECT_THROW(EventManager::PushEvent(EventConst::UPDATE_COIN, {}), std::invalid_argument);
  EXPECT_EQ(listener->coins, 0);
}

TEST_F(BaseBehaviourEvents, TouchPositionGoesThroughTheMainCamera) {
  auto* listener = Make<Listener>();
  // Without a main camera there is nothing to convert the position with, so the call throws.
  EXPECT_THROW(listener->GetTouchPos(), std::logic_error);

  eng::GameObject* camObj = scene().CreateObject("Main Camera");
  camObj->SetPosition({10, -3, -10});
  camObj->AddBehaviour<eng::Camera>()->orthographicSize = 4;
  // Half the view's width is its half height times the aspect ratio: 4 x 1280 / 720, about 7.11
  // units.
  const float halfWidth = 4.f * 1280.f / 720.f;

  eng::Vec3 origin = listener->GetTouchPos();
  EXPECT_NEAR(origin.x, 10 - halfWidth, 1e-3);
  // With no pointer input yet the position is the screen's top-left corner: x is 10 - 7.11, about
  // 2.89, and y is -3 + 4 = 1. The z is 1 whatever the camera's depth of -10.
  EXPECT_NEAR(origin.y, 1, 1e-3);
  EXPECT_EQ(origin.z, 1);

  // The middle of the 1280 x 720 screen, which must map to the camera's own x and y. The frame
  // that follows lets the input system take in the injected pointer.
  engine->input().InjectPointer(1, {640, 360}, true);
  Frame();
  eng::Vec3 centre = listener->GetTouchPos();
  EXPECT_NEAR(centre.x, 10, 1e-3);
  EXPECT_NEAR(centre.y, -3, 1e-3);
  EXPECT_EQ(centre.z, 1);
}

}  // namespace
