// What one test leaves in the process-wide state does not reach the next.
#include <gtest/gtest.h>

#include "app/static_state.h"
#include "content/remote_app_config.h"
#include "foundation/event_manager.h"
#include "game/game_audio.h"
#include "level/level_session.h"
#include "progress/game_manager.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialogs/dialog_game_pause.h"

namespace {

// Dirties one piece of state after another, calls ResetStaticState once, then checks them all. A
// new process-wide static needs both a line before the reset and a check after it to be covered
// here.
TEST(StaticState, ResetLeavesWhatAFreshProcessHas) {
  bool soundRouted = false;
  GameManager::selectedLevel = 7;
  GameManager::me.heart = 99;
  RemoteAppConfig::CONFIG.minLevelToRate = 1;
  DialogManager::showingDialog = true;
  DialogManager::currentDialog = "DialogGamePause";
  DialogGamePause::instance = std::make_shared<DialogGamePause>(nullptr);
  DialogGamePauseView::openShop = [] {};
  LevelSession session;
  // Points at a local of this test, so a reset that left it set would leave it dangling once the
  // test returns.
  LevelSession::current = &session;
  SetGameAudioSink({[&](const std::string&) { soundRouted = true; }, nullptr, nullptr});
  int token = 0;
  EventManager::AddEvent("AnyMessage", &token, [](EventArgs) {});

  app::ResetStaticState();

  EXPECT_EQ(GameManager::selectedLevel, 0);
  // Compared with a newly built User rather than a number, so a changed default needs no edit
  // here.
  EXPECT_EQ(GameManager::me.heart, User().heart);
  EXPECT_EQ(RemoteAppConfig::CONFIG.minLevelToRate, RemoteAppConfig().minLevelToRate);
  EXPECT_FALSE(DialogManager::showingDialog);
  EXPECT_EQ(DialogManager::currentDialog, "");
  EXPECT_EQ(DialogGamePause::instance, nullptr);
  EXPECT_FALSE(DialogGamePauseView::openShop);
  EXPECT_EQ(LevelSession::current, nullptr);
  EXPECT_EQ(EventManager::SubscriberCount("AnyMessage"), 0u);
  // The route captured a local by reference; if it were still installed, this call would set the
  // flag.
  PlayGameSound("JUMP");
  EXPECT_FALSE(soundRouted) << "the last test's sound route is still installed";
}

}  // namespace
