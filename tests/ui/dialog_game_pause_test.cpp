// The pause dialog from its shipped template: the codes its buttons report
// and whether it stays, the Back key, its title, the sound and music
// switches, the server log names, the interstitial placements, and a layout
// that keeps every button on screen and thumb-sized from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_system.h"
#include "tests/ui/dialog_test_env.h"

namespace {

class DialogGamePauseTest : public dialog_test::DialogTest {
 protected:
  /// Shows the dialog and waits for its open effect.
  DialogGamePauseView* Open() {
    // A missing code is stored as -1, so a callback without one still shows up in `codes`.
    request = DialogGamePause::Create([this](std::optional<int> code) { codes.push_back(code.value_or(-1)); });
    request->Show();
    Seconds(0.4f);
    return DialogGamePauseView::IsAwake() ? DialogGamePauseView::Instance() : nullptr;
  }
  std::shared_ptr<DialogGamePause> request;
  std::vector<int> codes;
};

struct ButtonCase {
  const char* widget;
  int code;
  // Whether the click itself closes the dialog. Restart and select level leave it open for the
  // game session to close.
  bool closes;
  // What the server log gets after "DialogPause/"; it differs from the widget's name, as with
  // BtnResume and ButtonResume.
  const char* clickName;
  const char* interstitial;
};

class PauseButtonTest : public DialogGamePauseTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PauseButtonTest, ReportsItsCodeOnceAndClosesOnlyOnResume) {
  const ButtonCase c = GetParam();
  DialogGamePauseView* view = Open();
  ASSERT_NE(view, nullptr);
  eng::GameObject* button = view->gameObject().FindChild(std::string("Panel/") + c.widget);
  Click(button);
  // Comparing whole vectors checks the count as well as the value: a second code, log entry or
  // advert would fail.
  EXPECT_EQ(codes, std::vector<int>{c.code});
  EXPECT_EQ(serverLog->clicks, std::vector<std::string>{std::string("DialogPause/") + c.clickName});
  EXPECT_EQ(ads->interstitials, std::vector<std::string>{c.interstitial});
  // Time for the close effect, so that a dialog still awake afterwards was really left open.
  Seconds(0.3f);
  EXPECT_EQ(DialogGamePauseView::IsAwake(), !c.closes);
  EXPECT_EQ(DialogManager::showingDialog, !c.closes);
  if (!c.closes) {
    // Stands in for the session, which would otherwise close the dialog itself.
    DialogGamePause::ForceClose();
    Seconds(0.3f);
    EXPECT_FALSE(DialogGamePauseView::IsAwake()) << "the session closes it at the end of its transition";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PauseButtonTest,
    ::testing::Values(ButtonCase{"BtnResume", AnswerCode(DialogGamePause::ACTION_RESUME), true, "ButtonResume",
                                 "Inter_DialogGamePause_Resume"},
                      ButtonCase{"BtnRestart", AnswerCode(DialogGamePause::ACTION_RESTART), false, "ButtonRestart",
                                 "Inter_DialogGamePause_Restart"},
                      ButtonCase{"BtnSelectLevel", AnswerCode(DialogGamePause::ACTION_HOME), false, "ButtonSelectLevel",
                                 "Inter_DialogGamePause_Home"}));

TEST_F(DialogGamePauseTest, OpensFromItsTemplateWithEveryWidgetAndTheLevelTitle) {
  // Set before opening, because the title is expected to show this level.
  GameManager::selectedLevel = 12;
  dialog_test::ErrorCapture errors;
  DialogGamePauseView* view = Open();
  ASSERT_NE(view, nullptr);
  // front() is evaluated just when the check fails, and then the list has at least one line.
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  EXPECT_EQ(DialogManager::currentDialog, "DialogGamePause");
  EXPECT_EQ(view->textTitle.As<eng::UiText>()->text, "Level 12");
  EXPECT_EQ(serverLog->views, std::vector<std::string>{"DialogPause"});
  EXPECT_TRUE(ads->interstitials.empty()) << "no interstitial at opening unless the cheat placement is on";
  EXPECT_TRUE(view->dialog);
}

TEST_F(DialogGamePauseTest, TheTitleIsTranslated) {
  AppUtils::SetLanguage("Vietnamese");
  GameManager::selectedLevel = 3;
  DialogGamePauseView* view = Open();
  // The title keeps its mixed case, while the button label below is upper case.
  EXPECT_EQ(view->textTitle.As<eng::UiText>()->text, "Màn 3");
  auto* label = view->btnResume->FindChild("Label")->GetBehaviour<eng::UiText>();
  EXPECT_EQ(label->text, "TIẾP TỤC");
}

TEST_F(DialogGamePauseTest, BackActsAsResume) {
  Open();
  PressKey(eng::Key::Escape);
  // The same single code as a click on the resume button.
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogGamePause::ACTION_RESUME)});
  Seconds(0.3f);
  EXPECT_FALSE(DialogGamePauseView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(DialogGamePauseTest, SoundAndMusicSwitchesToggleStoreAndShowTheirState) {
  DialogGamePauseView* view = Open();
  // The sound starts switched on, so one click turns it off.
  Click(view->btnSound.get());
  EXPECT_FALSE(SoundManager::IsOnSound());
  // Index 0 is the picture for off and index 1 the one for on.
  EXPECT_EQ(view->iconSound.As<eng::UiImage>()->picture, view->spriteSounds[0]);
  Click(view->btnMusic.get());
  // The second click brings music back on, so both directions are covered and logged.
  Click(view->btnMusic.get());
  EXPECT_TRUE(SoundManager::IsOnMusic());
  EXPECT_EQ(view->iconMusic.As<eng::UiImage>()->picture, view->spriteMusics[1]);
  EXPECT_EQ(serverLog->clicks, (std::vector<std::string>{"DialogPause/ButtonSoundOff", "DialogPause/ButtonMusicOff",
                                                         "DialogPause/ButtonMusicOn"}));
  EXPECT_TRUE(codes.empty());
  // Drops the state in memory and loads it again; without this the last check would not show that
  // the switch was stored.
  SoundManager::ResetForTests();
  SoundManager::InitSound();
  EXPECT_FALSE(SoundManager::IsOnSound()) << "the switch is stored";
}

TEST_F(DialogGamePauseTest, RateLeaderboardAndShopOnlyActAndLog) {
  // Records the addresses instead of opening them. The shared pointer is kept so that the test can
  // read them afterwards.
  struct Links : IDialogLinks {
    std::vector<std::string> opened;
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
  };
  auto links = std::make_shared<Links>();
  DialogServices::SetLinks(links);
  RemoteAppConfig::CONFIG.storeUrl = "https://store.example/game";
  int shops = 0;
  // A static hook that holds a reference to the local `shops`.
  DialogGamePauseView::openShop = [&] { ++shops; };
  DialogGamePauseView* view = Open();
  Click(view->btnRate.get());
  Click(view->btnLeaderboard.get());
  Click(view->btnShop.get());
  // Cleared before the test returns, as the hook would otherwise keep a reference to a variable
  // that is gone.
  DialogGamePauseView::openShop = nullptr;
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://store.example/game"});
  EXPECT_EQ(shops, 1);
  // The leaderboard button logs as ButtonRank, and its click adds neither a link nor an answer
  // code.
  EXPECT_EQ(serverLog->clicks, (std::vector<std::string>{"DialogPause/ButtonRate", "DialogPause/ButtonRank",
                                                         "DialogPause/ButtonShop"}));
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(DialogGamePauseView::IsAwake());
}

TEST_F(DialogGamePauseTest, WithTheCheatPlacementTheInterstitialComesAtOpeningNotOnButtons) {
  // Set before opening, since the advert is due at that moment.
  RemoteAppConfig::CONFIG.enableCheatInter = true;
  DialogGamePauseView* view = Open();
  EXPECT_EQ(ads->interstitials, std::vector<std::string>{"Inter_DialogGamePause_Cheat"});
  Click(view->btnRestart.get());
  // Still the one from opening: the click on restart must add none.
  EXPECT_EQ(ads->interstitials.size(), 1u);
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogGamePause::ACTION_RESTART)});
}

