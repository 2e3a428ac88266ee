// Pipes and platforms on the shipped levels 6 (pipes) and 7 (platforms), the
// way a player meets them: standing on a pipe and pressing Down, riding the
// ladders, stepping on a seesaw, a falling ladder and a cover of the secret
// room. The checks are what a player sees: where the hero comes out, what
// level plays, how the platforms move and whether he stays put on them.
#include <cmath>
#include <iostream>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "level/object_pool.h"
#include "level/pipes/pipe.h"
#include "level/platforms/hide_land_when_collision.h"
#include "level/platforms/ladder.h"
#include "tests/game/game_session_env.h"
#include "tests/game/recording_dialogs.h"

namespace game_test {
namespace {

// Fixture for tests on shipped levels. The level differs from test to test, so it isn't loaded in
// SetUp: each test body starts with its own call to Open, and the level's objects can be looked up
// only after that.
class MoversOnLevel : public GameSessionTest {
 protected:
  // Call it once per test. A second call would save this fixture's own recorder in `previous_`,
  // and TearDown would then leave the static pointer on a member about to be destroyed. The
  // recorder, level source and level number are set before PlayUntilReady, so they already hold
  // while the level loads.
  void Open(int level) {
    ObjectPool::Ensure(*engine);
    previous_ = SessionDialogs::current;
    SessionDialogs::current = &dialogs;
    game->levelSource = nullptr;
    GameManager::selectedLevel = level;
    PlayUntilReady();
    for (eng::GameObject* o : engine->activeScene().FindAllWithTag("Enemy")) engine->activeScene().Destroy(o);
    Frame();
  }
  // The static `current` points at a member of this fixture, so it has to be put back before the
  // fixture goes, or the next test would inherit a dangling pointer.
  void TearDown() override {
    SessionDialogs::current = previous_;
    GameSessionTest::TearDown();
  }
  // Gives the T of the first object that has both the name and the behaviour: an object of that
  // name without a T leaves `found` null and the search goes on. Null if there is none, hence the
  // ASSERT_TRUE after the calls.
  template <class T>
  T* Named(const std::string& name) {
    T* found = nullptr;
    engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (!found && o.name() == name) found = o.GetBehaviour<T>();
    });
    return found;
  }
  /// Puts the hero standing on top of `top` (a world point on a surface) and lets him settle.
  void StandOn(eng::Vec3 top) {
    // The pivot's height over the feet is measured, not assumed, so any hero size works. With the
    // pivot 0.5 above the feet and a surface at y = 2, he is placed at 2.52: the 0.02 gap keeps
    // him from starting inside the surface, and the 20 frames let him drop onto it.
    const eng::Aabb body = player()->ColliderBounds();
    player()->gameObject().SetPosition({top.x, top.y + (pos().y - body.min.y) + 0.02f, 0});
    player()->velocity = {};
    Frames(20);
  }
  RecordingDialogs dialogs;
  SessionDialogs* previous_ = nullptr;
};

TEST_F(MoversOnLevel, PipeTakesTheHeroPastTheWallToItsNamedExit) {
  Open(6);
  Pipe* in = Named<Pipe>("Pipe1");
  Pipe* out = Named<Pipe>("Pipe2");
  ASSERT_TRUE(in && out);
  const PipeDrawOrders before = player()->DrawOrders();
  StandOn(in->gameObject().position());
  ASSERT_TRUE(in->playerInPipe);
  Frame({eng::Key::Down});
  EXPECT_EQ(player()->state, Player::PlayerState::JOIN_PIPE);
  EXPECT_TRUE(player()->powerUps.isNotDie);
  ASSERT_FALSE(player()->DrawOrders().empty());
  EXPECT_EQ(player()->DrawOrders()[0].first, -1) << "drawn behind the scenery";
  // Input does nothing on the way: right held all through the descent.
  Frames(55, {eng::Key::Right});
  EXPECT_NEAR(pos().x, in->gameObject().position().x - 0.15f, 0.01f);
  EXPECT_LT(pos().y, in->gameObject().position().y);
  Frames(150);
  EXPECT_NEAR(pos().x, out->gameObject().position().x, 0.05f);
  EXPECT_GT(pos().y, out->gameObject().position().y);
  EXPECT_EQ(player()->state, Player::PlayerState::IDLE);
  EXPECT_FALSE(player()->powerUps.isNotDie);
  EXPECT_EQ(player()->DrawOrders(), before);
  EXPECT_EQ(game->numDeath, 0);
}

