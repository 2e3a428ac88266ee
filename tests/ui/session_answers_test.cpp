// Every answer of every session dialog given through the real dialog, to
// show that the numbers the dialogs send are the ones the session reads: each
// button leads to the reaction a player sees (resume, restart, the
// level-select map, the next level, a revive, the game over).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/scene_links.h"
#include "tests/game/game_session_env.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/dialogs/dialog_revive.h"

namespace game_test {
namespace {

/// What a player sees the session do after answering a dialog.
enum class Reaction { RESUME, RESTART, LEVEL_SELECT, NEXT_LEVEL, REVIVE, GAME_OVER, NOTHING };

std::ostream& operator<<(std::ostream& out, Reaction r) {
  static const char* const names[] = {"resume", "restart", "level select", "next level", "revive", "game over", "nothing"};
  return out << names[static_cast<int>(r)];
}

/// Rewarded videos are never offered up front (so a death without a heart
/// goes straight to the game over) but pay when the game-over dialog asks.
struct PayingAds : IDialogAds {
  void ShowInterstitial(const std::string&) override {}
  bool CanShowRewardedVideo() override { return false; }
  void ShowRewardedVideo(const std::string&, const std::string&, std::function<void()> onSuccess,
                         std::function<void()>) override {
    onSuccess();
  }
};

enum class Opening { PAUSE, REVIVE, GAME_OVER, LEVEL_COMPLETE };

struct AnswerCase {
  const char* name;
  Opening dialog;
  /// Presses one of the open dialog's buttons, by name.
  void (*press)();
  Reaction expected;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class SessionAnswersThroughTheDialogs : public GameSessionTest, public ::testing::WithParamInterface<AnswerCase> {
 protected:
  void SetUp() override {
    ResetDialogs();
    GameSessionTest::SetUp();
    game->levelSource = [this](GameScene&, int n) {
      built.push_back(n);
      return BuildLevel();
    };
    SceneLinks::SetLevelSelectOpener([this](GameScene&) { ++levelSelects; });
    DialogServices::SetAds(std::make_shared<PayingAds>());
  }
  void TearDown() override {
    SceneLinks::SetLevelSelectOpener(nullptr);
    GameSessionTest::TearDown();
    DialogServices::ResetAll();
    ResetDialogs();
  }
  static void ResetDialogs() {
    DialogManager::ResetForTests();
    DialogGamePause::instance.reset();
    DialogGameOver::instance.reset();
    DialogLevelComplete::instance.reset();
  }

  /// Plays into the dialog and waits until it stands open.
  void Open(Opening dialog) {
    if (dialog == Opening::REVIVE || dialog == Opening::GAME_OVER) {
      // Past the free-revive levels, with a milestone to revive at: a heart
      // brings the revive offer, none the game over.
      extraLevel = [this](Level& record) {
        eng::GameObject* mile = engine->activeScene().CreateObject("MileStone", levelRoot);
        mile->SetLocalPosition({10, kGroundTop + 0.5f, 0});
        record.listMileStone.push_back(eng::ObjectHandle(mile));
      };
      GameManager::me.heart = dialog == Opening::REVIVE ? 1 : 0;
      GameManager::selectedLevel = game->level = 4;
    }
    PlayUntilReady();
    switch (dialog) {
      case Opening::PAUSE: game->OnPauseClick(); break;
      case Opening::REVIVE:
      case Opening::GAME_OVER: game->PlayerDie(false); break;
      case Opening::LEVEL_COMPLETE: game->PlayerInFlag(0); break;
    }
    auto open = [dialog] {
      switch (dialog) {
        case Opening::PAUSE: return DialogGamePauseView::IsAwake();
        case Opening::REVIVE: return DialogReviveView::IsAwake();
        case Opening::GAME_OVER: return DialogGameOverView::IsAwake();
        case Opening::LEVEL_COMPLETE: return DialogLevelCompleteView::IsAwake();
      }
      return false;
    };
    for (int i = 0; i < 1500 && !open(); ++i) Frame();
    ASSERT_TRUE(open());
    Frames(40);  // the opening effect
  }

  /// Presses, then steps until the session has visibly reacted (at most
  /// 10 s) and names the reaction.
  Reaction AnswerWith(void (*press)()) {
    const int levelBefore = game->level;
    const size_t builtBefore = built.size();
    const bool gameOverBefore = game->gameOverShown;
    press();
    bool revived = false;
    for (int i = 0; i < 600; ++i) {
      revived = revived || (player() && player()->state == Player::PlayerState::IN_REVIVE);
      if (levelSelects > 0) return Reaction::LEVEL_SELECT;
      if (built.size() > builtBefore)
        return built.back() == levelBefore ? Reaction::RESTART
               : built.back() == levelBefore + 1 ? Reaction::NEXT_LEVEL
                                                  : Reaction::NOTHING;
      if (!gameOverBefore && game->gameOverShown && DialogGameOverView::IsAwake()) return Reaction::GAME_OVER;
      if (game->state == GameState::PLAY) return revived ? Reaction::REVIVE : Reaction::RESUME;
      Frame();
    }
    return Reaction::NOTHING;
  }

  std::vector<int> built;
  int levelSelects = 0;
};

TEST_P(SessionAnswersThroughTheDialogs, EachButtonLeadsToItsReaction) {
  const AnswerCase& c = GetParam();
  Open(c.dialog);
  EXPECT_EQ(AnswerWith(c.press), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    DialogsTimesAnswers, SessionAnswersThroughTheDialogs,
    ::testing::Values(
        AnswerCase{"PauseResume", Opening::PAUSE, [] { DialogGamePauseView::Instance()->OnResumeClick(); },
                   Reaction::RESUME},
        AnswerCase{"PauseRestart", Opening::PAUSE, [] { DialogGamePauseView::Instance()->OnRestartClick(); },
                   Reaction::RESTART},
        AnswerCase{"PauseLevels", Opening::PAUSE, [] { DialogGamePauseView::Instance()->OnSelectLevelClick(); },
                   Reaction::LEVEL_SELECT},
        AnswerCase{"ReviveHeart", Opening::REVIVE, [] { DialogReviveView::Instance()->OnUseHeartClick(); },
                   Reaction::REVIVE},
        AnswerCase{"ReviveCancel", Opening::REVIVE, [] { DialogReviveView::Instance()->OnCancelClick(); },
                   Reaction::GAME_OVER},
        AnswerCase{"GameOverRestart", Opening::GAME_OVER, [] { DialogGameOverView::Instance()->OnRestartClick(); },
                   Reaction::RESTART},
        AnswerCase{"GameOverVideo", Opening::GAME_OVER, [] { DialogGameOverView::Instance()->OnReviveClick(); },
                   Reaction::REVIVE},
        AnswerCase{"GameOverLevels", Opening::GAME_OVER,
                   [] { DialogGameOverView::Instance()->OnSelectLevelClick(); }, Reaction::LEVEL_SELECT},
        AnswerCase{"CompleteReplay", Opening::LEVEL_COMPLETE,
                   [] { DialogLevelCompleteView::Instance()->OnRestartClick(); }, Reaction::RESTART},
        AnswerCase{"CompleteLevels", Opening::LEVEL_COMPLETE,
                   [] { DialogLevelCompleteView::Instance()->OnSelectLevelClick(); }, Reaction::LEVEL_SELECT},
        AnswerCase{"CompleteNext", Opening::LEVEL_COMPLETE,
                   [] { DialogLevelCompleteView::Instance()->OnNextLevelClick(); }, Reaction::NEXT_LEVEL}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
