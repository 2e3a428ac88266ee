// The rating prompt, once the hooks are installed, follows the selection and
// the remote thresholds.
#include <gtest/gtest.h>

#include "foundation/network_behaviour.h"
#include "progress/progress_hooks.h"
#include "tests/progress/progress_test_env.h"

namespace {

class ProgressHooksTest : public progress_test::ProgressTest {
 protected:
  // These static holders outlive the fixture. This body runs before the base members go, so they
  // are cleared while the engine still exists.
  ~ProgressHooksTest() override {
    AppUtils::SetRateInputsProvider(nullptr);
    NetworkBehaviour::SetMessageSender(nullptr);
    AppUtils::SetLanguageStore({});
  }
};

TEST_F(ProgressHooksTest, RatingPromptReadsTheSelectionAndTheRemoteThreshold) {
  InstallProgressHooks();
  GameManager::selectedMode = Constant::Mode::NORMAL;
  GameManager::selectedLevel = 4;
  EXPECT_FALSE(AppUtils::NeedShowRate());  // below the built-in minimum of 5
  // Level 4 passes a minimum of 3, so the threshold is read at the call, not at installation.
  RemoteAppConfig::CONFIG.minLevelToRate = 3;
  EXPECT_TRUE(AppUtils::NeedShowRate());
  // With no wait required between prompts, the refusal below comes from the challenge mode.
  RemoteAppConfig::CONFIG.timeBetweenShowRateSecond = 0;
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  EXPECT_FALSE(AppUtils::NeedShowRate());
}

TEST_F(ProgressHooksTest, TheChosenLanguageLivesInTheProtectedStore) {
  InstallProgressHooks();
  AppUtils::SetLanguage("Vietnamese");
  // Compares enciphered texts, so Encrypt must give the same text for the same input.
  EXPECT_EQ(prefs().GetString("anticheat_pref_language", ""), AntiCheatPref::Encrypt("Vietnamese"));
  prefs().SetString("pref_language", "French");  // hand-edited clear copy
  EXPECT_EQ(AppUtils::GetLanguage(), "Vietnamese");
}

}  // namespace
