// Sea zones and water spouts: sizing from the generator's values, who swims,
// who dies, and the spout's timed cycle; the scrolling surface strip as drawn.
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "level/water/sea_collider.h"
#include "level/water/water.h"
#include "level/water/water_column.h"
#include "tests/level/hazards/hazard_fixture.h"

namespace hazard_test {
namespace {

// What an enemy's data carries for the sea.
class SwimmerData : public eng::Behaviour {
  ENGINE_BEHAVIOUR(SwimmerData, eng::Behaviour)
 public:
  bool notDieInSea = false;
  // SwimmerData is local to this file, so the sea code cannot name the type and has to find the
  // flag through this field name. Changing the string would make the fish count as a walker.
  static void DescribeFields(eng::FieldList<SwimmerData>& f) { f.add("notDieInSea", &SwimmerData::notDieInSea); }
};
ENGINE_DEFINE_BEHAVIOUR(SwimmerData)

class WaterTest : public HazardFixture {
 protected:
  // Builds the whole object tree before Init: a trigger box on the zone, a picture and a trigger
  // box on "Head", and a picture on "Body". Init fits these parts to the size 5 by 2, so they have
  // to exist by then, and isDead is set before it too.
  SeaCollider* Zone(bool deadly, eng::Vec3 at = {0, 0, 0}) {
    eng::GameObject* o = scene().CreateObject("Sea");
    o->SetPosition(at);
    o->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    eng::GameObject* head = scene().CreateObject("Head", o);
    head->AddBehaviour<eng::SpriteRenderer>();
    head->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    eng::GameObject* body = scene().CreateObject("Body", o);
    body->AddBehaviour<eng::SpriteRenderer>();
    auto* sea = o->AddBehaviour<SeaCollider>();
    sea->isDead = deadly;
    sea->Init(5, 2);
    return sea;
  }
  // Runs two frames after the move, so that the contact with a zone has begun or ended before the
  // test looks.
  void HeroAt(eng::Vec3 p) {
    hero->gameObject().SetPosition(p);
    Frames(2);
  }
};

TEST_F(WaterTest, ZoneOfFiveByTwoHasItsTriggersAndPicturesFitted) {
  SeaCollider* sea = Zone(false);
  auto* zone = sea->gameObject().GetBehaviour<eng::BoxCollider>();
  EXPECT_FLOAT_EQ(zone->size().x, 5);
  EXPECT_FLOAT_EQ(zone->size().y, 2);
  // A box 2 high centred on 0.5 covers y from -0.5 to 1.5, so the hero tests enter the zone at y
  // 0.5.
  EXPECT_FLOAT_EQ(zone->offset().y, 0.5f);
  eng::GameObject* head = sea->gameObject().FindChild("Head");
  EXPECT_FLOAT_EQ(head->GetBehaviour<eng::BoxCollider>()->size().y, 0.5f);
  EXPECT_FLOAT_EQ(head->localPosition().y, 1.5f);
  eng::GameObject* body = sea->gameObject().FindChild("Body");
  EXPECT_FLOAT_EQ(body->GetBehaviour<eng::SpriteRenderer>()->size.y, 1);
  EXPECT_FLOAT_EQ(body->localPosition().y, 0.5f);
}

TEST_F(WaterTest, HeroSwimsInsideAndWalksAgainOutside) {
  Zone(false);
  // Starting far outside makes the next move a real entry, wherever the fixture first put the
  // hero.
  HeroAt({20, 20, 0});
  HeroAt({0, 0.5f, 0});
  EXPECT_TRUE(hero->inSea());
  HeroAt({20, 20, 0});
  EXPECT_FALSE(hero->inSea());
  EXPECT_EQ(hero->seaExits, 1);
  EXPECT_FALSE(HeroHurt());
  EXPECT_TRUE(game.deaths.empty());
}

TEST_F(WaterTest, DeadlyZoneKillsAtOnceAndNeverLetsTheHeroSwim) {
  Zone(true);
  HeroAt({20, 20, 0});
  HeroAt({0, 0.5f, 0});
  EXPECT_EQ(game.deaths, std::vector<bool>{false}) << "one death, not by the timer";
  HeroAt({20, 20, 0});
  // The sum covers both directions: a deadly zone reports no entry, and no exit either when the
  // hero is moved away.
  EXPECT_EQ(hero->seaEntries + hero->seaExits, 0);
}

TEST_F(WaterTest, EnemiesThatCannotSwimDieOnEntry) {
  SeaCollider* sea = Zone(false);
  eng::Collider& fish = Enemy("Fish");
  fish.gameObject().AddBehaviour<SwimmerData>()->notDieInSea = true;
  // The handler is called directly, so neither enemy has to stand in the zone and no physics step
  // is needed.
  sea->OnTriggerEnter(fish);
  sea->OnTriggerEnter(Enemy("Walker"));
  ASSERT_EQ(killed.size(), 1u);
  EXPECT_EQ(killed[0], std::make_pair(std::string("Walker"), 1));
}

TEST_F(WaterTest, SpoutWaitsRisesStandsAndSinksOnItsTimer) {
  using S = WaterColumn::WaterColumnState;
  eng::GameObject* o = scene().CreateObject("Spout");
  o->SetPosition({4, 2, 0});
  eng::GameObject* body = scene().CreateObject("Body", o);
  auto* spout = o->AddBehaviour<WaterColumn>();
  spout->body.target = body;
  spout->Init(1);
  EXPECT_FLOAT_EQ(o->position().y, -8);  // sunk by distanceMoveUp
  EXPECT_FLOAT_EQ(spout->posUp.y, 2);

  // Counted from Init, the checks fall at 1.05, 3.95, 4.15, 4.75, 7.65 and 8.05 s. The first
  // second is the delay given to Init; the rise then begins between 3.95 and 4.15 s, after about 3
  // s at the bottom.
  Seconds(1.05f);
  EXPECT_EQ(spout->state, S::IN_BOTTOM);
  EXPECT_FALSE(body->activeSelf());
  Seconds(2.9f);
  EXPECT_EQ(spout->state, S::IN_BOTTOM);
  Seconds(0.2f);
  EXPECT_EQ(spout->state, S::MOVE_UP);
  EXPECT_TRUE(body->activeSelf());
  Seconds(0.6f);  // the rise closes 10 units to 0.1 in about 0.42 s
  EXPECT_EQ(spout->state, S::IN_TOP);
  // The rise may end up to 0.1 short of the top, hence the tolerance; the bottom position below is
  // compared without one.
  EXPECT_NEAR(o->position().y, 2, 0.1f);
  Seconds(2.9f);
  EXPECT_EQ(spout->state, S::DISAPPEAR);
  Seconds(0.4f);
  EXPECT_EQ(spout->state, S::IN_BOTTOM);
  EXPECT_FLOAT_EQ(o->position().y, -8);
  EXPECT_FALSE(body->activeSelf());
}

// The surface strip scrolls in physics steps: drawn between them it moves the
// same distance every frame, and its jump back by a period is not slid.
TEST_F(WaterTest, SurfaceStripScrollsEvenlyAndJumpsBackAtOnce) {
  eng::GameObject* o = scene().CreateObject("Surface");
  o->SetPosition({2, 0, 0});
  auto* water = o->AddBehaviour<Water>();  // 1 unit/s to the left, period 1
  Frames(10);
  float last = o->drawPosition().x;
  int wraps = 0;
  // 150 frames of 1/60 s scroll 2.5 units. With the 10 frames before them the strip goes from
  // about 0.17 to 2.67 units, passing 1 and 2, so two jumps are expected.
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    const float drawn = o->drawPosition().x;
    // The strip moves left, so a larger x can only be the jump back. That frame also scrolls 1/60,
    // so the jump measures about 0.98 for a period of 1, within the tolerance.
    if (drawn > last) {
      ++wraps;
      EXPECT_NEAR(drawn - last, water->step, 0.05f) << "back by a period in one frame, frame " << frame;
    } else {
      EXPECT_NEAR(last - drawn, 1.f / 60, 1e-3f) << "frame " << frame;
    }
    last = drawn;
  }
  EXPECT_EQ(wraps, 2);
}

TEST_F(WaterTest, SpoutStopsWhileTheGameIsNotPlaying) {
  eng::GameObject* o = scene().CreateObject("Spout");
  auto* spout = o->AddBehaviour<WaterColumn>();
  // With no delay to wait for, the paused phase is what holds the spout in DELAY for the 5 s.
  spout->Init(0);
  game.phase = Phase::Paused;
  Seconds(5);
  EXPECT_EQ(spout->state, WaterColumn::WaterColumnState::DELAY);
}

TEST_F(WaterTest, HeroSwimsInsideASpout) {
  eng::GameObject* o = scene().CreateObject("Spout");
  auto* spout = o->AddBehaviour<WaterColumn>();
  spout->OnTriggerEnter(*heroBox);
  EXPECT_TRUE(hero->inSea());
  spout->OnTriggerExit(Enemy("Fish"));
  EXPECT_TRUE(hero->inSea()) << "only the hero's own contact counts";
  spout->OnTriggerExit(*heroBox);
  EXPECT_FALSE(hero->inSea());
}

}  // namespace
}  // namespace hazard_test
