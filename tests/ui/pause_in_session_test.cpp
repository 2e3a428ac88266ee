// The pause dialog inside a played level: Escape pauses the session and opens
// the dialog without the same key press also answering it; a second Escape
// resumes play and closes it; Restart keeps it open behind the closing iris
// until the session force-closes it and plays the level again; its shop
// button opens the shop over it.
#include <gtest/gtest.h>

#include "tests/game/game_session_env.h"
#include "ui/dialog/dialog_manager.h"
#include "progress/item_catalog.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/meta_features.h"
#include "ui/shop/dialog_shop.h"

namespace {

class PauseInSessionTest : public game_test::GameSessionTest {};

TEST_F(PauseInSessionTest, EscapePausesAndASecondEscapeResumes) {
  PlayUntilReady();
  Frame({eng::Key::Escape});
  EXPECT_EQ(game->state, GameState::PAUSE);
  ASSERT_TRUE(DialogGamePauseView::IsAwake());
  Frames(30);
  EXPECT_EQ(game->state, GameState::PAUSE) << "the key that opened the dialog must not also resume";
  EXPECT_TRUE(DialogManager::showingDialog);

  Frame({eng::Key::Escape});
  EXPECT_EQ(game->state, GameState::PLAY);
  Frames(20);
  EXPECT_FALSE(DialogGamePauseView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(PauseInSessionTest, EscapeDuringTheCloseEffectPausesAgainInTheReusedView) {
  PlayUntilReady();
  Frame({eng::Key::Escape});
  Frames(30);
  Frame({eng::Key::Escape});
  ASSERT_EQ(game->state, GameState::PLAY);
  Frames(3);
  ASSERT_TRUE(DialogGamePauseView::IsAwake()) << "still closing";
  Frame({eng::Key::Escape});
  Frames(30);
  EXPECT_EQ(game->state, GameState::PAUSE) << "the reused view must not answer the press that opened it";
  EXPECT_TRUE(DialogGamePauseView::IsAwake());
  EXPECT_TRUE(DialogManager::showingDialog);
}

TEST_F(PauseInSessionTest, RestartKeepsTheDialogUntilTheIrisHasClosed) {
  PlayUntilReady();
  game->OnPauseClick();
  Frames(30);
  ASSERT_TRUE(DialogGamePauseView::IsAwake());
  DialogGamePauseView::Instance()->OnRestartClick();
  Frames(60);
  EXPECT_TRUE(DialogGamePauseView::IsAwake()) << "open behind the iris";
  Frames(240);
  EXPECT_FALSE(DialogGamePauseView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
  PlayUntilReady();
}

TEST_F(PauseInSessionTest, ThePauseDialogsShopOpensOverItAndTheBackKeyClosesOnlyTheShop) {
  meta_features::InstallShopDoors();
  ItemCatalog::Init();
  PlayUntilReady();
  Frame({eng::Key::Escape});
  Frames(30);
  ASSERT_TRUE(DialogGamePauseView::IsAwake());
  dialog_test::ClickWidget(*engine, DialogGamePauseView::Instance()->btnShop.get());
  ASSERT_TRUE(DialogShopView::IsAwake());
  EXPECT_TRUE(DialogShopView::Instance()->viewSkill->activeSelf()) << "the shop opens on its skills page";
  Frames(30);
  Frame({eng::Key::Escape});
  Frames(30);
  EXPECT_FALSE(DialogShopView::IsAwake());
  EXPECT_TRUE(DialogGamePauseView::Instance()->IsOpen());
  EXPECT_EQ(game->state, GameState::PAUSE);
}

}  // namespace
