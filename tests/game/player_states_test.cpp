// The hero's states and power-ups in the session: the big form and its
// collider, two hits within the not-die window, star timers that restart,
// the magnet, death and the fall, the free revive at a milestone, the flag
// slide and the walk off, the character template fallback, and which state
// changes bring sounds and jump flags with them.
#include "tests/game/game_session_env.h"

#include "engine/render/sprite_animator.h"
#include "game/game_audio.h"

namespace game_test {
namespace {

using S = Player::PlayerState;
using eng::Key;

TEST_F(GameSessionTest, GrowthEndsHalfAUnitHigherAtNormalScaleWithTheBigCollider) {
  PlayUntilReady();
  const float y0 = pos().y;
  player()->EatSkill(SkillType::BIG, true, true);
  EXPECT_TRUE(player()->powerUps.isBig);
  EXPECT_TRUE(player()->powerUps.isNotDie);
  Frames(40);
  EXPECT_NEAR(pos().y, y0 + 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(player()->gameObject().localScale().y, player()->normalScale.y);
  EXPECT_EQ(player()->box()->size(), player()->colider2DSizeBig);
  EXPECT_TRUE(player()->animBig->activeSelf());
  EXPECT_FALSE(player()->animSmall->activeSelf());
  Frames(30);
  EXPECT_TRUE(player()->isGrounded());  // stands on the ground, not in it
}

TEST_F(GameSessionTest, SkillTable) {
  PlayUntilReady();
  struct Case { bool big; SkillType type; bool bigAfter, bulletAfter; int bulletsAdded; };
  const Case cases[] = {
      {false, SkillType::BIG, true, false, 0},    // small + BIG: grows
      {true, SkillType::BIG, true, true, 0},      // big + BIG: bullet mode, no bullets
      {false, SkillType::BULLET, true, false, 0}, // small + BULLET: grows only
      {true, SkillType::BULLET, true, true, 5},   // big + BULLET: bullet mode and 5 bullets
  };
  for (const Case& c : cases) {
    player()->powerUps.isBig = c.big;
    player()->powerUps.isBullet = false;
    game->numBullet = 0;
    GameManager::me.coin = 0;  // the fire display must not turn bullet mode on by itself
    player()->EatSkill(c.type, true, true);
    EXPECT_EQ(player()->powerUps.isBig, c.bigAfter);
    EXPECT_EQ(player()->powerUps.isBullet, c.bulletAfter);
    EXPECT_EQ(game->numBullet, c.bulletsAdded);
    Frames(40);
  }
}

TEST_F(GameSessionTest, ABigPlayerHitTwiceWithinTwoSecondsShrinksOnceAndSurvives) {
  PlayUntilReady();
  player()->EatSkill(SkillType::BIG, false, false);
  Frames(150);  // let the not-die window of nothing run out
  ASSERT_FALSE(player()->powerUps.isNotDie);
  player()->HitByEnemy();
  EXPECT_FALSE(player()->powerUps.isBig);
  Frames(60);
  player()->HitByEnemy();
  EXPECT_EQ(game->state, GameState::PLAY);
  EXPECT_NE(player()->state, S::DIE);
  Frames(70);  // past 2 s: the window is over and a small player dies
  EXPECT_FALSE(player()->powerUps.isNotDie);
  EXPECT_EQ(player()->box()->size(), player()->colider2DSizeSmall);
  player()->HitByEnemy();
  EXPECT_EQ(game->state, GameState::GAME_OVER);
}

TEST_F(GameSessionTest, ASecondStarRestartsTheTwentySecondTimer) {
  PlayUntilReady();
  player()->EatSkill(SkillType::STAR, true, true);
  Frames(15 * 60);
  EXPECT_TRUE(player()->powerUps.isStar);
  player()->EatSkill(SkillType::STAR, true, true);
  Frames(10 * 60);
  EXPECT_TRUE(player()->powerUps.isStar);  // 25 s after the first star
  Frames(10 * 60 + 5);
  EXPECT_FALSE(player()->powerUps.isStar);
}

TEST_F(GameSessionTest, TheFirstMagnetTimerToEndSwitchesTheMagnetOff) {
  PlayUntilReady();
  player()->EatMagnet();
  Frames(4 * 60);
  player()->EatMagnet();
  Frames(4 * 60 + 5);
  EXPECT_FALSE(player()->powerUps.isMagnet);
}

TEST_F(GameSessionTest, DeathFreezesThenFallsThroughTheFloorAndRevivesAtTheMilestone) {
  eng::GameObject* mile = nullptr;
  extraLevel = [&](Level& record) {
    mile = engine->activeScene().CreateObject("MileStone", levelRoot);
    mile->SetLocalPosition({10, kGroundTop + 0.5f, 0});
    record.listMileStone.push_back(eng::ObjectHandle(mile));
  };
  PlayUntilReady();
  player()->EatSkill(SkillType::BIG, false, false);
  Frames(20, {Key::Right});
  game->PlayerDie(false);
  game->PlayerDie(false);  // a second report changes nothing
  EXPECT_EQ(game->numDeath, 1);
  EXPECT_EQ(player()->state, S::DIE);
  const float yDead = pos().y;
  Frames(55);
  EXPECT_FLOAT_EQ(pos().y, yDead);  // frozen for 1 s
  Frames(10);
  EXPECT_EQ(player()->state, S::FALL_WHEN_DIE);
  Frames(50);
  EXPECT_LT(pos().y, kGroundTop - 1);  // fell through the floor
  // Level 1 is within the free-revive limit: the revive jump starts 2 s after death.
  int frames = 0;
  while (player()->state != S::IN_REVIVE && frames++ < 120) Frame();
  ASSERT_EQ(player()->state, S::IN_REVIVE);
  EXPECT_EQ(game->state, GameState::GAME_OVER);
  EXPECT_TRUE(game->IsPlaying());
  while (game->state != GameState::PLAY && frames++ < 600) Frame();
  EXPECT_EQ(player()->state, S::IDLE);
  EXPECT_NEAR(pos().x, 10, 0.01f);
  EXPECT_TRUE(player()->powerUps.isBig);  // the form at death is kept
  EXPECT_TRUE(player()->powerUps.isNotDie);
  Frames(30);
  EXPECT_TRUE(player()->isGrounded());
}

TEST_F(GameSessionTest, WithoutAMilestoneTheDeathIsAGameOver) {
  PlayUntilReady();
  game->PlayerDie(false);
  Frames(130);
  EXPECT_TRUE(game->gameOverShown);
  EXPECT_EQ(game->state, GameState::GAME_OVER);
}

TEST_F(GameSessionTest, FlagSlideLandsThenJumpsOffAndWalksToTheCastle) {
  eng::GameObject* flag = nullptr;
  extraLevel = [&](Level&) {
    flag = engine->activeScene().CreateObject("Flag", levelRoot);
    flag->SetLocalPosition({8, kGroundTop + 4, 0});
  };
  PlayUntilReady();
  game->SetFlag(flag);
  player()->gameObject().SetPosition({7.6f, kGroundTop + 5, 0});
  game->PlayerInFlag(500);
  EXPECT_EQ(game->state, GameState::WIN);
  EXPECT_EQ(game->score, 500);
  EXPECT_EQ(player()->state, S::FALL_IN_FLAG);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 2);
  int frames = 0;
  while (player()->state == S::FALL_IN_FLAG && frames++ < 600) Frame();
  EXPECT_EQ(player()->state, S::IDLE);
  EXPECT_NE(player()->currentAnim()->currentState(), "Idle") << "hangs on at the foot of the pole";
  EXPECT_TRUE(player()->currentAnim()->GetBool("InGround"));
  EXPECT_NEAR(pos().x, 7.5f, 0.1f);  // pulled onto the pole, then half a unit back
  while (player()->state != S::FINISH && frames++ < 900) Frame();
  ASSERT_EQ(player()->state, S::FINISH);
  EXPECT_GT(pos().x, 8);
  while (player()->state != S::RUN_TO_CASTLE && frames++ < 900) Frame();
  EXPECT_FLOAT_EQ(player()->velocity.x, 2.5f);
  while (!game->winDialogShown && frames++ < 1200) Frame();
  EXPECT_TRUE(game->winDialogShown);
}

TEST_F(GameSessionTest, AMissingCharacterFallsBackToCharacterZero) {
  GameManager::SetCharacterEquipped(static_cast<Constant::CharacterId>(42));
  PlayUntilReady();
  EXPECT_NE(player(), nullptr);
  EXPECT_EQ(player()->gameObject().name(), "Player0");
}

TEST_F(GameSessionTest, ReEnteringTheSameStateRestartsItsAnimationOnlyWhenForced) {
  PlayUntilReady();
  Frames(30);
  eng::SpriteAnimator* anim = player()->currentAnim();
  ASSERT_NE(anim, nullptr);
  const float t = anim->stateTime();
  player()->ChangeState(S::IDLE);
  EXPECT_FLOAT_EQ(anim->stateTime(), t);
  player()->ChangeState(S::IDLE, true);
  EXPECT_FLOAT_EQ(anim->stateTime(), 0);
}

// The take-off sounds and restarts the lift even when the hero is in the air
// already (a jump off a cling wall); sliding onto and off the wall is silent.
TEST_F(GameSessionTest, ATakeOffSoundsAndRestartsTheLiftWhereSlidingOnAWallIsSilent) {
  extraLevel = [this](Level&) { Solid("Wall", {6.5f, 0}, {1, 12}); };
  PlayUntilReady();
  Frames(40, {Key::Right});
  int sounds = GameSoundCount();
  Frame({Key::Right, Key::Up});
  EXPECT_EQ(GameSoundCount(), sounds + 1);
  EXPECT_EQ(LastGameSound(), "JUMP");
  Frames(10, {Key::Right});
  ASSERT_FALSE(player()->isGrounded());
  player()->ClingWall(true, false);
  sounds = GameSoundCount();
  Frame({Key::Right});
  EXPECT_EQ(player()->state, S::CLING);
  Frame({Key::Left});  // facing away from the wall
  EXPECT_EQ(player()->state, S::JUMP);
  EXPECT_EQ(GameSoundCount(), sounds);
  ASSERT_FALSE(player()->jump.isTouchJump);
  Frame({Key::Left, Key::Up});
  EXPECT_EQ(GameSoundCount(), sounds + 1);
  EXPECT_TRUE(player()->jump.isTouchJump);
  EXPECT_EQ(player()->jump.numFrameUpSpeedJump, 0);  // this frame's step ran before the press
}

// Death sounds once; re-entering the state to show another form replays the
// animation only.
TEST_F(GameSessionTest, DeathSoundsOnceAndAForcedReEntryAddsNoSound) {
  PlayUntilReady();
  const int sounds = GameSoundCount();
  game->PlayerDie(false);
  player()->PlayerDie();
  EXPECT_EQ(GameSoundCount(), sounds + 1);
  EXPECT_EQ(LastGameSound(), "PLAYER_DIE");
  player()->EatSkill(SkillType::CARD, false, false);
  EXPECT_EQ(player()->state, S::DIE);
  EXPECT_EQ(GameSoundCount(), sounds + 1);
}

}  // namespace
}  // namespace game_test