TEST_F(MoversOnLevel, PipeNamingAMissingExitStaysClosed) {
  Open(6);
  Pipe* in = Named<Pipe>("Pipe1");
  ASSERT_TRUE(in);
  in->pipeOut = "PipeNowhere";
  // The level has already loaded with the old exit name, so Start is run again by hand after the
  // change.
  in->Start();
  EXPECT_FALSE(in->Open());
  StandOn(in->gameObject().position());
  const eng::Vec3 at = pos();
  Frame({eng::Key::Down});
  Frames(120);
  EXPECT_NE(player()->state, Player::PlayerState::JOIN_PIPE);
  EXPECT_NEAR(pos().x, at.x, 0.05f);
  EXPECT_GT(pos().y, in->gameObject().position().y);
}

TEST_F(MoversOnLevel, WarpPipeUnlocksAndStartsItsLevel) {
  Open(6);
  Pipe* warp = Named<Pipe>("Pipe9");
  ASSERT_TRUE(warp);
  EXPECT_EQ(warp->unlockLevel, 8);
  warp->unlockLevel = 7;  // a level that ships on every branch
  StandOn(warp->gameObject().position());
  Frame({eng::Key::Down});
  Frames(90);
  EXPECT_EQ(game->level, 7);
  EXPECT_GE(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 7);
}

TEST_F(MoversOnLevel, WarpToAMissingLevelLeavesTheHeroHereWithAToast) {
  Open(6);
  Pipe* warp = Named<Pipe>("Pipe9");
  ASSERT_TRUE(warp);
  warp->unlockLevel = 59;  // no template
  StandOn(warp->gameObject().position());
  Frame({eng::Key::Down});
  Frames(90);
  EXPECT_EQ(game->level, 6);
  EXPECT_NE(player()->state, Player::PlayerState::JOIN_PIPE);
  // The whole list is compared, so the toast must be the one and only dialog recorded since Open
  // began loading the level.
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Toast no_world_found"});
}

// The figure: a hero riding a moving ladder keeps his place on it.
struct RideCase {
  int level;
  const char* ladder;
  Ladder::LadderType type;
};

class RideEachLadder : public MoversOnLevel, public ::testing::WithParamInterface<RideCase> {};

TEST_P(RideEachLadder, HeroKeepsHisPlaceForTenSeconds) {
  Open(GetParam().level);
  Ladder* ladder = Named<Ladder>(GetParam().ladder);
  ASSERT_TRUE(ladder);
  EXPECT_EQ(ladder->ladderType, GetParam().type);
  eng::GameObject* piece = ladder->Piece();
  const eng::Vec3 start = piece->position();
  StandOn(piece->position());
  ASSERT_TRUE(player()->surroundings.inLadder);
  // Taken after StandOn has let him settle, so the landing itself isn't counted as drift.
  const eng::Vec3 offset = pos() - piece->position();
  float drift = 0, travelled = 0;
  for (int f = 0; f < 600; ++f) {
    Frame();
    // Both figures keep the largest value seen, not the last: a slip that later corrects itself
    // still counts, and so does the travel of a platform that has come back to its start by the
    // end.
    drift = std::max(drift, (pos() - piece->position() - offset).Length());
    travelled = std::max(travelled, (piece->position() - start).Length());
  }
  std::cout << GetParam().ladder << " on level " << GetParam().level << ": drift " << drift << " units over 10 s\n";
  EXPECT_LT(drift, 0.001f);
  // Without this, a ladder that never moved would pass the drift check with a perfect zero.
  EXPECT_GT(travelled, 1.f);
  EXPECT_TRUE(player()->surroundings.inLadder);
}

INSTANTIATE_TEST_SUITE_P(Movers, RideEachLadder,
                         ::testing::Values(RideCase{7, "Ladder1", Ladder::LadderType::MOVE_STEP_LOOP},
                                           RideCase{7, "Ladder2", Ladder::LadderType::MOVE_FORWARD}));

TEST_F(MoversOnLevel, SeesawTiltsTowardsTheSideTheHeroStandsOn) {
  Open(7);
  Ladder* seesaw = Named<Ladder>("Ladder3");
  ASSERT_TRUE(seesaw);
  eng::GameObject* piece = seesaw->Piece();
  Frames(60);
  EXPECT_EQ(piece->localRotation(), 0.f) << "still until stepped on";
  StandOn(piece->position() - eng::Vec3{1, 0, 0});
  Frames(60);
  EXPECT_GT(piece->localRotation(), 5.f);
  EXPECT_LE(piece->localRotation(), seesaw->seesawMaxAngle);
}

