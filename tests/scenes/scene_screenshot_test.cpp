// Pictures of the menu scenes for people to look at: home, the map, and the
// settings dialog on each of its pages, the name editor, the rating prompt
// and the leaderboard over it, at 4:3, 16:9 and 21:9, written into
// DIALOG_SCREENSHOT_DIR (skipped without it), in the language of
// DIALOG_SCREENSHOT_LANGUAGE.
#include <gtest/gtest.h>

#include "scenes/my_scene_manager.h"
#include "tests/ui/dialog_screenshot_env.h"
#include "foundation/event_manager.h"
#include "online/messages/sc_replies.h"
#include "ui/dialogs/dialog_edit_name.h"
#include "ui/dialogs/leaderboard/dialog_leaderboard.h"
#include "ui/dialogs/dialog_rate.h"
#include "ui/dialogs/dialog_setting.h"

namespace {

// Takes one run of the game per window width and saves a picture at each stop on a walk through
// scenes and dialogs. The parameter goes into ScreenshotConfig, so every width gets an engine of
// its own. The stops share that engine and depend on their order, since each dialog opens over
// whatever the steps before it left on the screen. The test body compares nothing; its result is
// the pictures.
class SceneScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(SceneScreenshot, HomeMapAndSettings) {
  const std::string dir = dialog_test::ScreenshotDir();
  if (dir.empty()) GTEST_SKIP() << "set DIALOG_SCREENSHOT_DIR to write the pictures";
  eng::Engine engine(dialog_test::ScreenshotConfig(GetParam()));
  app::RegisterGameTypes(engine.types());
  if (const char* lang = std::getenv("DIALOG_SCREENSHOT_LANGUAGE")) AppUtils::SetLanguage(lang);
  GameManager::SetLastLevelUnlock(Constant::Mode::NORMAL, 4);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  };
  MySceneManager::Instance()->ChangeScene(EScene::SELECT_LEVEL, true);
  frames(60);
  dialog_test::SaveShot(engine, dir, "scene_map");
  MySceneManager::Instance()->ChangeScene(EScene::HOME, true);
  frames(60);
  dialog_test::SaveShot(engine, dir, "scene_home");
  DialogSetting::Create(nullptr)->Show();
  frames(40);
  dialog_test::SaveShot(engine, dir, "settings_general");
  DialogSettingView* view = DialogSettingView::Instance();
  view->ShowPage(DialogSettingView::Page::CONTROLS);
  frames(2);
  dialog_test::SaveShot(engine, dir, "settings_controls");
  view->ShowPage(DialogSettingView::Page::KEYS);
  frames(2);
  dialog_test::SaveShot(engine, dir, "settings_keys");
  view->ShowPage(DialogSettingView::Page::GENERAL);
  view->OnLanguageClick();
  frames(2);
  dialog_test::SaveShot(engine, dir, "settings_language");
  view->OnCloseLanguageClick();
  DialogEditName::Create()->Show();
  frames(40);
  dialog_test::SaveShot(engine, dir, "edit_name");
  DialogRate::Create(nullptr)->Show();
  frames(40);
  dialog_test::SaveShot(engine, dir, "rate");
  DialogRateView::Instance()->OnCancelClick();
  frames(30);
  // Row 7 below carries the same id, so the board contains the player's own row.
  GameManager::me.playerId = "PID_me";
  DialogLeaderboard::Create(nullptr)->Show();
  frames(40);
  SCGetLeaderBoard board;
  // Rank 7, for example, becomes the player's row, named Runner_259 with 138 stars; ranks 6 to 8
  // also go into topNearby, which puts that row in the middle of the short list.
  for (int rank = 1; rank <= 12; ++rank) {
    LeaderBoardItemInfo row;
    row.rank = rank;
    row.playerId = rank == 7 ? "PID_me" : "PID_" + std::to_string(rank);
    row.name = "Runner_" + std::to_string(rank * 37);
    row.totalStar = 180 - rank * 6;
    row.countryCode = rank % 3 ? "VN" : "FR";
    board.top100.push_back(row);
    if (rank >= 6 && rank <= 8) board.topNearby.push_back(row);
  }
  // The event carries a pointer to the local board, which lives until the test ends, so the frames
  // that follow can still read it.
  EventManager::PushEvent("SC_GET_LEADER_BOARD", {&board});
  frames(10);
  dialog_test::SaveShot(engine, dir, "leaderboard");
}

// At a height of 1080 these widths give 16:9, 4:3 and 21:9.
INSTANTIATE_TEST_SUITE_P(Sizes, SceneScreenshot, ::testing::Values(1920, 1440, 2520));

}  // namespace
