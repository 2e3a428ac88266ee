// Singleton managers: one object per type, made in the persistent scene with
// Init, or found in a scene without it; none once destroyed; a new engine
// starts afresh.
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/handler_list.h"
#include "tests/foundation/foundation_test_engine.h"

namespace {

// Counts its Init calls, so a test can tell a newly made instance from one handed out again.
class ProbeSceneManager : public Singleton<ProbeSceneManager> {
  GAME_BEHAVIOUR(ProbeSceneManager, Singleton<ProbeSceneManager>)
 public:
  void Init() override { ++inits; }
  int inits = 0;
};
GAME_DEFINE_BEHAVIOUR(ProbeSceneManager)

class ProbeConnection : public Singleton<ProbeConnection> {
  GAME_BEHAVIOUR(ProbeConnection, Singleton<ProbeConnection>)
 public:
  void Init() override {
    // Init may ask for its own instance: the lock is re-entrant and the
    // object is already handed out.
    sawItself = Instance() == this;
  }
  bool sawItself = false;
  // Static because it is read after the object is gone. It keeps its value from test to test, so a
  // test that checks it sets it to 0 first.
  static inline int closed = 0;

 protected:
  void OnSingletonDestroy() override { ++closed; }
};
GAME_DEFINE_BEHAVIOUR(ProbeConnection)

class ProbePool : public Singleton<ProbePool> {
  GAME_BEHAVIOUR(ProbePool, Singleton<ProbePool>)
 public:
  // Stays 0 when the instance was found in a scene rather than made by Instance.
  void Init() override { ++inits; }
  int inits = 0;
};
GAME_DEFINE_BEHAVIOUR(ProbePool)

class FailingManager : public Singleton<FailingManager> {
  GAME_BEHAVIOUR(FailingManager, Singleton<FailingManager>)
 public:
  void Init() override { throw std::runtime_error("set-up failed"); }
};
GAME_DEFINE_BEHAVIOUR(FailingManager)

using SingletonTest = foundation_test::EngineFixture;

TEST_F(SingletonTest, EachTypeGetsItsOwnPersistentObject) {
  ProbeSceneManager* scenes = ProbeSceneManager::Instance();
  ProbeConnection* connection = ProbeConnection::Instance();
  ASSERT_NE(scenes, nullptr);
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(scenes->gameObject().name(), "(Singleton) ProbeSceneManager");
  EXPECT_EQ(connection->gameObject().name(), "(Singleton) ProbeConnection");
  EXPECT_EQ(scenes->gameObject().scene(), &engine->persistentScene());
  EXPECT_NE(&scenes->gameObject(), &connection->gameObject());
  EXPECT_TRUE(connection->sawItself);

  // A second request returns the same object and does not run Init again.
  EXPECT_EQ(ProbeSceneManager::Instance(), scenes);
  EXPECT_EQ(scenes->inits, 1);

  // Changing the active scene must not touch the instance, which lives in the persistent scene.
  engine->ResetScene("Next");
  EXPECT_EQ(ProbeSceneManager::Instance(), scenes);
}

TEST_F(SingletonTest, ObjectFoundInASceneIsHandedOutWithoutInit) {
  // An object without a ProbePool, which the search has to pass over.
  scene().CreateObject("Decoy");
  // Placed before the first call to Instance, which would otherwise make an object of its own.
  auto* placed = scene().CreateObject("Pools")->AddBehaviour<ProbePool>();
  EXPECT_EQ(ProbePool::Instance(), placed);
  EXPECT_EQ(placed->inits, 0);
  // Being handed out does not move the object to the persistent scene.
  EXPECT_EQ(placed->gameObject().scene(), &scene());
}

TEST_F(SingletonTest, NoneAfterTheObjectIsDestroyed) {
  ProbeConnection* connection = ProbeConnection::Instance();
  // An instance from an earlier test may already have raised the count.
  ProbeConnection::closed = 0;
  engine->persistentScene().Destroy(&connection->gameObject());
  Frame();
  EXPECT_EQ(ProbeConnection::closed, 1);
  // Once destroyed, the type answers null instead of making a replacement; the search by name
  // below confirms that no new object appeared.
  EXPECT_EQ(ProbeConnection::Instance(), nullptr);
  EXPECT_EQ(engine->persistentScene().Find("(Singleton) ProbeConnection"), nullptr);
}

TEST_F(SingletonTest, NewEngineStartsAfresh) {
  ProbeSceneManager* first = ProbeSceneManager::Instance();
  // Puts the type into its destroyed state, so that the new engine below has something to clear.
  engine->persistentScene().Destroy(&first->gameObject());
  Frame();
  ASSERT_EQ(ProbeSceneManager::Instance(), nullptr);

  engine.reset();
  // Having no engine at all is an error and throws, unlike a destroyed instance, which gives null.
  EXPECT_THROW(ProbeSceneManager::Instance(), std::logic_error);
  engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig());
  ProbeSceneManager* second = ProbeSceneManager::Instance();
  ASSERT_NE(second, nullptr);
  // The count shows that this object is new and initialised. Its address would prove nothing,
  // since memory can be reused.
  EXPECT_EQ(second->inits, 1);
}

TEST_F(SingletonTest, FailedInitReachesTheCaller) {
  // The exception from Init passes through Instance instead of being swallowed.
  EXPECT_THROW(FailingManager::Instance(), std::runtime_error);
  // The object was handed out before Init ran, so the next call returns it.
  EXPECT_NE(FailingManager::Instance(), nullptr);
}

}  // namespace
