// DesktopWindow: the window keys, the screenshot file and the pause on focus loss.
#include "scenes/desktop/desktop_window.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/user_folders.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/window_mode.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "foundation/my_base_scene.h"
#include "foundation/player_settings.h"
#include "game/game_scene.h"
#include "progress/game_manager.h"
#include "ui/dialog/toast.h"

// Serves the window-level keys and focus changes once per frame, whichever scene is showing.
// Install applies the stored settings first and then puts the object into the persistent scene;
// from there Update reads the input and passes it to the fullscreen, screenshot and pause methods.
// The running level is reached through GameManager::game, which may be null.
GAME_DEFINE_BEHAVIOUR(DesktopWindow)

DesktopWindow* DesktopWindow::Install(eng::Engine& engine) {
  player_settings::Apply(engine);
  eng::GameObject* obj = engine.persistentScene().CreateObject("DesktopWindow");
  return obj->AddBehaviour<DesktopWindow>();
}

std::string DesktopWindow::ScreenshotName(int64_t utcMs) {
  const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
  std::tm t{};
  gmtime_r(&seconds, &t);
  char buf[64];
  // tm_year counts from 1900 and tm_mon from 0, so December 2026 is held as 126 and 11 and printed
  // as 202612.
  std::snprintf(buf, sizeof buf, "screenshot-%04d%02d%02d-%02d%02d%02d.png", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::string DesktopWindow::TakeScreenshot(const std::string& folder) {
  if (folder.empty()) {
    AppUtils::LogError("DesktopWindow: there is no pictures folder for the screenshot");
    return "";
  }
  std::error_code ec;
  // With an error code the call reports a failure without throwing. The code is not examined:
  // whether the screenshot succeeded is decided by the save below.
  std::filesystem::create_directories(folder, ec);
  const std::string path = (std::filesystem::path(folder) / ScreenshotName(AppUtils::CurrentTimeMiliseconds())).string();
  std::string why;
  if (!engine().render().SaveScreenshot(path, &why)) {
    AppUtils::LogError("DesktopWindow: cannot write the screenshot " + path + ": " + why);
    return "";
  }
  return path;
}

void DesktopWindow::ToggleFullscreen() {
  const bool on = !player_settings::Fullscreen();
  // A refused switch leaves the stored choice alone when there is a window. Without a window the
  // choice is stored all the same.
  if (!eng::SetFullscreen(engine().render(), on) && engine().render().window()) return;
  player_settings::SetFullscreen(on);
}

void DesktopWindow::PauseForFocusLoss() {
  GameScene* game = GameManager::game;
  // A level in any state other than PLAY is left as it is, so losing the focus again does not
  // press pause on it a second time.
  if (game && game->state == GameState::PLAY) game->OnPauseClick();
}

void DesktopWindow::Update() {
  const eng::Input& in = engine().input();
  if (in.focusLost()) PauseForFocusLoss();
  // The application going to the background or coming back (a showing ad pauses).
  if (in.focusLost()) MyBaseScene::OnApplicationPause(true);
  if (in.focusGained()) MyBaseScene::OnApplicationPause(false);
  if (in.Pressed(eng::Key::Fullscreen)) ToggleFullscreen();
  if (in.Pressed(eng::Key::Screenshot)) {
    const std::string path = TakeScreenshot(eng::UserPicturesDir());
    if (!path.empty()) Toast::Create(std::filesystem::path(path).filename().string())->Show();
  }
}
