// The game scene's free lists: an empty list copies its template at the
// origin under the manager's parent, a freed object comes back first, a
// second Remove adds nothing, and the indexed lists keep one list per index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "level/pooling_manager.h"
#include "tests/engine/core/test_engine.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a temporary data folder with two small prefab files, a headless engine reading
// from it, and a manager on a child of "Level". Objects are taken with a Get call and handed back
// with the matching Remove call, and the tests compare the returned pointers and look into the
// public lists in between. The bubble's file has a position and scale other than the expected
// ones, so a copy that kept either is noticed. TearDown ends the engine before it deletes the
// folder.
class PoolingManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder, which
    // TearDown deletes whole.
    dir = fs::temp_directory_path() / ("pooling-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Prefabs");
    std::ofstream(dir / "Prefabs" / "Bubble.json") << R"({ "name": "Bubble", "position": [4, 4], "scale": [2, 2] })";
    std::ofstream(dir / "Prefabs" / "Chip0.json") << R"({ "name": "Chip0" })";
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(dir.string()));
    engine->types().Register<PoolingManager>();
    parent = engine->activeScene().CreateObject("Level");
    manager = engine->activeScene().CreateObject("Pools", parent)->AddBehaviour<PoolingManager>();
    manager->swimBubblePrefab = "Prefabs/Bubble";
    // One entry makes 0 the one valid index, so the later request for index 3 lies past the end.
    manager->breakPathPrefabs = {"Prefabs/Chip0"};
  }
  void TearDown() override {
    engine.reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<eng::Engine> engine;
  eng::GameObject* parent = nullptr;
  PoolingManager* manager = nullptr;
};

TEST_F(PoolingManagerTest, CopiesAtTheOriginWhenEmptyAndReusesFreedObjects) {
  eng::GameObject* a = manager->GetSwimBubble();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_EQ(a->localPosition(), eng::Vec3(0, 0, 0));
  EXPECT_EQ(a->localScale(), eng::Vec3(1, 1, 1));
  a->SetPosition({7, 3, 0});
  manager->RemoveSwimBubble(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->position(), eng::Vec3(0, 0, 0));
  manager->RemoveSwimBubble(a);  // already free
  EXPECT_EQ(manager->listSwimBubble.size(), 1u);
  EXPECT_EQ(manager->GetSwimBubble(), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_NE(manager->GetSwimBubble(), a);  // the list is empty again: a new copy
}

TEST_F(PoolingManagerTest, IndexedListsAppearOnTheFirstRemoveAndUnknownIndicesGiveNothing) {
  EXPECT_TRUE(manager->dicBreakPathList.empty());
  eng::GameObject* chip = manager->GetBreakPath(0);
  ASSERT_NE(chip, nullptr);
  // Taking a copy leaves the lists untouched; the entry for index 0 comes with the Remove below.
  EXPECT_TRUE(manager->dicBreakPathList.empty());
  manager->RemoveBreakPath(chip, 0);
  EXPECT_EQ(manager->dicBreakPathList[0].size(), 1u);
  EXPECT_EQ(manager->GetBreakPath(0), chip);
  EXPECT_EQ(manager->GetBreakPath(3), nullptr);
  EXPECT_EQ(manager->GetHeart(), nullptr);  // no template set
}

TEST_F(PoolingManagerTest, AFreedObjectDestroyedWithItsParentIsNotHandedOut) {
  eng::GameObject* a = manager->GetSwimBubble();
  manager->RemoveSwimBubble(a);
  // The free list still holds this object when it is destroyed, so the next Get has to pass over
  // it. The old pointer is not used again.
  engine->activeScene().Destroy(a);
  eng::GameObject* b = manager->GetSwimBubble();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeSelf());
}

}  // namespace
