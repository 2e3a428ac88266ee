// The shipped enemy templates against the hero in the real game scene, on the
// flat fixture level, as a player meets them: coming down on each family
// (squashed and scored, or hurt and thrown off), a side touch on a big hero,
// star power, a kicked shell clearing a row, a bumped brick, the sea, and
// templates or positions the enemies cannot live with.
#include "tests/game/game_session_env.h"

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_ma.h"
#include "enemies/enemy_rua.h"
#include "game/skills/swim_bubble.h"
#include "engine/core/log.h"
#include "level/skill_type.h"
#include "level/bricks/base_brick.h"
#include "level/enemy_change_direct.h"
#include "level/water/sea_collider.h"

namespace game_test {
namespace {

class EnemyScenario : public GameSessionTest {
 protected:
  /// A copy of the enemy template `name` standing on the ground at `x`.
  Enemy* Place(const std::string& name, float x) {
    eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/" + name, levelRoot);
    o->SetPosition({x, kGroundTop + 0.5f, 0});
    return o->GetBehaviour<Enemy>();
  }
  /// Dead, or already removed from the level.
  static bool Gone(const eng::Handle<Enemy>& e) { return !e || e->died; }
  /// Big as after eating a mushroom, without the grow's spared seconds.
  void MakeBig() {
    player()->powerUps.isBig = true;
    player()->ToBig();
  }
  /// Lets the enemies settle and wake (they are in the camera's view).
  void Settle(int frames = 5) { Frames(frames); }
  /// Puts the hero just above `e` (his feet `gap` units over its box) and
  /// lets him fall onto it; true once `done` holds (at most 1.5 s).
  template <class F>
  bool DropHeroOn(Enemy* e, F done, float gap = 0.15f) {
    const eng::Aabb enemy = e->gameObject().GetBehaviour<eng::BoxCollider>()->bounds();
    const eng::Aabb hero = player()->box()->bounds();
    const float heroBelowCentre = player()->gameObject().position().y - hero.min.y;
    player()->gameObject().SetPosition({enemy.center().x, enemy.max.y + gap + heroBelowCentre, 0});
    player()->velocity = {};
    for (int i = 0; i < 90; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  /// Holds Right until `done` (at most `seconds`).
  template <class F>
  bool WalkRightUntil(F done, float seconds = 4) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      Frame({eng::Key::Right});
    }
    return done();
  }
};

struct StompCase {
  const char* family;
  bool squashed;  ///< killed and scored; otherwise the stomp hurts the hero
};

class StompEachFamily : public EnemyScenario, public ::testing::WithParamInterface<StompCase> {};

TEST_P(StompEachFamily, ComingDownOnItSquashesOrHurtsAndThrowsTheHeroUp) {
  const StompCase c = GetParam();
  PlayUntilReady();
  MakeBig();  // a harmful stomp shrinks him instead of ending the attempt
  Enemy* e = Place(c.family, kStartX + 8);
  ASSERT_NE(e, nullptr) << c.family;
  Settle();
  ASSERT_TRUE(e->running) << c.family << " woke in view";
  const int scoreBefore = game->score;
  bool rebounded = false;
  ASSERT_TRUE(DropHeroOn(e, [&] {
    rebounded = rebounded || player()->velocity.y > 4;
    return rebounded;
  })) << c.family << ": the hero jumps off it";
  if (c.squashed) {
    EXPECT_TRUE(e->died) << c.family;
    EXPECT_EQ(game->numKilledEnemy, 1) << c.family;
    EXPECT_EQ(game->score - scoreBefore, e->score) << c.family;
    EXPECT_TRUE(player()->powerUps.isBig) << c.family << " did not hurt him";
  } else {
    EXPECT_FALSE(e->died) << c.family;
    EXPECT_EQ(game->numKilledEnemy, 0) << c.family;
    EXPECT_FALSE(player()->powerUps.isBig) << c.family << " hurt him";
  }
  EXPECT_EQ(game->numDeath, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, StompEachFamily,
                         ::testing::Values(StompCase{"EnemyNam", true}, StompCase{"EnemySau", true},
                                           StompCase{"EnemyWolf", true}, StompCase{"EnemyZombie", true},
                                           StompCase{"EnemyReindeedHornless", true}, StompCase{"EnemyMa", true},
                                           StompCase{"EnemyEch", true}, StompCase{"EnemyNhim", false},
                                           StompCase{"EnemyRuaGai", false}, StompCase{"EnemyReindeed", false},
                                           StompCase{"EnemyCua", false}, StompCase{"EnemySauDat", false},
                                           StompCase{"EnemyOng", true}, StompCase{"EnemyNhen", true},
                                           StompCase{"EnemyCloud", true}, StompCase{"EnemyCaBien", false},
                                           StompCase{"EnemyRuaBien", false}, StompCase{"EnemyCaDien", false},
                                           StompCase{"EnemyCaNgua", false}),
                         [](const auto& info) { return std::string(info.param.family); });

TEST_F(EnemyScenario, ASideTouchShrinksABigHeroOnceAndTheNextSecondsSpareHim) {
  PlayUntilReady();
  MakeBig();
  Enemy* e = Place("EnemyNhim", kStartX + 4);
  Settle();
  ASSERT_TRUE(WalkRightUntil([&] { return !player()->powerUps.isBig; })) << "the hedgehog hurt him";
  // Walking on through it, he is not hurt again.
  Frames(40, {eng::Key::Right});
  EXPECT_EQ(game->numDeath, 0);
  EXPECT_FALSE(player()->state == Player::PlayerState::DIE);
  EXPECT_FALSE(e->died);
}

TEST_F(EnemyScenario, StarPowerKillsWhatTheHeroWalksInto) {
  PlayUntilReady();
  player()->EatSkill(SkillType::STAR, false, false);
  ASSERT_TRUE(player()->powerUps.isStar);
  eng::Handle<Enemy> nhim = Place("EnemyNhim", kStartX + 4);
  eng::Handle<Enemy> bomb = Place("EnemyBom", kStartX + 7);
  Settle();
  ASSERT_TRUE(WalkRightUntil([&] { return Gone(nhim) && Gone(bomb); }));
  EXPECT_EQ(game->numKilledEnemy, 2);
  EXPECT_EQ(game->numDeath, 0);
  EXPECT_FALSE(player()->powerUps.isBig) << "nothing made him big or small";
  EXPECT_FALSE(player()->state == Player::PlayerState::DIE);
}

TEST_F(EnemyScenario, AKickedShellClearsARowOfThreeAndHurtsTheHeroOnItsWayBack) {
  groundEnd = 60;
  PlayUntilReady();
  MakeBig();
  // A wall with a turn marker before it, 16 units on.
  const float wallX = kStartX + 20;
  Solid("Wall", {wallX + 0.5f, kGroundTop + 2}, {1, 4});
  eng::GameObject* marker = Trigger("ChangeDirect", {wallX - 0.5f, kGroundTop + 0.5f}, {0.2f, 1});
  marker->AddBehaviour<EnemyChangeDirect>();
  eng::Handle<EnemyRua> turtle = static_cast<EnemyRua*>(Place("EnemyRua", kStartX + 6));
  std::vector<eng::Handle<Enemy>> row = {Place("EnemyNam", kStartX + 11), Place("EnemyNam", kStartX + 13),
                                         Place("EnemyNam", kStartX + 15)};
  Settle();
  ASSERT_TRUE(DropHeroOn(turtle.get(), [&] { return turtle->state() == TurtleState::SHELL; }));
  // Back on the ground to its left, the hero walks into the resting shell.
  player()->gameObject().SetPosition({turtle->gameObject().position().x - 3, kGroundTop + 1, 0});
  player()->velocity = {};
  Frames(20);
  ASSERT_EQ(turtle->state(), TurtleState::SHELL);
  ASSERT_TRUE(WalkRightUntil([&] { return turtle->state() == TurtleState::SPINNING; }, 2));
  ASSERT_EQ(turtle->state(), TurtleState::SPINNING);
  EXPECT_GT(turtle->currentVelocity.x, 0) << "away from the hero";
  ASSERT_TRUE(player()->powerUps.isBig) << "the kick did not hurt him";
  for (int i = 0; i < 240 && player()->powerUps.isBig && turtle; ++i) Frame();
  ASSERT_TRUE(turtle);
  for (const eng::Handle<Enemy>& e : row) EXPECT_TRUE(Gone(e));
  EXPECT_EQ(game->numKilledEnemy, 3);
  EXPECT_FALSE(turtle->died);
  EXPECT_LT(turtle->currentVelocity.x, 0) << "turned at the wall's marker";
  EXPECT_FALSE(player()->powerUps.isBig) << "the returning shell hurt him";
  EXPECT_EQ(game->numDeath, 0);
}

TEST_F(EnemyScenario, AKickedShellLeftAloneWalksOutFiveSecondsAfterTheKickTheWayItSlid) {
  groundEnd = 150;  // room for five seconds of sliding
  PlayUntilReady();
  eng::Handle<EnemyRua> turtle = static_cast<EnemyRua*>(Place("EnemyRua", kStartX + 6));
  Settle();
  ASSERT_TRUE(DropHeroOn(turtle.get(), [&] { return turtle->state() == TurtleState::SHELL; }));
  player()->gameObject().SetPosition({turtle->gameObject().position().x - 3, kGroundTop + 1, 0});
  player()->velocity = {};
  Frames(20);
  ASSERT_TRUE(WalkRightUntil([&] { return turtle->state() == TurtleState::SPINNING; }, 2));
  Frames(4.8f * 60);
  ASSERT_TRUE(turtle);
  EXPECT_EQ(turtle->state(), TurtleState::SPINNING) << "still sliding 4.8 s after the kick";
  Frames(0.4f * 60);
  EXPECT_EQ(turtle->state(), TurtleState::WALKING);
  EXPECT_FALSE(turtle->inShell);
  EXPECT_EQ(turtle->direct, 1);
  EXPECT_GT(turtle->currentVelocity.x, 0);
  EXPECT_LT(turtle->currentVelocity.x, turtle->clearVelocity.x) << "at walking speed";
}

TEST_F(EnemyScenario, AFadedGhostShrugsOffAStompButNotStarPower) {
  PlayUntilReady();
  auto* ghost = static_cast<EnemyMa*>(Place("EnemyMa", kStartX + 8));
  for (int i = 0; i < 4 * 60 && !ghost->inGhost; ++i) Frame();
  ASSERT_TRUE(ghost->inGhost);
  bool rebounded = false;
  ASSERT_TRUE(DropHeroOn(ghost, [&] { return rebounded = rebounded || player()->velocity.y > 4; }));
  EXPECT_FALSE(ghost->died) << "a stomp passes through it";
  EXPECT_EQ(game->numDeath, 0);
  Frames(30);
  player()->EatSkill(SkillType::STAR, false, false);
  ASSERT_TRUE(ghost->inGhost);
  ASSERT_TRUE(DropHeroOn(ghost, [&] { return ghost->died; }));
  EXPECT_EQ(game->numKilledEnemy, 1);
}

TEST_F(EnemyScenario, ABumpedBrickFlipsTheEnemyOnItAndTurnsOneWalkingTowardIt) {
  PlayUntilReady();
  // A real brick on the ground, so its enemy zone decides who stands on it.
  eng::GameObject* brickObject = engine->activeScene().Instantiate("Prefabs/Level/BrickBreak", levelRoot);
  brickObject->SetPosition({kStartX + 8, kGroundTop + 0.5f, 0});
  auto* brick = brickObject->GetBehaviour<BaseBrick>();
  ASSERT_NE(brick, nullptr);
  // Apart, so that they do not turn at each other: one well over the brick,
  // one with only its front edge over it, both walking left.
  const float onTop = kGroundTop + 1.5f;
  Enemy* onIt = Place("EnemyNam", kStartX + 7.9f);
  onIt->gameObject().SetPosition({kStartX + 7.9f, onTop, 0});
  Enemy* beside = Place("EnemyNam", kStartX + 8.85f);
  beside->gameObject().SetPosition({kStartX + 8.85f, onTop, 0});
  for (int i = 0; i < 30 && brick->enemiesOnTop() < 2; ++i) Frame();
  ASSERT_EQ(brick->enemiesOnTop(), 2u) << "both landed on its top";
  ASSERT_GT(beside->gameObject().position().x, kStartX + 8.55f) << "still beyond 0.55 of the width";
  ASSERT_EQ(beside->direct, -1);
  brick->MoveBrick();
  EXPECT_TRUE(onIt->died);
  EXPECT_TRUE(onIt->runEffectDie) << "flipped, not squashed";
  EXPECT_LT(onIt->gameObject().localScale().y, 0);
  EXPECT_GT(onIt->currentVelocity.x, 0) << "hops off to the right";
  EXPECT_FALSE(beside->died);
  EXPECT_EQ(beside->direct, 1) << "turned away from the bump";
  EXPECT_EQ(game->numKilledEnemy, 1);
}

TEST_F(EnemyScenario, AnEnemyWalkingIntoTheSeaDiesUnlessItLivesThere) {
  PlayUntilReady();
  eng::GameObject* zone = engine->activeScene().CreateObject("Sea", levelRoot);
  zone->SetTag("SeaCollider");
  zone->SetLocalPosition({kStartX + 10, kGroundTop + 0.5f, 0});
  zone->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
  zone->AddBehaviour<SeaCollider>()->Init(6, 3);
  eng::Handle<Enemy> walker = Place("EnemyNam", kStartX + 15);
  Enemy* crab = Place("EnemyCua", kStartX + 16);
  ASSERT_TRUE(crab->notDieInSea);
  for (int i = 0; i < 240 && !Gone(walker); ++i) Frame();
  ASSERT_TRUE(Gone(walker));
  EXPECT_TRUE(!walker || walker->runEffectDie) << "flipped, falling out of the screen";
  EXPECT_FALSE(crab->died);
  EXPECT_EQ(game->numKilledEnemy, 1);
}

TEST_F(EnemyScenario, ACrabsBubblesRiseFadeAndGoBackToThePool) {
  PlayUntilReady();
  // Two markers keep the crab pacing, away from the hero.
  for (float x : {kStartX + 12, kStartX + 18}) {
    eng::GameObject* m = engine->activeScene().CreateObject("ChangeDirect", levelRoot);
    m->SetTag("ChangeDirect");
    m->SetPosition({x, kGroundTop + 0.5f, 0});
    auto* box = m->AddBehaviour<eng::BoxCollider>();
    box->SetSize({0.2f, 1});
    box->SetTrigger(true);
    m->AddBehaviour<EnemyChangeDirect>();
  }
  Enemy* crab = Place("EnemyCua", kStartX + 15);
  crab->Run();
  int mostAlive = 0;
  bool rose = false;
  for (int i = 0; i < 20 * 60; ++i) {
    Frame();
    int alive = 0;
    engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (!o.activeInHierarchy() || !o.GetBehaviour<SwimBubble>()) return;
      ++alive;
      rose = rose || o.position().y > kGroundTop + 2;
    });
    mostAlive = std::max(mostAlive, alive);
  }
  EXPECT_TRUE(rose);
  // One bubble every 1 to 2 s, each gone after 5 to 8 s.
  EXPECT_LE(mostAlive, 9);
  EXPECT_FALSE(crab->died);
}

TEST_F(EnemyScenario, ATemplateWithoutItsColliderLogsOnceAndStaysInert) {
  PlayUntilReady();
  std::vector<std::string> errors;
  eng::LogSink previous = eng::SetLogSink([&](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Error) errors.emplace_back(line);
  });
  eng::GameObject* o = engine->activeScene().CreateObject("BrokenNam", levelRoot);
  o->SetTag("Enemy");
  o->SetPosition({kStartX + 4, kGroundTop + 0.5f, 0});
  auto* e = o->AddBehaviour<Enemy>();
  Frames(30, {eng::Key::Right});
  eng::SetLogSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("BrokenNam"), std::string::npos) << errors[0];
  EXPECT_TRUE(e->inert());
  EXPECT_FALSE(e->running);
  e->EnemyDie(1);
  EXPECT_FALSE(e->died);
  EXPECT_EQ(game->numKilledEnemy, 0);
}

