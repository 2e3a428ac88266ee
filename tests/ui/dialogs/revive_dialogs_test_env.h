// Shared pieces of the revive, heart-offer and game-over dialog tests: their
// shipped templates copied into the scratch data folder, a profile with a
// chosen number of hearts, ads that can be told to pay out, and an
// analytics recorder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/game_manager.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_confirm_buy_heart.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_revive.h"

namespace revive_test {

inline void CopyTemplates(const std::filesystem::path& dataDir) {
  const std::filesystem::path shipped = TEST_DATA_DIR;
  for (const char* file : {"Prefabs/DialogRevive.json", "Prefabs/DialogConfirmBuyHeart.json",
                           "Prefabs/DialogGameOver.json"})
    std::filesystem::copy_file(shipped / file, dataDir / file, std::filesystem::copy_options::overwrite_existing);
}

/// Rewarded videos that can be switched on; a request is answered at once
/// (or kept for the test to answer when `answerLater` is set).
struct VideoAds : dialog_test::RecordedAds {
  bool canShow = false;
  bool pays = false;
  bool answerLater = false;
  struct Request {
    std::string placement, description;
  };
  std::vector<Request> requests;
  std::function<void()> pendingSuccess, pendingFailure;

  bool CanShowRewardedVideo() override { return canShow; }
  void ShowRewardedVideo(const std::string& placement, const std::string& description, std::function<void()> onSuccess,
                         std::function<void()> onFailure) override {
    requests.push_back({placement, description});
    if (answerLater) {
      pendingSuccess = std::move(onSuccess);
      pendingFailure = std::move(onFailure);
      return;
    }
    if (pays) onSuccess();
    else onFailure();
  }
};

struct RecordedAnalytics : IDialogAnalytics {
  std::vector<std::string> events;
  void LogEvent(const std::string& name, const Params& params) override {
    events.push_back(name);
    for (const auto& [key, value] : params) events.push_back(" " + key + "=" + std::to_string(value));
  }
};

class ReviveDialogsTest : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    dialog_test::DialogTest::SetUp();
    CopyTemplates(data.dir);
    DialogServices::SetAds(videoAds);
    DialogServices::SetAnalytics(analytics);
    DialogGameOver::instance.reset();
    GameManager::selectedLevel = 12;
    GameManager::selectedMode = Constant::Mode::NORMAL;
  }
  void TearDown() override {
    DialogGameOver::instance.reset();
    DialogConfirmBuyHeartView::openHeartShop = nullptr;
    DialogGameOverView::openShop = nullptr;
    dialog_test::DialogTest::TearDown();
  }

  DialogCallback Recorder(std::vector<int>& into) {
    return [&into](std::optional<int> code) { into.push_back(code.value_or(-1)); };
  }

  std::shared_ptr<VideoAds> videoAds = std::make_shared<VideoAds>();
  std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
};

}  // namespace revive_test
