// What the session does with each dialog's answer: which dialog a death, a
// time-out, a pause or a win opens, and what every result code (or none, or
// an unknown one) changes. Every answer given through the real dialogs is in
// tests/ui/session_answers_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "game/camera/game_camera.h"
#include "game/scene_links.h"
#include "game/session_dialogs.h"
#include "tests/game/game_session_env.h"
#include "tests/game/recording_dialogs.h"

namespace game_test {
namespace {

// Drives real frames of a session while a recorder takes the place of its dialogs, so a test can
// read which dialog opened and hand back any result code. SetUp lets the base fixture make the
// session before the recorder goes into the static SessionDialogs::current. A test sets up level,
// hearts and milestone first, plays until ready, causes a death, pause or win, steps frames until
// the dialog is due, then answers. Delays are counted in frames, 60 to the second, with checks
// just before and after the moment where the timing matters.
class SessionDialogCodes : public GameSessionTest {
 protected:
  void SetUp() override {
    GameSessionTest::SetUp();
    previous_ = SessionDialogs::current;
    SessionDialogs::current = &dialogs;
  }
  void TearDown() override {
    // The pointer is static but `dialogs` is a member of this fixture, so leaving it set would let
    // the next test reach a destroyed recorder.
    SessionDialogs::current = previous_;
    GameSessionTest::TearDown();
  }
  // Call it before PlayUntilReady, so that the hook is in place when the level is built. The
  // milestone's x of 10 is far enough from the start to tell a revive there from one on the spot.
  void WithMilestone() {
    extraLevel = [this](Level& record) {
      eng::GameObject* mile = engine->activeScene().CreateObject("MileStone", levelRoot);
      mile->SetLocalPosition({10, kGroundTop + 0.5f, 0});
      record.listMileStone.push_back(eng::ObjectHandle(mile));
    };
  }
  /// Past the free-revive levels, with `hearts` hearts.
  void OnLevelFour(int hearts) {
    GameManager::me.heart = hearts;
    GameManager::selectedLevel = 4;
    game->level = 4;
  }

  RecordingDialogs dialogs;
  /// Finishes the attempt at the flag and waits for the win dialog.
  void FinishAtTheFlag(int finalScore, std::initializer_list<int> stars) {
    // The flag is then touched with a bonus of 0, so the attempt ends with exactly `finalScore`.
    game->score = finalScore;
    for (int id : stars) game->CollectedStar(id);
    game->PlayerInFlag(0);
    // At most 1500 frames, 25 s, so a win dialog that never comes cannot hang the run.
    int frames = 0;
    while (!game->winDialogShown && frames++ < 1500) Frame();
  }

 private:
  SessionDialogs* previous_ = nullptr;
};

TEST_F(SessionDialogCodes, PauseResumesOnZeroAndIgnoresUnknownOrMissingCodes) {
  PlayUntilReady();
  game->OnPauseClick();
  ASSERT_EQ(dialogs.shown, std::vector<std::string>{"Pause"});
  EXPECT_EQ(game->state, GameState::PAUSE);
  // The same open dialog is answered again and again: none, 7 and -1 must leave the pause as it
  // is, and the 0 after them must still work. Those four answers make the four banner hides
  // counted at the end.
  for (std::optional<int> code : {std::optional<int>(), std::optional<int>(7), std::optional<int>(-1)}) {
    dialogs.Answer(code);
    EXPECT_EQ(game->state, GameState::PAUSE);
  }
  dialogs.Answer(0);
  EXPECT_EQ(game->state, GameState::PLAY);
  EXPECT_EQ(dialogs.bannerHides, 4);  // every answer hides the banner first, even an unknown one
}

TEST_F(SessionDialogCodes, PauseRestartClosesTheDialogsBehindTheIrisThenStartsAgain) {
  PlayUntilReady();
  game->OnPauseClick();
  dialogs.Answer(1);
  // 170 frames are about 2.83 s, just before the iris has closed; 20 more make 190, about 3.17 s,
  // just after.
  Frames(170);  // the iris takes 3 s
  EXPECT_EQ(dialogs.forceCloses, 0);
  Frames(20);
  EXPECT_EQ(dialogs.forceCloses, 1);
  EXPECT_NE(game->state, GameState::PAUSE);
}

TEST_F(SessionDialogCodes, AHeartOnLevelFourOpensTheReviveDialogAndItsOneRevives) {
  WithMilestone();
  OnLevelFour(1);
  PlayUntilReady();
  game->PlayerDie(false);
  // 125 frames are a little over the 2 s between a death and its dialog.
  Frames(125);
  ASSERT_EQ(dialogs.shown, std::vector<std::string>{"Revive"});
  EXPECT_FLOAT_EQ(dialogs.deathX, game->playerDiePos.x);
  EXPECT_NEAR(dialogs.deathX, kStartX, 0.5f) << "the hero died where he stood";
  dialogs.Answer(1);
  EXPECT_EQ(player()->state, Player::PlayerState::IN_REVIVE);
  int frames = 0;
  while (game->state != GameState::PLAY && frames++ < 600) Frame();
  EXPECT_EQ(game->state, GameState::PLAY);
  // The hero is back at the milestone's x, not at kStartX where he died.
  EXPECT_NEAR(pos().x, 10, 0.01f);
}

TEST_F(SessionDialogCodes, ReviveDialogZeroIsTheGameOverInTheFormOfTheDeath) {
  WithMilestone();
  OnLevelFour(1);
  PlayUntilReady();
  // A time-out instead of a death: its form has to survive the revive dialog, so that declining
  // there opens GameOverTimeout and not GameOver.
  game->TimeOut();
  Frames(125);
  dialogs.Answer(0);
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Revive", "GameOverTimeout"}));
  EXPECT_TRUE(game->gameOverShown);
}

TEST_F(SessionDialogCodes, NoHeartAndNoVideoGoesStraightToTheGameOverAfterTwoSeconds) {
  WithMilestone();
  OnLevelFour(0);
  PlayUntilReady();
  game->PlayerDie(false);
  // 115 frames are about 1.92 s, too early for the dialog; the next 10 take it to about 2.08 s.
  Frames(115);
  EXPECT_TRUE(dialogs.shown.empty());
  Frames(10);
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"GameOver"});
  EXPECT_NEAR(dialogs.deathX, kStartX, 0.5f) << "the hero died where he stood";
}

