// Shared pieces of the dialog tests: a headless engine with the game's types
// on a scratch data folder (the shipped dialog templates and translations
// copied in, plus whatever a test writes), recorders standing in for the
// server log and the ads, a capture of error lines, and fingers that click
// widgets where they are drawn.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_app.h"
#include "audio/sound_manager.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "foundation/app_utils.h"
#include "progress/game_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/core/test_engine.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/localization/localization.h"

namespace dialog_test {

constexpr float kFrame = 1.f / 60;

/// Error lines logged while it lives.
class ErrorCapture {
 public:
  ErrorCapture() {
    previous_ = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~ErrorCapture() { eng::SetLogSink(previous_); }
  size_t Count(std::string_view part) const {
    size_t n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};

struct RecordedServerLog : IDialogServerLog {
  std::vector<std::string> views, clicks;  // clicks as "View/Button"
  void LogView(const std::string& v) override { views.push_back(v); }
  void LogClick(const std::string& v, const std::string& b) override { clicks.push_back(v + "/" + b); }
};

struct RecordedAds : IDialogAds {
  std::vector<std::string> interstitials;
  void ShowInterstitial(const std::string& placement) override { interstitials.push_back(placement); }
  bool CanShowRewardedVideo() override { return false; }
  void ShowRewardedVideo(const std::string&, const std::string&, std::function<void()>,
                         std::function<void()> onFailure) override {
    if (onFailure) onFailure();
  }
};

/// A finger down and up on the middle of the widget as it is laid out now.
inline void ClickWidget(eng::Engine& engine, eng::GameObject* widget) {
  ASSERT_NE(widget, nullptr);
  eng::PixelRect r = widget->GetBehaviour<eng::UiRect>()->screenRect();
  eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
  engine.input().InjectPointer(1, at, true);
  engine.Step();
  engine.input().InjectPointer(1, at, false);
  engine.Step();
  engine.input().RemoveInjectedPointer(1);
  engine.Step();
}

/// A scratch data folder, removed at the end.
class ScratchData {
 public:
  ScratchData() {
    static int serial = 0;
    dir = std::filesystem::temp_directory_path() /
          ("dialog_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir / "Prefabs");
    std::filesystem::create_directories(dir / "translations");
    std::filesystem::create_directories(dir / "scenes");
    const std::filesystem::path shipped = TEST_DATA_DIR;
    for (const char* file : {"Prefabs/Toast.json", "Prefabs/DialogGamePause.json", "Prefabs/DialogConfirm.json",
                             "translations/en.json",
                             "translations/vi.json"})
      std::filesystem::copy_file(shipped / file, dir / file);
    Write("scenes/Other.json", R"({"name": "Other", "objects": []})");
  }
  ~ScratchData() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Write(const std::string& relative, const std::string& text) const {
    std::ofstream(dir / relative, std::ios::trunc) << text;
  }
  std::filesystem::path dir;
};

/// A headless engine on `data` (the test runner resets the static state).
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DialogServices::SetServerLog(serverLog);
    DialogServices::SetAds(ads);
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(data.dir.string()));
    app::RegisterGameTypes(engine->types());
    AppUtils::SetLanguage("en");
  }
  void TearDown() override { engine.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  /// Steps for `seconds` of frames (rounded up).
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.999f)); }
  void PressKey(eng::Key key) {
    engine->input().InjectKey(key, true);
    engine->Step();
    engine->input().InjectKey(key, false);
    engine->Step();
  }
  void Click(eng::GameObject* widget) { ClickWidget(*engine, widget); }

  ScratchData data;
  std::shared_ptr<RecordedServerLog> serverLog = std::make_shared<RecordedServerLog>();
  std::shared_ptr<RecordedAds> ads = std::make_shared<RecordedAds>();
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace dialog_test
