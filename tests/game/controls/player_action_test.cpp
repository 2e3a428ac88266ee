// Scripted-action zones: they drive the hero while it is inside, and the
// on-screen buttons stay hidden until the hero has left every zone.
#include <gtest/gtest.h>

#include "game/controls/player_action.h"
#include "tests/game/held_session_fixture.h"

namespace {

// The tests call the trigger handlers themselves with the hero's collider, so entering and leaving
// happen in an exact order that does not depend on physics.
class PlayerActionTest : public game_test::HeldSessionFixture {
 protected:
  PlayerAction* Zone(PlayerActionType type) {
    eng::GameObject* o = scene().CreateObject("Zone");
    o->SetPosition({50, 0, 0});  // away from the hero: the tests say when it is inside
    o->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    auto* zone = o->AddBehaviour<PlayerAction>();
    // The type is set after the behaviour is added, so it must be in place before the test lets
    // anyone enter.
    zone->actionType = type;
    return zone;
  }
};

TEST_F(PlayerActionTest, OverlappingZonesKeepTheButtonsHiddenUntilBothAreLeft) {
  eng::GameObject* buttons = scene().CreateObject("ViewButton");
  // The zones reach the buttons through the session, so this plain object stands in for the real
  // panel.
  game->viewButton = buttons;
  PlayerAction* first = Zone(PlayerActionType::MOVE_RIGHT);
  PlayerAction* second = Zone(PlayerActionType::MOVE_RIGHT);
  first->OnTriggerEnter(*heroBox);
  EXPECT_EQ(first->player(), hero);
  EXPECT_FALSE(buttons->activeSelf());
  second->OnTriggerEnter(*heroBox);
  // The hero holds one count shared by all zones. It goes 1, 2, 1, 0 here, and the buttons come
  // back at 0, not at the first exit.
  EXPECT_EQ(hero->surroundings.numPlayerActionRun, 2);
  first->OnTriggerExit(*heroBox);
  EXPECT_EQ(first->player(), nullptr);
  EXPECT_FALSE(buttons->activeSelf()) << "still inside the second zone";
  second->OnTriggerExit(*heroBox);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_EQ(hero->surroundings.numPlayerActionRun, 0);
}

TEST_F(PlayerActionTest, ARunZoneDrivesTheHeroEveryFrameWhilePlaying) {
  PlayerAction* zone = Zone(PlayerActionType::RUN);
  zone->OnTriggerEnter(*heroBox);
  float x = hero->gameObject().position().x;
  // Ten frames at 5 units a second make about 0.83 units, so the limit of 0.5 leaves some slack.
  Frames(10);
  EXPECT_GT(hero->gameObject().position().x, x + 0.5f) << "about 5 units/s for 1/6 s";
  EXPECT_FLOAT_EQ(hero->velocity.x, hero->maxVelocityX);
  game->state = GameState::PAUSE;
  // Measured again after the pause begins, so the earlier run does not count.
  x = hero->gameObject().position().x;
  Frames(5);
  EXPECT_FLOAT_EQ(hero->gameObject().position().x, x) << "not while paused";
  zone->OnTriggerExit(*heroBox);
  EXPECT_FLOAT_EQ(hero->velocity.x, 0);
}

TEST_F(PlayerActionTest, OnlyTheHeroEntersAZone) {
  PlayerAction* zone = Zone(PlayerActionType::JUMP);
  // If another collider raised the count, the buttons would hide without the hero being in any
  // zone.
  zone->OnTriggerEnter(Enemy("Walker"));
  EXPECT_EQ(zone->player(), nullptr);
  EXPECT_EQ(hero->surroundings.numPlayerActionRun, 0);
}

}  // namespace