TEST_F(SessionDialogCodes, GameOverVideoReviveReturnsToPlayAtTheMilestone) {
  WithMilestone();
  OnLevelFour(0);
  PlayUntilReady();
  game->PlayerDie(false);
  Frames(125);
  // With no heart the first dialog is the game over, so this 1 answers that one, not the revive
  // dialog.
  dialogs.Answer(1);
  int frames = 0;
  while (game->state != GameState::PLAY && frames++ < 600) Frame();
  EXPECT_EQ(game->state, GameState::PLAY);
  EXPECT_NEAR(pos().x, 10, 0.01f);
}

TEST_F(SessionDialogCodes, WinDialogGetsTheStoredResultAndNextLevelCarriesTheBigFormOver) {
  PlayUntilReady();
  // The big form is taken before the flag, since the last check is that level 2 starts with it.
  player()->EatSkill(SkillType::BIG, false, false);
  game->score = 700;
  game->numCollectedCoin = 4;
  // The flag's 500 is added to the 700 already scored, which gives the 1200 expected below.
  game->PlayerInFlag(500);
  int frames = 0;
  while (!game->winDialogShown && frames++ < 1500) Frame();
  ASSERT_EQ(dialogs.shown, std::vector<std::string>{"LevelComplete"});
  EXPECT_EQ(dialogs.win.score, 1200);
  EXPECT_EQ(dialogs.win.oldHighScore, 0);
  // The dialog gets the record with this win already in it, and the one from before it, 0,
  // separately.
  EXPECT_EQ(dialogs.win.highScore, 1200);
  EXPECT_EQ(dialogs.win.collectedCoin, 4);
  dialogs.Answer(2);
  Frames(190);
  EXPECT_EQ(game->level, 2);
  EXPECT_EQ(GameManager::selectedLevel, 2);
  PlayUntilReady();
  EXPECT_TRUE(player()->powerUps.isBig);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// The replay is worse in both ways, 300 points against 1200 and one star against two. It also
// takes a star the first run missed, so a stored count of 2 shows that the runs are not merged,
// which would give 3. The dialog still reports the replay's own single star.
TEST_F(SessionDialogCodes, AWorseReplayNeverLowersTheStoredStarsOrHighScore) {
  PlayUntilReady();
  FinishAtTheFlag(1200, {1, 2});
  EXPECT_EQ(GameManager::GetNumStar(Constant::Mode::NORMAL, 1), 2);
  EXPECT_EQ(GameManager::GetHighScore(1), 1200);
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 2);
  dialogs.Answer(0);  // replay
  Frames(190);
  PlayUntilReady();
  FinishAtTheFlag(300, {3});
  EXPECT_EQ(GameManager::GetNumStar(Constant::Mode::NORMAL, 1), 2);
  EXPECT_EQ(GameManager::GetHighScore(1), 1200);
  EXPECT_EQ(dialogs.win.oldHighScore, 1200);
  EXPECT_EQ(dialogs.win.highScore, 1200);
  EXPECT_EQ(dialogs.win.numStar, 1);
}