TEST_F(EnemyScenario, AFlyingTurtleGivenNoPathOrOnePointStandsWhereItIs) {
  PlayUntilReady();
  const std::vector<std::vector<eng::Vec3>> paths = {{}, {{kStartX + 10, kGroundTop + 3, 0}}};
  std::vector<std::pair<EnemyRua*, eng::Vec3>> turtles;
  for (const auto& path : paths) {
    auto* t = static_cast<EnemyRua*>(Place("EnemyRua", kStartX + 10));
    t->gameObject().SetPosition({kStartX + 10, kGroundTop + 3, 0});
    t->Fly();
    t->Init(path);
    turtles.emplace_back(t, t->gameObject().position());
  }
  Frames(60);
  for (const auto& [t, start] : turtles) {
    EXPECT_TRUE(t->running);
    EXPECT_FALSE(t->died);
    EXPECT_NEAR(t->gameObject().position().x, start.x, 1e-4f);
    EXPECT_NEAR(t->gameObject().position().y, start.y, 1e-4f);
  }
}

TEST_F(EnemyScenario, AnEnemyPushedOutsideTheLevelIsRemovedNotLeftFalling) {
  PlayUntilReady();
  Enemy* e = Place("EnemyNam", kStartX + 6);
  Settle();
  eng::GameObject* o = &e->gameObject();
  o->SetPosition({-10, kGroundTop + 0.5f, 0});  // beyond the level's left edge, over nothing
  bool gone = false;
  for (int i = 0; i < 120 && !gone; ++i) {
    Frame();
    gone = engine->activeScene().Find("EnemyNam") == nullptr;
  }
  EXPECT_TRUE(gone);
  EXPECT_EQ(game->numKilledEnemy, 0) << "leaving is not a kill";
}

}  // namespace
}  // namespace game_test
