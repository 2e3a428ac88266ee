// Snow and the end flag: the emitter's offsets and placement, a flake's fall,
// rest and melt, and the flag's finish, score and cloth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "level/hazards/flag.h"
#include "level/hazards/snowflake.h"
#include "tests/level/hazards/hazard_fixture.h"

namespace hazard_test {
namespace {

// Checks the snow emitter, single flakes and the end flag, mostly by calling their methods
// directly with chosen time steps and heights, which gives exact numbers to compare. Whole frames
// run only where the emitter follows the hero or a resting flake waits to melt. The flag's results
// are read back from the session and from its own public fields. Its cloth and marks are children
// of a flag at height 0, so their local heights 1 and 7 are also the world heights in the cloth
// checks.
class SnowFlagTest : public HazardFixture {
 protected:
  Snowflake* Flake(eng::Vec3 at) {
    eng::GameObject* o = scene().CreateObject("Flake");
    o->SetPosition(at);
    return o->AddBehaviour<Snowflake>();
  }
  eng::Collider& Ground(int layer) {
    eng::GameObject* o = scene().CreateObject("Ground");
    o->SetLayer(layer);
    return *o->AddBehaviour<eng::BoxCollider>();
  }
  Flag* MakeFlag() {
    eng::GameObject* o = scene().CreateObject("Flag");
    o->SetPosition({20, 0, 0});
    eng::GameObject* cloth = scene().CreateObject("Cloth", o);
    eng::GameObject* top = scene().CreateObject("Top", o);
    eng::GameObject* bottom = scene().CreateObject("Bottom", o);
    cloth->SetLocalPosition({0, 1, 0});
    top->SetLocalPosition({0, 7, 0});
    bottom->SetLocalPosition({0, 1, 0});
    // The three references are filled in before Attach, so the flag is never attached without
    // them. Attach takes ownership, and the returned pointer is valid only while the object lives.
    auto* flag = new Flag();
    flag->waving.target.Reset(cloth);
    flag->top.target.Reset(top);
    flag->bottom.target.Reset(bottom);
    o->Attach(std::unique_ptr<eng::Behaviour>(flag));
    return flag;
  }
};

TEST_F(SnowFlagTest, EmitterTriesEveryWholeOffsetAcrossItsWidth) {
  eng::GameObject* parent = scene().CreateObject("Weather");
  eng::GameObject* o = scene().CreateObject("SnowBox", parent);
  o->SetPosition({100, 8, 0});
  auto* box = o->AddBehaviour<SnowflakeBox>();
  box->snowflakePrefab = "Prefabs/Hazards/Snowflake";
  box->offsetSnowflake = 5;
  // A chance of 100 takes the randomness out of the count; only place and size still vary.
  box->flakeChancePercent = 100;
  ASSERT_EQ(box->Emit(), 10) << "offsets -5 to 4";
  std::vector<float> xs;
  // Flakes become siblings of the emitter, so the emitter itself has to be skipped among the
  // parent's children.
  for (eng::GameObject* c : parent->children())
    if (c != o) {
      xs.push_back(c->position().x - 100);
      EXPECT_NEAR(c->position().y, 8, 1.0001);
      EXPECT_GE(c->localScale().x, 0.5f);
      EXPECT_LE(c->localScale().x, 1.f);
    }
  ASSERT_EQ(xs.size(), 10u);
  // Sorting restores the order of the offsets because the sideways scatter of 0.3 is less than
  // half a unit: flake 0 lies between -5.3 and -4.7, flake 1 between -4.3 and -3.7.
  std::sort(xs.begin(), xs.end());
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(xs[i], -5 + i, 0.3001) << "flake " << i;
  // The range includes its lower end but not its upper one: 5 gave -5 to 4, and 2.5 gives the
  // whole numbers from -2 to 2.
  box->offsetSnowflake = 2.5f;
  EXPECT_EQ(box->Emit(), 5) << "offsets -2 to 2";
  box->flakeChancePercent = 0;
  EXPECT_EQ(box->Emit(), 0);
}

TEST_F(SnowFlagTest, EmitterRidesAboveTheHero) {
  eng::GameObject* o = scene().CreateObject("SnowBox");
  o->SetPosition({0, 8, 0});
  o->AddBehaviour<SnowflakeBox>();
  // Only x is followed: the hero's height of 1 must leave the emitter at 8.
  hero->gameObject().SetPosition({42, 1, 0});
  Frames(1);
  EXPECT_EQ(o->position(), (eng::Vec3{42, 8, 0}));
}

TEST_F(SnowFlagTest, FlakeDriftsDownSlowlyAndNoFasterThanItsLimit) {
  Snowflake* flake = Flake({0, 3, 0});
  EXPECT_TRUE(flake->falling);
  EXPECT_FLOAT_EQ(flake->velocity.x, 1.5f);
  float s = flake->gameObject().localScale().x;
  EXPECT_TRUE(s >= 0.5f && s <= 1.5f);
  flake->Step(0.1f);
  EXPECT_FLOAT_EQ(flake->velocity.y, 0.1f * -80 * 0.1f);
  // The first step gave -0.8, so the limit of -3 is met on the fourth; without it these steps
  // would reach -16.8.
  for (int i = 0; i < 20; ++i) flake->Step(0.1f);
  EXPECT_FLOAT_EQ(flake->velocity.y, -3);
}

TEST_F(SnowFlagTest, FlakeRestsOnGroundAndMeltsFiveSecondsLater) {
  for (int layer : {9, 21}) {
    Snowflake* flake = Flake({0, 3, 0});
    eng::ObjectHandle h(&flake->gameObject());
    flake->OnTriggerEnter(Ground(layer));
    EXPECT_FALSE(flake->falling);
    EXPECT_EQ(flake->velocity.y, 0);
    float y = flake->gameObject().position().y;
    // 4.9 s and then 0.2 s more bracket the 5 s rest. The check after this wait is an ASSERT
    // because the line below it reads the flake, which must still exist.
    Seconds(4.9f);
    ASSERT_TRUE(h);
    EXPECT_FLOAT_EQ(flake->gameObject().position().y, y);
    Seconds(0.2f);
    EXPECT_FALSE(h) << "layer " << layer;
  }
  Snowflake* flake = Flake({0, 3, 0});
  flake->OnTriggerEnter(Ground(0));
  EXPECT_TRUE(flake->falling) << "other layers do not stop it";
}

TEST_F(SnowFlagTest, FlakeOnTheHeroFallsAgainWhenTheHeroMovesAway) {
  Snowflake* flake = Flake({0, 3, 0});
  // A falling speed is set first, so that the 0 after the exit shows the flake starting again from
  // rest.
  flake->velocity.y = -2;
  flake->OnTriggerEnter(*heroBox);
  EXPECT_FALSE(flake->falling);
  flake->OnTriggerExit(*heroBox);
  EXPECT_TRUE(flake->falling);
  EXPECT_EQ(flake->velocity.y, 0);
}

TEST_F(SnowFlagTest, TouchingTheFlagInPlayFinishesWithItsScore) {
  Flag* flag = MakeFlag();
  EXPECT_EQ(game.flag, &flag->gameObject()) << "the flag hands itself to the session";
  hero->gameObject().SetPosition({20, 5, 0});
  flag->OnTriggerEnter(*heroBox);
  EXPECT_EQ(game.flagScores, std::vector<int>{500});
  EXPECT_TRUE(flag->moveWaving);
  EXPECT_FLOAT_EQ(flag->startPlayerY, 5);
  // The offset is the starting height 1, shared by the cloth and the bottom mark, less the hero's
  // 5.
  EXPECT_FLOAT_EQ(flag->offsetY, 1 - 5);
  for (Phase phase : {Phase::Over, Phase::Paused, Phase::Ready}) {
    game.phase = phase;
    flag->OnTriggerEnter(*heroBox);
  }
  EXPECT_EQ(game.flagScores, std::vector<int>{500}) << "only in play";
  flag->OnTriggerEnter(Enemy("Walker", {20, 5, 0}));
  EXPECT_EQ(game.flagScores, std::vector<int>{500}) << "only the hero";
}

TEST_F(SnowFlagTest, ClothClimbsAsTheHeroSlidesAndStopsAtTheTop) {
  Flag* flag = MakeFlag();
  eng::GameObject* cloth = flag->waving.get();
  flag->startPlayerY = 6;
  flag->moveWaving = true;
  // The cloth mirrors the hero: each unit the hero drops below startPlayerY lifts it by one from
  // the bottom mark, here 6 - 4 + 1 = 3.
  flag->MoveCloth(0.1f, 4);
  EXPECT_FLOAT_EQ(cloth->position().y, 6 - 4 + 1);
  // The same sum gives 6 + 3 + 1 = 10, past the top mark at 7, so the cloth is held there and its
  // movement ends.
  flag->MoveCloth(0.1f, -3);
  EXPECT_FLOAT_EQ(cloth->position().y, 7) << "held at the top mark";
  EXPECT_FALSE(flag->moveWaving);
}

TEST_F(SnowFlagTest, FreeClothClimbsAtTheHerosLastSpeedUntilTheHeroIsAbove) {
  Flag* flag = MakeFlag();
  eng::GameObject* cloth = flag->waving.get();
  flag->moveWaving = true;
  flag->FreeWaving(-4);
  // The hero's downward speed of 4 is turned upward, so 0.5 s lifts the cloth from 1 to 3. The
  // height passed in no longer places the cloth; it only tells whether the hero is above it.
  flag->MoveCloth(0.5f, -10);
  EXPECT_FLOAT_EQ(cloth->position().y, 1 + 2);
  EXPECT_TRUE(flag->moveWaving);
  flag->MoveCloth(0.5f, 10);
  EXPECT_FALSE(flag->moveWaving) << "the hero is above the cloth";
}

}  // namespace
}  // namespace hazard_test