TEST_F(SessionDialogCodes, NextLevelAfterTheLastLevelAsksForTheLevelSelectInstead) {
  GameManager::selectedLevel = 60;
  game->level = 60;
  int opened = 0;
  // The opener holds `opened` by reference and is kept in static state, so it is cleared before
  // the test returns.
  SceneLinks::SetLevelSelectOpener([&](GameScene&) { ++opened; });
  PlayUntilReady();
  FinishAtTheFlag(100, {});
  dialogs.Answer(2);
  Frames(190);
  SceneLinks::SetLevelSelectOpener(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(GameManager::selectedLevel, 60);
  EXPECT_EQ(game->level, 60);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(SessionDialogCodes, ThePauseHoldsTheLevelTimerAndTheResumeLetsItRunOn) {
  PlayUntilReady();
  Frames(60);
  const float before = game->timeRemain;
  game->OnPauseClick();
  // Two seconds of frames under the pause must cost no level time; the 60 frames after the resume
  // then take off one second.
  Frames(120);
  EXPECT_FLOAT_EQ(game->timeRemain, before);
  dialogs.Answer(0);
  Frames(60);
  EXPECT_TRUE(game->timerRunning);
  EXPECT_NEAR(game->timeRemain, before - 1, 0.05f);
}

TEST_F(SessionDialogCodes, AResumeDoesNotStartATimerThatWasNotRunning) {
  PlayUntilReady();
  game->PlayerDie(false);  // a death stops the timer
  // No frame runs between death, pause and resume, so the check sees the timer just as the resume
  // left it.
  game->PauseGame();
  game->ResumeGame();
  EXPECT_FALSE(game->timerRunning);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(SessionDialogCodes, ALevelPastTheLastFindsNoWorldEvenWithATemplateAndGoesToTheMap) {
  std::vector<int> built;
  // This source would build a level for any number, so an empty `built` shows that 61 is refused
  // before a level is asked for.
  game->levelSource = [&](GameScene&, int n) {
    built.push_back(n);
    return BuildLevel();
  };
  int mapsOpened = 0;
  SceneLinks::SetLevelSelectOpener([&](GameScene&) { ++mapsOpened; });
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 2);
  GameManager::selectedLevel = 61;
  game->level = 61;
  // No frame is stepped afterwards and the opener is removed at once, so both the toast and the
  // request for the map must come from within this call.
  game->RestartGame();
  SceneLinks::SetLevelSelectOpener(nullptr);
  EXPECT_EQ(built, std::vector<int>{});
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Toast no_world_found"});
  EXPECT_EQ(mapsOpened, 1);
}

TEST_F(SessionDialogCodes, TheWinEffectsBurstFromTheScreensEdgesWhenTheHeroLands) {
  PlayUntilReady();
  ASSERT_NE(game->fxWinLeft, nullptr);
  ASSERT_NE(game->fxWinRight, nullptr);
  // Counts the live particles over all children of an effect; each child must carry a
  // ParticleSystem, as the result is used unchecked.
  auto bursting = [](eng::GameObject* fx) {
    int n = 0;
    for (eng::GameObject* piece : fx->children()) n += static_cast<int>(piece->GetBehaviour<eng::ParticleSystem>()->particleCount());
    return n;
  };
  EXPECT_EQ(bursting(game->fxWinLeft) + bursting(game->fxWinRight), 0);
  game->PlayerInFlag(0);
  int frames = 0;
  while (bursting(game->fxWinLeft) == 0 && frames++ < 600) Frame();
  ASSERT_GT(bursting(game->fxWinLeft), 0);
  EXPECT_GT(bursting(game->fxWinRight), 0);
  // The effects are placed relative to the hero, half the camera's width to either side and one
  // unit below him.
  const float half = game->gameCamera->cameraSizeWidth / 2;
  EXPECT_NEAR(game->fxWinLeft->position().x, pos().x - half, 0.5f);
  EXPECT_NEAR(game->fxWinRight->position().x, pos().x + half, 0.5f);
  EXPECT_NEAR(game->fxWinLeft->position().y, pos().y - 1, 0.5f);
  EXPECT_FALSE(game->winDialogShown);  // they come first, the dialog 5 s later
}

}  // namespace
}  // namespace game_test
