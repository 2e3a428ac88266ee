// The magnet's field and the swim bubbles, on the fixture level. The field
// pulls the coins, leaves, pine cones and stars that come within its radius
// while a magnet lasts, and nothing else; it rides on the hero without being
// his child. A bubble rises faster up to its top speed and goes back to the
// scene's pool at the surface of its sea, or when its fade ends, and the
// pool hands the same one out again.
#include "tests/game/game_session_env.h"

#include <map>

#include "engine/physics/collider.h"
#include "game/skills/magnet_collect.h"
#include "game/skills/swim_bubble.h"
#include "level/magnet_target.h"
#include "level/pooling_manager.h"

namespace game_test {
namespace {

struct FixturePulled : eng::Behaviour, MagnetTarget {
  int pulls = 0;
  void FlyByMagnet() override { ++pulls; }
};

class MagnetTest : public GameSessionTest {
 protected:
  FixturePulled* Put(const char* tag, float dx, float dy = 0) {
    eng::GameObject* o = Trigger(tag, {pos().x + dx, kGroundTop + 0.5f + dy}, {0.5f, 0.5f});
    return o->AddBehaviour<FixturePulled>();
  }
  eng::GameObject* Field() const { return player()->magnetCollect.get(); }
};

TEST_F(MagnetTest, TheFieldPullsCollectiblesFromItsRadiusOnlyWhileTheMagnetLasts) {
  PlayUntilReady();
  std::map<std::string, FixturePulled*> near = {
      {"coin", Put("Coin", 2.2f)}, {"leaf", Put("Leaf", -2.2f)}, {"pine cone", Put("Pineal", 1.5f, 1.5f)},
      {"star", Put("Star", 0, 2.5f)}};
  FixturePulled* farCoin = Put("Coin", 4.5f);
  FixturePulled* enemy = Put("Enemy", 1.5f);
  Frames(5);
  for (const auto& [what, o] : near) EXPECT_EQ(o->pulls, 0) << what << ": no magnet yet";

  player()->EatMagnet();
  Frames(3);
  for (const auto& [what, o] : near) EXPECT_EQ(o->pulls, 1) << what;
  EXPECT_EQ(farCoin->pulls, 0) << "outside the radius";
  EXPECT_EQ(enemy->pulls, 0) << "not a collectible";
  ASSERT_NE(Field(), nullptr);
  EXPECT_NE(Field()->parent(), &player()->gameObject()) << "beside the hero, not his child";
  EXPECT_FLOAT_EQ(Field()->position().x, pos().x);

  Frames(40, {eng::Key::Right});  // the far coin comes within reach
  EXPECT_EQ(farCoin->pulls, 1);
  EXPECT_NEAR(Field()->position().x, pos().x, 0.01f) << "the field rides on the hero";

  Frames(static_cast<int>(player()->timeMagnet / kFrame));
  EXPECT_FALSE(player()->powerUps.isMagnet);
  EXPECT_FALSE(Field()->activeSelf());
  FixturePulled* late = Put("Coin", 1.5f);
  Frames(5);
  EXPECT_EQ(late->pulls, 0) << "the magnet is over";
}

class SwimBubbleTest : public GameSessionTest {
 protected:
  SwimBubble* Bubble(eng::Vec3 at) {
    eng::GameObject* o = game->poolingManager->GetSwimBubble();
    o->SetPosition(at);
    SwimBubble* b = o->GetBehaviour<SwimBubble>();
    b->Run();
    return b;
  }
};

TEST_F(SwimBubbleTest, ABubbleRisesToItsSurfaceAndGoesBackToThePool) {
  PlayUntilReady();
  ASSERT_NE(game->poolingManager, nullptr);
  const float surface = kGroundTop + 4;
  Trigger("SeaCollider", {20, kGroundTop + 2}, {6, 4});
  SwimBubble* b = Bubble({20, kGroundTop + 0.3f, 0});
  Frames(30);
  EXPECT_TRUE(b->running);
  EXPECT_NEAR(b->velocity.y, b->gravityUp * 0.5f, 0.2f) << "rising faster and faster";
  float lastY = b->gameObject().position().y;
  for (int frames = 0; b->gameObject().activeSelf() && frames < 180; ++frames) {
    lastY = b->gameObject().position().y;
    Frame();
  }
  EXPECT_FALSE(b->gameObject().activeSelf()) << "gone at the surface";
  EXPECT_NEAR(lastY, surface, 0.5f) << "it went when it left the sea, not before";
  EXPECT_EQ(game->poolingManager->listSwimBubble.size(), 1u);
  EXPECT_EQ(Bubble({0, 0, 0}), b) << "the pool hands it out again";
}

TEST_F(SwimBubbleTest, ABubbleThatNeverReachesASurfaceEndsWithItsFade) {
  PlayUntilReady();
  SwimBubble* b = Bubble({20, kGroundTop + 0.3f, 0});
  Frames(static_cast<int>(SwimBubble::kFadeMinSeconds / kFrame) - 10);
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_LE(b->velocity.y, b->maxVelocityUp);
  EXPECT_FLOAT_EQ(b->velocity.y, b->maxVelocityUp) << "at its top speed by then";
  Frames(static_cast<int>((SwimBubble::kFadeMaxSeconds - SwimBubble::kFadeMinSeconds) / kFrame) + 20);
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_FALSE(b->running);
}

}  // namespace
}  // namespace game_test