TEST_F(DialogGamePauseTest, ItCoversTheGameAndBlocksWidgetsUnderIt) {
  eng::GameObject* under = engine->activeScene().CreateObject("GameButton");
  auto* rect = under->AddBehaviour<eng::UiRect>();
  // Fills the screen, so the point tested below would land on this button if the dialog let
  // pointers through.
  rect->StretchToParent();
  rect->sortOrder = 10;
  under->AddBehaviour<eng::UiImage>();
  auto* gameButton = under->AddBehaviour<eng::Button>();
  DialogGamePauseView* view = Open();
  EXPECT_NE(engine->ui().HitTest({20, 20}), gameButton) << "the dim layer takes pointers off the game";
  eng::PixelRect resume = view->btnResume->GetBehaviour<eng::UiRect>()->screenRect();
  // The centre of the resume button must hit something, so the dim layer's blocking does not go
  // with a dead dialog.
  EXPECT_NE(engine->ui().HitTest({resume.x + resume.w / 2, resume.y + resume.h / 2}), nullptr);
}

// The layout at 1080 pixels high from 4:3 to 21:9: every button and the title
// on screen, buttons at least 150 reference pixels in both directions.
class PauseLayoutTest : public ::testing::TestWithParam<int> {};

// Builds its own engine instead of using the dialog fixture, because the width must be in the
// config before the engine is made. Widths 1440, 1920 and 2520 at height 1080 give 4:3, 16:9 and
// 21:9.
TEST_P(PauseLayoutTest, EveryButtonIsOnScreenAndThumbSized) {
  // Declared before the engine so that it is destroyed after it and the folder outlasts its user.
  dialog_test::ScratchData data;
  eng::EngineConfig config = eng::test::HeadlessConfig(data.dir.string());
  config.width = GetParam();
  config.height = 1080;
  eng::Engine engine(config);
  app::RegisterGameTypes(engine.types());
  // Without the open effect the panel has its full scale at once, so the rectangles can be
  // measured with no frame stepped.
  DialogGamePause::Create(nullptr)->IgnoreEffectOpen().Show();
  DialogGamePauseView* view = DialogGamePauseView::Instance();
  const eng::PixelRect screen{0, 0, static_cast<float>(config.width), 1080};
  for (const WidgetRef* w : {&view->btnSound, &view->btnMusic, &view->btnRate, &view->btnLeaderboard, &view->btnShop,
                             &view->btnResume, &view->btnRestart, &view->btnSelectLevel, &view->textTitle}) {
    ASSERT_TRUE(*w) << w->fieldName();
    eng::PixelRect r = (*w)->GetBehaviour<eng::UiRect>()->screenRect();
    // The far corner is taken one pixel in: a rectangle at x 1340 that is 100 wide has its last
    // pixel at 1439, which still fits a 1440 screen.
    EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.w - 1, r.y + r.h - 1}))
        << w->fieldName() << " off screen at width " << config.width;
    // The title is not pressed, so its font size is checked instead of its rectangle.
    if (w != &view->textTitle) {
      EXPECT_GE(std::min(r.w, r.h), 150.f) << w->fieldName();
    }
  }
  EXPECT_GE(view->textTitle.As<eng::UiText>()->fontSize, 64.f);
  // The last request and the manager's flags are static and outlive this engine, so they are
  // cleared before the next width runs.
  DialogGamePause::instance.reset();
  DialogManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Widths, PauseLayoutTest, ::testing::Values(1440, 1920, 2520));

}  // namespace
