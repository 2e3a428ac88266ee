// The shipped hazard templates load and carry their behaviour wired to their
// parts (so a level that places them gets working hazards).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "level/hazards/castle_fire.h"
#include "level/hazards/fall_stone.h"
#include "level/hazards/flag.h"
#include "level/hazards/gear_move.h"
#include "level/hazards/roll_snowball.h"
#include "level/hazards/snowflake.h"
#include "level/hazards/thorny.h"
#include "level/hazards/trap.h"
#include "tests/level/hazards/hazard_fixture.h"

namespace hazard_test {
namespace {

class HazardTemplatesTest : public HazardFixture {
 protected:
  eng::GameObject* Load(const std::string& name) { return scene().Instantiate("Prefabs/Hazards/" + name); }
};

TEST_F(HazardTemplatesTest, EveryTemplateLoadsWithItsBehaviour) {
  // Searched through the children too, as the thorns need not sit on the template's root.
  EXPECT_NE(Load("Thorny")->GetBehaviourInChildren<Thorny>(), nullptr);
  EXPECT_NE(Load("Trap")->GetBehaviour<Trap>(), nullptr);
  EXPECT_NE(Load("Gear")->GetBehaviour<Gear>()->trap.get(), nullptr);
  EXPECT_NE(Load("CastleFire")->GetBehaviour<CastleFire>(), nullptr);
  EXPECT_NE(Load("FallStone")->GetBehaviour<FallStone>(), nullptr);
  EXPECT_NE(Load("RollSnowball")->GetBehaviour<RollSnowball>(), nullptr);
  EXPECT_NE(Load("Snowflake")->GetBehaviour<Snowflake>(), nullptr);
  EXPECT_EQ(Load("SnowflakeBox")->GetBehaviour<SnowflakeBox>()->snowflakePrefab, "Prefabs/Hazards/Snowflake");
  auto* gear = Load("GearMove")->GetBehaviour<GearMove>();
  // The count has to hold first, since the loop below would pass on an empty list.
  ASSERT_EQ(gear->moveSteps.size(), 4u);
  for (auto& step : gear->moveSteps) EXPECT_NE(step.get(), nullptr);
  EXPECT_EQ(gear->gearOb->name(), "Saw");
}

TEST_F(HazardTemplatesTest, FlagTemplateHandsItselfToTheSessionWithItsCloth) {
  eng::GameObject* o = Load("Flag");
  auto* flag = o->GetBehaviour<Flag>();
  // No frame has run, so the flag must register itself with the session while it is being created.
  EXPECT_EQ(game.flag, o);
  ASSERT_NE(flag->waving.get(), nullptr);
  EXPECT_LT(flag->bottom->position().y, flag->top->position().y);
  EXPECT_FLOAT_EQ(flag->waving->position().y, flag->bottom->position().y) << "the cloth starts at the foot";
}

TEST_F(HazardTemplatesTest, ShippedSnowballRollsAlongTheGroundAndHurtsOnTheWay) {
  eng::GameObject* ground = scene().CreateObject("Ground");
  ground->SetLayer(9);
  // The box is 2 high and centred at -2, so its top is at y = -1, from which the resting height
  // below is worked out.
  ground->SetPosition({0, -2, 0});
  ground->AddBehaviour<eng::BoxCollider>()->SetSize({60, 2});
  eng::GameObject* ball = Load("RollSnowball");
  ball->SetPosition({12, 0, 0});
  hero->gameObject().SetPosition({4, 0, 0});
  Seconds(0.5f);
  EXPECT_NEAR(ball->position().y, -1 + 0.85f + 0.02f, 0.05) << "resting on the ground";
  // Half a second at 8 units/s is 4 units, from 12 to about 8; asking for only 3 leaves room for
  // the start.
  EXPECT_LT(ball->position().x, 12 - 3) << "rolled left at 8 units/s";
  // Another 4 units bring the ball to about x = 4, where the hero stands.
  Seconds(0.5f);
  EXPECT_EQ(hero->hits, 1) << "ran into the hero, through its thorny part";
}

}  // namespace
}  // namespace hazard_test
