// Hazards that move: the fireball's rise, fall and rest, and its pause; the
// moving gear's loop; gears that pop out; stones that fall together; the
// snowball and what stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "level/hazards/castle_fire.h"
#include "level/hazards/fall_stone.h"
#include "level/hazards/gear.h"
#include "level/hazards/gear_move.h"
#include "level/hazards/roll_snowball.h"
#include "level/enemy_change_direct.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"
#include "tests/level/hazards/hazard_fixture.h"

namespace hazard_test {
namespace {

// Puts hazards in a scene, drives them with whole engine frames or with direct calls to their step
// and trigger methods, and checks where they end up. The fixture supplies the engine, the hero
// with its box and the session, and the helpers below add their objects to that same scene. Timed
// checks count frames of 1/60 s, so their margins are a few frames wide. A pause is pushed as an
// event, after which time runs on to show that nothing moves.
constexpr float kFireRiseSeconds = 10 / 2.828427f;  // a 10-unit path at |(2, 2)|

class MovingHazardsTest : public HazardFixture {
 protected:
  static void Pause(bool pause) {
    GamePauseEvent e;
    e.pause = pause;
    EventManager::PushEvent(e);
  }
  eng::GameObject* Point(eng::Vec3 at) {
    eng::GameObject* o = scene().CreateObject("Point");
    o->SetPosition(at);
    return o;
  }
  /// A fireball with the generator's 10-unit path from (0, -3).
  CastleFire* Fire() {
    eng::GameObject* o = scene().CreateObject("Fire");
    o->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    auto* f = o->AddBehaviour<CastleFire>();
    f->Init({0, -3}, {0, 7});
    return f;
  }
  /// Runs frames until `done` holds; returns the seconds it took (or -1).
  template <class F>
  float Until(F done, float maxSeconds) {
    // The condition is tested before each step, so one that already holds returns 0 without
    // running a frame. A limit of 1 gives 61 checks, i from 0 to 60, and i / 60 is the true time
    // only while a step lasts 1/60 s.
    for (int i = 0; i <= maxSeconds * 60; ++i) {
      if (done()) return i / 60.f;
      engine.Step();
    }
    return -1;
  }
  FallStone* Stone(const char* name, float x) {
    eng::GameObject* o = scene().CreateObject(name);
    o->SetPosition({x, 3, 0});
    return o->AddBehaviour<FallStone>();
  }
  RollSnowball* Snowball(float x) {
    eng::GameObject* o = scene().CreateObject("Snowball");
    o->SetTag("RollSnowball");
    o->SetPosition({x, 0, 0});
    o->AddBehaviour<eng::SpriteRenderer>();
    o->AddBehaviour<eng::SpriteAnimator>()->states = {{"RollSnowball", {"s1.svg", "s2.svg"}, 8, true}};
    return o->AddBehaviour<RollSnowball>();
  }
  eng::Collider& Marker(eng::Vec3 at, bool clearAble) {
    eng::GameObject* o = scene().CreateObject("ChangeDirect");
    o->SetTag("ChangeDirect");
    o->SetPosition(at);
    o->AddBehaviour<EnemyChangeDirect>()->clearAble = clearAble;
    auto* box = o->AddBehaviour<eng::BoxCollider>();
    box->SetTrigger(true);
    return *box;
  }
};

TEST_F(MovingHazardsTest, FireballRisesFallsRestsTwoSecondsAndRisesAgain) {
  CastleFire* fire = Fire();
  eng::GameObject& o = fire->gameObject();
  EXPECT_EQ(o.position().y, -3) << "Init puts it at the bottom";
  float start = Until([&] { return o.position().y > -3; }, 2.1f);
  ASSERT_GE(start, 0) << "the first rise starts within 2 s";
  EXPECT_GT(o.localScale().y, 0) << "faces up while rising";

  // The sign of the y scale marks the turn from rise to fall, and each wait picks up where the
  // last one ended. At 2.83 units per second the 10 units take about 3.54 s each way; 0.05 s
  // allows three frames of error.
  float rise = Until([&] { return o.localScale().y < 0; }, 5);
  EXPECT_NEAR(rise, kFireRiseSeconds, 0.05f);
  float fall = Until([&] { return o.position().y <= -3; }, 5);
  EXPECT_NEAR(fall, kFireRiseSeconds, 0.05f);
  // These 1.8 s plus the 0.1 s or more measured below put the rest at 1.9 s at least. If the ball
  // never left, Until would return -1 and fail that check too.
  Seconds(1.8f);
  EXPECT_FLOAT_EQ(o.position().y, -3) << "resting at the bottom";
  float rest = Until([&] { return o.position().y > -3; }, 1);
  EXPECT_GE(rest, 0.1f);
  EXPECT_GT(o.localScale().y, 0);
}

TEST_F(MovingHazardsTest, FireballFreezesWhilePaused) {
  CastleFire* fire = Fire();
  eng::GameObject& o = fire->gameObject();
  // Waiting for y above -2 makes sure the pause comes in mid-flight and not during the rest at the
  // bottom.
  ASSERT_GE(Until([&] { return o.position().y > -2; }, 3), 0);
  Pause(true);
  float y = o.position().y;
  // Unpaused, 3 s would carry the ball about 8.5 units, so an unchanged height can only come from
  // the pause. The 0.5 s after it adds about 1.4 units, still well below the turn at y 7.
  Seconds(3);
  EXPECT_FLOAT_EQ(o.position().y, y);
  Pause(false);
  Seconds(0.5f);
  EXPECT_GT(o.position().y, y);
}

TEST_F(MovingHazardsTest, FireballHurtsEvenAStarPoweredHero) {
  hero->star = true;
  Fire()->OnTriggerEnter(*heroBox);
  EXPECT_EQ(hero->hits, 1) << "the hero's own protections decide, and star is not one of them";
}

TEST_F(MovingHazardsTest, MovingGearWaitsForTheHeroThenLoopsItsPath) {
  eng::GameObject* o = scene().CreateObject("GearMove");
  auto* gear = o->AddBehaviour<GearMove>();
  // The points form a 3-4-5 triangle, so at 2.83 units per second the legs take about 1.41, 1.06
  // and 1.77 s.
  for (eng::Vec3 p : {eng::Vec3{0, 0, 0}, eng::Vec3{4, 0, 0}, eng::Vec3{4, 3, 0}})
    gear->moveSteps.push_back({"", Point(p)});
  // This is off the path on purpose: (4, 0) is over 10 units from here, too far for the time
  // allowed below, so the gear has to begin at its first point.
  o->SetPosition({9, 9, 0});
  Seconds(1);
  EXPECT_FALSE(gear->running) << "the hero has not moved yet";
  hero->playing = true;
  Frames(1);
  EXPECT_TRUE(gear->running);
  EXPECT_EQ(gear->targetStep(), 1);
  // The extra 0.05 s lets the target move on to the next point. x stays at 4 meanwhile because the
  // second leg is vertical.
  Seconds(4 / 2.828427f + 0.05f);
  EXPECT_NEAR(o->position().x, 4, 0.01);
  EXPECT_EQ(gear->targetStep(), 2);
  Seconds(3 / 2.828427f + 0.05f);
  EXPECT_EQ(gear->targetStep(), 0) << "wraps back to the first point";
  Pause(true);
  eng::Vec3 at = o->position();
  Seconds(1);
  EXPECT_EQ(o->position(), at);
  Pause(false);
  // The two 0.05 s margins have already taken the gear a little way into this leg, so the plain
  // leg time is enough as a limit.
  EXPECT_GE(Until([&] { return gear->targetStep() == 1; }, 5 / 2.828427f), 0) << "round the loop again";
  EXPECT_NEAR(o->position().x, 0, 0.05);
  EXPECT_NEAR(o->position().y, 0, 0.05);
}

TEST_F(MovingHazardsTest, HiddenGearPopsOutOnceWhenTheHeroComes) {
  eng::GameObject* o = scene().CreateObject("Gear");
  auto* sprite = o->AddBehaviour<eng::SpriteRenderer>();
  eng::GameObject* saw = scene().CreateObject("Saw", o);
  // The gear is built by hand because hideGear and the saw must be set before Attach, which hides
  // both right away, as the next checks show. The unique_ptr passes ownership to the object, and
  // the raw pointer is only borrowed from then on.
  auto* gear = new Gear();
  gear->hideGear = true;
  gear->trap.target.Reset(saw);
  o->Attach(std::unique_ptr<eng::Behaviour>(gear));
  EXPECT_FALSE(sprite->visible);
  EXPECT_FALSE(saw->activeSelf());

  gear->OnTriggerEnter(*heroBox);
  EXPECT_TRUE(gear->showGear);
  EXPECT_TRUE(sprite->visible);
  EXPECT_TRUE(saw->activeSelf());
  EXPECT_EQ(o->localScale().x, 0);
  Seconds(0.15f);
  EXPECT_GT(o->localScale().x, 0.5f);
  Seconds(0.1f);
  EXPECT_EQ(o->localScale(), (eng::Vec3{1, 1, 1})) << "settles at 1 after growing to 1.2";
  // A scale of 2 serves as a marker: a second run of the effect would set it back to 0 as the
  // first trigger did.
  o->SetLocalScale({2, 2, 1});
  gear->OnTriggerEnter(*heroBox);
  EXPECT_EQ(o->localScale().x, 2) << "shown only once";
}

TEST_F(MovingHazardsTest, AStoneReleasesItsFollowersAtTheSameMoment) {
  FallStone* lead = Stone("Lead", 0);
  // The followers stand 20 and 30 units from the lead, far out of the hero's reach, so only the
  // lead can release them.
  FallStone* second = Stone("Second", 20);
  FallStone* third = Stone("Third", 30);
  lead->followings = {{"", &second->gameObject()}, {"", &third->gameObject()}};
  hero->gameObject().SetPosition({-1.5f, 0, 0});
  Frames(2);
  EXPECT_FALSE(lead->falling) << "1.5 units away is out of reach";
  hero->gameObject().SetPosition({-0.9f, 0, 0});
  Frames(1);
  EXPECT_TRUE(lead->falling);
  EXPECT_TRUE(second->falling);
  EXPECT_TRUE(third->falling);
  EXPECT_FLOAT_EQ(second->gameObject().position().y, third->gameObject().position().y);
  EXPECT_LT(second->gameObject().position().y, 3);
}

TEST_F(MovingHazardsTest, AStoneWaitsItsDelayFallsAtAThirdOfTheSessionsGravityAndGoesBelowTheScreen) {
  game.gravity = -50;
  FallStone* stone = Stone("Stone", 0);
  stone->delayToRun = 0.5f;
  stone->Fall();
  stone->Step(0.4f);
  EXPECT_FLOAT_EQ(stone->velocity.y, 0);
  // The delay ends inside this step, at 0.5 of 0.6 s, yet the whole step counts: -50 * 0.3 * 0.2 =
  // -3, not the -1.5 that the 0.1 s past the delay would give.
  stone->Step(0.2f);
  EXPECT_FLOAT_EQ(stone->velocity.y, -50 * 0.3f * 0.2f);
  // The handle turns false when the object is destroyed, so the last check needs no access through
  // the stone pointer.
  eng::ObjectHandle h(&stone->gameObject());
  Seconds(3);
  EXPECT_FALSE(h) << "removed once below the screen";
}

TEST_F(MovingHazardsTest, SnowballRollsWhenTheHeroIsNearAndStopsAtAMarkerAhead) {
  RollSnowball* ball = Snowball(10);
  auto* anim = ball->gameObject().GetBehaviour<eng::SpriteAnimator>();
  // The hero is 11 units away here and 9.5 units away below, so the trigger distance lies between
  // the two.
  hero->gameObject().SetPosition({-1, 0, 0});
  Frames(1);
  EXPECT_FALSE(ball->rolling);
  EXPECT_FALSE(anim->enabled()) << "still until it rolls";
  hero->gameObject().SetPosition({0.5f, 0, 0});
  Frames(1);
  EXPECT_TRUE(ball->rolling);
  EXPECT_FLOAT_EQ(ball->velocity.x, -8);
  EXPECT_TRUE(anim->enabled());
  EXPECT_EQ(anim->currentState(), "RollSnowball");

  struct Case {
    eng::Vec3 at;
    bool clearAble, stops;
  };
  // The ball at x 10 rolls left, so the marker at x 12 is behind it; the second is ahead but too
  // high, and the third is clearable. The one that stops the ball must stay last, because the
  // animator check after the loop needs a stopped ball.
  for (Case c : {Case{{12, -1, 0}, false, false}, Case{{5, 1, 0}, false, false}, Case{{5, -1, 0}, true, false},
                 Case{{5, -1, 0}, false, true}}) {
    ball->gameObject().SetPosition({10, 0, 0});
    ball->velocity.x = -8;
    ball->OnTriggerEnter(Marker(c.at, c.clearAble));
    EXPECT_EQ(ball->velocity.x == 0, c.stops) << "marker at x " << c.at.x << " y " << c.at.y << " clearable "
                                              << c.clearAble;
  }
  EXPECT_FALSE(anim->enabled());
}

TEST_F(MovingHazardsTest, SnowballStopsBehindAnotherSnowball) {
  RollSnowball* ball = Snowball(10);
  RollSnowball* ahead = Snowball(6);
  ball->StartRolling();
  ball->OnTriggerEnter(*ahead->gameObject().AddBehaviour<eng::BoxCollider>());
  EXPECT_FLOAT_EQ(ball->velocity.x, 0);
}

}  // namespace
}  // namespace hazard_test
