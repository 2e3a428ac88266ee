// An attempt lost, revived and won on the shipped levels with the real
// dialogs: deaths on the free-revive levels revive at once, later levels ask
// through the revive dialog (a heart) or end in the game-over dialog (died or
// time-out form), and the flag leads through the level-complete dialog to
// the next level. Buttons are pressed with a finger where they are drawn.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/level.h"
#include "level/object_pool.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/text_case.h"

namespace dialog_test {
namespace {

using S = Player::PlayerState;

class SessionFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
    SoundManager::ResetForTests();
    DialogManager::ResetForTests();
    Localization::Reset();
    DialogServices::ResetAll();
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(TEST_DATA_DIR));
    app::RegisterGameTypes(engine->types());
    ObjectPool::Ensure(*engine);
    AppUtils::SetLanguage("en");
    engine->prefs().SetInt("show_help_game", 1);
    GameManager::selectedMode = Constant::Mode::NORMAL;
  }
  void TearDown() override {
    engine.reset();
    DialogServices::ResetAll();
    Localization::Reset();
    GameManager::ResetForTests();
  }

  void Play(int level, int hearts) {
    GameManager::me.heart = hearts;
    GameManager::selectedLevel = level;
    engine->LoadScene("Game");
    for (int i = 0; i < 400 && !(game() && game()->state == GameState::PLAY && hero() && hero()->isGrounded()); ++i)
      engine->Step();
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->state, GameState::PLAY);
  }
  GameScene* game() const { return GameManager::game; }
  Player* hero() const { return game() ? game()->player : nullptr; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  template <class Pred>
  bool Until(Pred done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->Step();
    return done();
  }
  void Click(eng::GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->activeInHierarchy());
    ClickWidget(*engine, widget);
  }
  /// Dies well past the level's last milestone; returns that milestone's x.
  float DieAfterLastMilestone() {
    const auto& miles = game()->levelController->listMileStone;
    EXPECT_FALSE(miles.empty());
    if (miles.empty()) return 0;
    const float mileX = miles.back()->position().x;
    eng::Vec3 p = hero()->gameObject().position();
    hero()->gameObject().SetPosition({mileX + 6, p.y + 6, p.z});
    Frames(2);
    game()->PlayerDie(false);
    return mileX;
  }
  /// The revive jump lands and play goes on.
  void ExpectRevivedAt(float x) {
    ASSERT_TRUE(Until([&] { return game()->state == GameState::PLAY; }, 900));
    EXPECT_NEAR(hero()->gameObject().position().x, x, 0.05f);
    EXPECT_EQ(hero()->state, S::IDLE);
  }

  std::unique_ptr<eng::Engine> engine;
};

TEST_F(SessionFlow, ADeathOnLevelTwoRevivesAtOnceAtTheLastMilestone) {
  Play(2, 0);
  const float mileX = DieAfterLastMilestone();
  Frames(125);
  EXPECT_FALSE(DialogReviveView::IsAwake());
  EXPECT_EQ(hero()->state, S::IN_REVIVE);
  ExpectRevivedAt(mileX);
}

TEST_F(SessionFlow, ADeathOnLevelFourWithAHeartRevivesThroughTheDialog) {
  Play(4, 1);
  const float mileX = DieAfterLastMilestone();
  Frames(115);
  EXPECT_FALSE(DialogReviveView::IsAwake());
  ASSERT_TRUE(Until([] { return DialogReviveView::IsAwake(); }, 20));
  Frames(30);  // the opening effect
  Click(DialogReviveView::Instance()->btnRevive.get());
  EXPECT_EQ(GameManager::me.heart, 0);
  ExpectRevivedAt(mileX);
  Frames(20);
  EXPECT_FALSE(DialogReviveView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(SessionFlow, NoHeartAndNoVideoReachTheGameOverTwoSecondsAfterDeath) {
  Play(4, 0);
  DieAfterLastMilestone();
  Frames(115);
  EXPECT_FALSE(DialogGameOverView::IsAwake());
  Frames(10);
  ASSERT_TRUE(DialogGameOverView::IsAwake());
  EXPECT_FALSE(DialogReviveView::IsAwake());
  ASSERT_NE(DialogGameOver::instance, nullptr);
  EXPECT_FALSE(DialogGameOver::instance->isTimeout);
  Frames(30);  // the title is set once the dialog has opened
  EXPECT_EQ(DialogGameOverView::Instance()->textTitle->GetBehaviour<eng::UiText>()->text,
            ToUpperUtf8(Localization::GetTerm("you_died")));
}

TEST_F(SessionFlow, RunningOutOfTimeShowsTheTimeOutForm) {
  Play(4, 0);
  game()->timeRemain = 0.05f;
  ASSERT_TRUE(Until([] { return DialogGameOverView::IsAwake(); }, 200));
  EXPECT_TRUE(DialogGameOver::instance->isTimeout);
  Frames(30);
  EXPECT_EQ(DialogGameOverView::Instance()->textTitle->GetBehaviour<eng::UiText>()->text,
            ToUpperUtf8(Localization::GetTerm("timeout")));
}

TEST_F(SessionFlow, TheFlagLeadsThroughLevelCompleteToTheNextLevelUnlocked) {
  Play(1, 0);
  hero()->EatSkill(SkillType::BIG, false, false);
  game()->score = 900;
  // Up the pole, as if the hero had jumped at it.
  const eng::GameObject* flag = game()->FlagObject();
  ASSERT_NE(flag, nullptr);
  hero()->gameObject().SetPosition({flag->position().x - 0.4f, flag->position().y - 1, 0});
  Frames(1);
  if (game()->state == GameState::PLAY) game()->PlayerInFlag(500);
  ASSERT_TRUE(Until([] { return DialogLevelCompleteView::IsAwake(); }, 1500));
  EXPECT_EQ(GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL), 2);
  EXPECT_EQ(GameManager::GetHighScore(1), 1400);
  Frames(60);
  Click(DialogLevelCompleteView::Instance()->btnNextLevel.get());
  // The iris closes for 3 s, the dialog is force-closed, the next level loads.
  ASSERT_TRUE(Until([&] { return game() && game()->level == 2 && game()->state == GameState::PLAY; }, 900));
  EXPECT_FALSE(DialogLevelCompleteView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
  ASSERT_TRUE(Until([&] { return hero() && hero()->isGrounded(); }, 200));
  EXPECT_TRUE(hero()->isBig);
}

}  // namespace
}  // namespace dialog_test
