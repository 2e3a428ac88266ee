// The angel offer on the fixture level with three milestones ahead: once the
// hero has run more than 10 units and 2 s more have passed in play, the angel
// of the first milestone more than 15 units ahead of him shows, once per
// attempt. It stays away on level 1 and while no rewarded video could be
// shown, and comes again after a hit that shrinks the hero clears the offer.
#include "tests/game/game_session_env.h"

#include "level/milestone.h"
#include "tests/game/recording_dialogs.h"

namespace game_test {
namespace {

class AngelOfferTest : public GameSessionTest {
 protected:
  void SetUp() override {
    groundEnd = 120;
    extraLevel = [this](Level& record) {
      angels.clear();  // a restart builds the level anew
      for (float x : {20.5f, 40.5f, 60.5f}) {
        eng::GameObject* o = engine->activeScene().CreateObject("MileStone", levelRoot);
        o->SetLocalPosition({x, kGroundTop + 0.5f, 0});
        MileStone* ms = o->AddBehaviour<MileStone>();
        eng::GameObject* angel = engine->activeScene().CreateObject("Angel", o);
        angel->SetActive(false);
        ms->angel.target = angel;
        angels.push_back(angel);
        record.listMileStone.emplace_back(o);
      }
    };
    GameSessionTest::SetUp();
    previous_ = SessionDialogs::current;
    SessionDialogs::current = &dialogs;
  }
  void TearDown() override {
    SessionDialogs::current = previous_;
    GameSessionTest::TearDown();
  }
  /// Runs right until the hero is at x, then stands for `seconds`.
  void RunTo(float x, float seconds) {
    for (int i = 0; i < 600 && pos().x < x; ++i) Frame({eng::Key::Right});
    Frames(static_cast<int>(seconds / kFrame));
  }
  int Shown() const {
    int n = 0;
    for (eng::GameObject* a : angels) n += a->activeSelf();
    return n;
  }

  RecordingDialogs dialogs;
  SessionDialogs* previous_ = nullptr;
  std::vector<eng::GameObject*> angels;
};

TEST_F(AngelOfferTest, OneAngelWaitsAtTheFirstMilestoneFarEnoughAhead) {
  GameManager::selectedLevel = 2;
  dialogs.rewardedVideoReady = true;
  PlayUntilReady();
  ASSERT_EQ(game->level, 2);
  RunTo(kStartX + 9, 3);
  EXPECT_EQ(Shown(), 0) << "the hero has not run 10 units yet";
  RunTo(kStartX + 11, 1.5f);
  EXPECT_EQ(Shown(), 0) << "2 s have not passed";
  Frames(40);
  ASSERT_EQ(Shown(), 1);
  EXPECT_TRUE(angels[1]->activeSelf()) << "at 40.5, the first more than 15 units ahead of " << pos().x;
  EXPECT_TRUE(game->addedAngel);
  RunTo(30, 3);
  EXPECT_EQ(Shown(), 1) << "one per attempt";

  game->addedAngel = false;  // as a hit that shrinks a big hero does
  Frames(static_cast<int>(2.5f / kFrame));
  EXPECT_TRUE(angels[2]->activeSelf()) << "offered again further on";
}

TEST_F(AngelOfferTest, NoAngelOnLevelOneNorWithoutARewardedVideo) {
  struct Case {
    const char* what;
    int level;
    bool video;
  } cases[] = {{"level 1", 1, true}, {"no video ready", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (eng::GameObject* a : angels) a->SetActive(false);
    GameManager::selectedLevel = c.level;
    dialogs.rewardedVideoReady = c.video;
    if (game->state != GameState::READY) game->RestartGame();
    PlayUntilReady();
    RunTo(kStartX + 12, 4);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(game->addedAngel);
  }
}

}  // namespace
}  // namespace game_test