TEST_F(MoversOnLevel, FallingLadderFallsOnlyOnceSteppedOnAndComesBack) {
  Open(7);
  Ladder* fall = nullptr;
  engine->activeScene().ForEach([&](eng::GameObject& o) {
    if (auto* l = o.GetBehaviour<Ladder>(); l && !fall && l->ladderType == Ladder::LadderType::FALL) fall = l;
  });
  ASSERT_TRUE(fall);
  eng::GameObject* piece = fall->Piece();
  const eng::Vec3 start = piece->position();
  Frames(120);
  EXPECT_EQ(piece->position().y, start.y);
  StandOn(start);
  float lowest = start.y, fastest = 0, last = piece->position().y;
  for (int f = 0; f < 100; ++f) {
    Frame();
    lowest = std::min(lowest, piece->position().y);
    // Drop per frame times 60 frames a second gives units per second: a fall at 10 moves about
    // 0.167 a frame. Upward movement comes out negative and never beats the starting 0, so the
    // return trip doesn't count. The extra 0.01 in the limit below absorbs float rounding.
    fastest = std::max(fastest, (last - piece->position().y) * 60);
    last = piece->position().y;
  }
  EXPECT_LT(lowest, start.y - 1);
  EXPECT_LE(fastest, 10.01f);
  Frames(40);
  EXPECT_NEAR(piece->position().y, start.y, 1e-4f) << "back within delayToReturn of the step";
}

TEST_F(MoversOnLevel, TrampolineThrowsTheHeroAtItsSpeed) {
  Open(6);
  eng::GameObject* spring = nullptr;
  engine->activeScene().ForEach([&](eng::GameObject& o) {
    if (!spring && o.name() == "Spring") spring = &o;
  });
  ASSERT_TRUE(spring);
  player()->gameObject().SetPosition(spring->position() + eng::Vec3{0, 1.5f, 0});
  float fastestUp = 0;
  for (int f = 0; f < 40; ++f) {
    Frame();
    fastestUp = std::max(fastestUp, player()->velocity.y);
  }
  // Thrown at 30 units/s; the frame's own gravity has already acted when it is seen.
  EXPECT_NEAR(fastestUp, 30.f + game->gravity * kFrame, 0.05f);
}

TEST_F(MoversOnLevel, CoversOfTheSecretRoomFadeTogether) {
  Open(7);
  std::vector<eng::GameObject*> covers = engine->activeScene().FindAllWithTag("BrickHideWhenCollision");
  ASSERT_GT(covers.size(), 4u);
  player()->gameObject().SetPosition(covers.front()->position());
  Frames(15);
  // The covers are looked up afresh, as the pointers collected before the 15 frames may no longer
  // be valid once covers start to go. The hero touched only the first one, yet all must be on
  // their way out.
  for (eng::GameObject* c : engine->activeScene().FindAllWithTag("BrickHideWhenCollision"))
    EXPECT_TRUE(c->GetBehaviour<HideLandWhenCollision>()->willDestroy()) << c->position().x;
  Frames(30);
  EXPECT_TRUE(engine->activeScene().FindAllWithTag("BrickHideWhenCollision").empty());
}

TEST_F(MoversOnLevel, PathOfOnePointLeavesItsPlatformStill) {
  Open(7);
  Ladder* loop = Named<Ladder>("Ladder1");
  ASSERT_TRUE(loop);
  eng::GameObject* copy = engine->activeScene().Instantiate("Prefabs/Level/Ladder", &loop->gameObject());
  auto* lone = copy->GetBehaviour<Ladder>();
  lone->Init(Ladder::LadderType::MOVE_STEP, {{3, 3}});
  // Read after Init, so any placing that Init does isn't taken for movement. `running` must still
  // be true at the end: the platform rests because its path has nowhere else to lead, not because
  // it was switched off.
  const eng::Vec3 at = lone->Piece()->position();
  Frames(120);
  EXPECT_TRUE(lone->running);
  EXPECT_EQ(lone->Piece()->position().x, at.x);
  EXPECT_EQ(lone->Piece()->position().y, at.y);
}

TEST_F(MoversOnLevel, LaddersStandStillWhileTheGameIsPaused) {
  Open(7);
  eng::GameObject* piece = Named<Ladder>("Ladder1")->Piece();
  game->PauseGame();
  Frame();
  const eng::Vec3 at = piece->position();
  Frames(60);
  EXPECT_EQ(piece->position().x, at.x);
  game->ResumeGame();
  Frames(60);
  // Shows that this ladder does move when unpaused; otherwise the check during the pause would
  // also pass on one that stands still anyway.
  EXPECT_NE(piece->position().x, at.x);
}

}  // namespace
}  // namespace game_test
