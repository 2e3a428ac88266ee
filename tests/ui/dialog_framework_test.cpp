// The dialog framework on a small test dialog: opening and closing effects,
// the DialogManager flag, one view per type, reuse of a closing view,
// IgnoreClose, failures of templates and callbacks, the Back key on the top
// view only, persistence across scenes, and toast timing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/dialog/base_dialog.h"

namespace {

// `closeInPrepare` is read by the view's Prepare, which lets a test close the dialog in the middle
// of its own opening.
class TestRequest : public AbstractDialogData {
 public:
  // Defined after the view class, because its body needs the complete TestDialogView.
  void ShowDialog() override;
  const char* ClassName() const override { return "TestRequest"; }
  bool closeInPrepare = false;
};

// Declared ahead because the base class takes the view itself as a template argument.
class TestDialogView;
using TestDialogViewBase = BaseDialog<TestRequest, TestDialogView>;

// The counters belong to the view object, so they also tell a reused view from a new one: a new
// view starts again at 0.
class TestDialogView : public TestDialogViewBase {
  GAME_BEHAVIOUR(TestDialogView, TestDialogViewBase)
 public:
  // Names the file without its extension; the fixture writes it as Prefabs/TestDialog.json.
  static constexpr TemplateAttribute kTemplate{"Prefabs/TestDialog"};
  WidgetRef label{this, "label"};
  int prepared = 0, inited = 0, backs = 0;

  // Adds `label` to the fields every dialog has. The name given here is the key used in the
  // template's JSON.
  static void DescribeFields(eng::FieldList<TestDialogView>& f) {
    DescribeDialogFields(f);
    f.add("label", &TestDialogView::label);
  }
  void Prepare() override {
    ++prepared;
    // Close runs while the opening is still under way, so the framework has to notice it once
    // Prepare returns.
    if (data->closeInPrepare) Close();
  }
  void Init() override { ++inited; }

 protected:
  void OnBackKey() override { ++backs; }
};

GAME_DEFINE_BEHAVIOUR(TestDialogView)

// A widget behaviour that fails in its creation.
class FailingWidget : public BaseBehaviour {
  GAME_BEHAVIOUR(FailingWidget, BaseBehaviour)
 public:
  static void DescribeFields(eng::FieldList<FailingWidget>&) {}

 protected:
  // Throws while the template is being built, which leaves a partly made object tree for the
  // framework to remove.
  void OnCreate() override { throw std::runtime_error("FailingWidget: cannot start"); }
};

GAME_DEFINE_BEHAVIOUR(FailingWidget)

void TestRequest::ShowDialog() { TestDialogView::Instance()->ShowDialog(Shared<TestRequest>()); }

// The values of "dialog" and "label" are paths from the root object down to the child they refer
// to.
constexpr const char* kTestTemplate = R"({
  "name": "TestDialog",
  "components": [{"type": "UiRect"}, {"type": "TestDialogView", "dialog": "Panel", "label": "Panel/Label"}],
  "children": [{"name": "Panel", "components": [{"type": "UiRect", "sizeDelta": [800, 600]}, {"type": "UiImage"}],
                "children": [{"name": "Label", "components": [{"type": "UiRect"}, {"type": "UiText"}]}]}]
})";

class DialogFrameworkTest : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    // Some tests overwrite this file after SetUp. That works because the template is loaded when a
    // view is first shown, not here.
    data.Write("Prefabs/TestDialog.json", kTestTemplate);
    DialogTest::SetUp();
    engine->types().Register<TestDialogView>();
  }
  // Returns the request so that a test can still change it while it shows. Setting
  // IgnoreEffectClose afterwards works, as that flag matters when the view closes.
  std::shared_ptr<TestRequest> Show(bool ignoreClose = false) {
    auto r = std::make_shared<TestRequest>();
    if (ignoreClose) r->IgnoreClose();
    r->Show();
    return r;
  }
  // Asks IsAwake first, because Instance() makes a view when there is none, which is how
  // ShowDialog gets its first one.
  static TestDialogView* View() { return TestDialogView::IsAwake() ? TestDialogView::Instance() : nullptr; }
  // Needs an awake view whose template has a panel; neither is checked here.
  static float PanelScale() { return View()->dialog->localScale().x; }
  std::vector<int> codes;
};

TEST_F(DialogFrameworkTest, OpensWithTheScaleEffectThenInitsAndClosesWithItsOwn) {
  auto request = Show();
  TestDialogView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(DialogManager::showingDialog);
  EXPECT_EQ(DialogManager::currentDialog, "TestRequest");
  EXPECT_TRUE(request->showing);
  EXPECT_EQ(view->prepared, 1);
  EXPECT_EQ(view->inited, 0) << "Init waits for the open effect";
  // The effect starts from nothing, so the panel has scale 0 until time advances.
  EXPECT_FLOAT_EQ(PanelScale(), 0);
  eng::GameObject* canvas = view->gameObject().parent();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->name(), "MainCanvas");
  // The canvas sits in the persistent scene, not the active one, which is what lets a view outlive
  // a scene change.
  EXPECT_EQ(canvas->scene(), &engine->persistentScene());
  EXPECT_EQ(view->gameObject().name(), "TestDialogView");

  Seconds(0.25f);
  EXPECT_EQ(view->inited, 0);
  EXPECT_LT(PanelScale(), 1);
  // Now 0.35 seconds after Show. With the check at 0.25, this places the end of the open effect
  // between the two.
  Seconds(0.1f);
  EXPECT_EQ(view->inited, 1);
  EXPECT_FLOAT_EQ(PanelScale(), 1);

  // Closing has two stages: the request and the manager's flag change at once, while the view
  // stays until its effect ends, between 0.15 and 0.25 seconds later.
  view->Close();
  EXPECT_FALSE(request->showing);
  EXPECT_FALSE(DialogManager::showingDialog);
  EXPECT_EQ(DialogManager::currentDialog, "");
  Seconds(0.15f);
  ASSERT_TRUE(TestDialogView::IsAwake()) << "still playing its close effect";
  EXPECT_LT(PanelScale(), 1);
  Seconds(0.1f);
  EXPECT_FALSE(TestDialogView::IsAwake());
}

TEST_F(DialogFrameworkTest, WithoutEffectsItInitsAndGoesAtOnce) {
  auto request = std::make_shared<TestRequest>();
  request->IgnoreEffectOpen().IgnoreEffectClose().Show();
  // No frame has been stepped: without the effect, Init runs inside Show.
  EXPECT_EQ(View()->inited, 1);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  View()->Close();
  Frames(1);
  EXPECT_FALSE(TestDialogView::IsAwake());
}

TEST_F(DialogFrameworkTest, ASecondShowIsIgnoredAndANewRequestReplacesTheData) {
  auto first = Show();
  TestDialogView* view = View();
  // The same request is already showing, so Prepare must not run again.
  first->Show();
  EXPECT_EQ(view->prepared, 1);
  // Another request goes to the same view, which runs Prepare a second time with the new data.
  auto second = Show();
  EXPECT_EQ(View(), view) << "one view per type";
  EXPECT_EQ(view->data, second);
  EXPECT_EQ(view->prepared, 2);
  EXPECT_TRUE(first->showing) << "the replaced request stays marked showing";
}

TEST_F(DialogFrameworkTest, ShowingDuringTheCloseEffectReusesTheView) {
  Show();
  Seconds(0.4f);
  TestDialogView* view = View();
  view->Close();
  // Still inside the close effect, which the first test shows to last at least 0.15 seconds.
  Seconds(0.1f);
  auto again = Show();
  EXPECT_EQ(View(), view);
  EXPECT_FALSE(view->closing);
  // Long enough for the old close to have destroyed the view and for the new opening to finish, so
  // a close that was not cancelled would show here.
  Seconds(0.5f);
  ASSERT_TRUE(TestDialogView::IsAwake()) << "the cancelled close must not destroy the view";
  EXPECT_EQ(View(), view);
  // One Init for each opening that ran to its end.
  EXPECT_EQ(view->inited, 2);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  EXPECT_TRUE(DialogManager::showingDialog);
}

TEST_F(DialogFrameworkTest, AClosedViewIsMadeAfreshOnTheNextShow) {
  Show()->IgnoreEffectClose();
  View()->Close();
  // No frame passes after Close, so the old view may still exist and must not be picked up again.
  Show();
  TestDialogView* fresh = View();
  ASSERT_NE(fresh, nullptr);
  // A reused view would have counted 2.
  EXPECT_EQ(fresh->prepared, 1) << "not the old view, which is being destroyed";
  // Lets the old view's destruction finish, which must not take the new instance with it.
  Frames(1);
  EXPECT_TRUE(TestDialogView::IsAwake());
}

TEST_F(DialogFrameworkTest, IgnoreCloseKeepsTheViewUntilTheRequestsOwnClose) {
  auto pause = DialogGamePause::Create(nullptr);
  pause->IgnoreClose().Show();
  Seconds(0.4f);
  DialogGamePauseView* view = DialogGamePauseView::Instance();
  // The view's own Close marks the request as not showing but leaves the view and the manager's
  // flag alone. The request's Close further down does get through.
  view->Close();
  Seconds(0.5f);
  ASSERT_TRUE(DialogGamePauseView::IsAwake());
  EXPECT_FALSE(pause->showing);
  EXPECT_TRUE(DialogManager::showingDialog) << "an ignored close does not count as closing";
  pause->Close();
  Seconds(0.3f);
  EXPECT_FALSE(DialogGamePauseView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(DialogFrameworkTest, ForceCloseClosesTheLastRequestOnlyWhileItShows) {
  DialogGamePause::ForceClose();  // nothing was ever shown
  auto pause = DialogGamePause::Create(nullptr);
  pause->IgnoreClose().Show();
  // Comes in the same frame as Show, so it has to work during the open effect and in spite of
  // IgnoreClose.
  DialogGamePause::ForceClose();
  Seconds(0.3f);
  EXPECT_FALSE(DialogGamePauseView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(DialogFrameworkTest, ADialogClosedAboveAnotherClearsTheFlag) {
  DialogGamePause::Create(nullptr)->Show();
  auto shop = Show();
  EXPECT_EQ(DialogManager::currentDialog, "TestRequest");
  // The flag is not a count of open dialogs: closing the upper one clears it although the pause
  // dialog is still awake and its request still showing.
  View()->Close();
  EXPECT_FALSE(DialogManager::showingDialog);
  EXPECT_TRUE(DialogGamePauseView::IsAwake());
  EXPECT_TRUE(DialogGamePause::instance->showing);
}

TEST_F(DialogFrameworkTest, PrepareThatClosesStopsTheOpening) {
  auto request = std::make_shared<TestRequest>();
  request->closeInPrepare = true;
  request->IgnoreEffectClose().Show();
  // Already gone before any frame is stepped, since this request also skips the close effect.
  EXPECT_EQ(View(), nullptr);
  Frames(1);
  EXPECT_FALSE(TestDialogView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

TEST_F(DialogFrameworkTest, AnOnDestroyThatThrowsDoesNotStopTheClose) {
  auto request = Show();
  // Set after Show, as the callback is not called until the view closes.
  request->OnDestroy = [] { throw std::runtime_error("boom"); };
  request->ignoreEffectClose = true;
  EXPECT_NO_THROW(View()->Close());
  Frames(1);
  EXPECT_FALSE(TestDialogView::IsAwake());
}

TEST_F(DialogFrameworkTest, AMissingWidgetIsReportedOnceAndTheDialogStillShows) {
  // Replaces the fixture's template with one whose label path leads nowhere, while the panel is
  // still found.
  data.Write("Prefabs/TestDialog.json", R"({"name": "T", "components": [{"type": "UiRect"},
    {"type": "TestDialogView", "dialog": "Panel", "label": "Panel/Nowhere"}],
    "children": [{"name": "Panel", "components": [{"type": "UiRect"}]}]})");
  dialog_test::ErrorCapture errors;
  Show()->IgnoreEffectOpen();
  Seconds(0.4f);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(errors.Count("TestDialogView"), 1u);
  EXPECT_EQ(errors.Count("label"), 1u);
  EXPECT_FALSE(View()->label);
  EXPECT_TRUE(View()->dialog);
  // The opening goes through to Init with the label left empty.
  EXPECT_EQ(View()->inited, 1);
}

TEST_F(DialogFrameworkTest, ATemplateThatFailsToLoadLeavesAnEmptyViewThatStillWorks) {
  data.Write("Prefabs/TestDialog.json", "{ not json");
  dialog_test::ErrorCapture errors;
  auto request = Show();
  ASSERT_NE(View(), nullptr);
  // The error must name the template; more than one report is accepted.
  EXPECT_GE(errors.Count("Prefabs/TestDialog"), 1u);
  EXPECT_FALSE(View()->dialog);
  EXPECT_EQ(View()->inited, 1) << "no panel: no effect to wait for";
  View()->Close();
  Frames(1);
  EXPECT_FALSE(TestDialogView::IsAwake());
}

TEST_F(DialogFrameworkTest, ATemplateWhoseWidgetFailsInItsCreationLeavesOneEmptyView) {
  // Registered so that the template finds the type and fails in OnCreate, not because the type is
  // unknown.
  engine->types().Register<FailingWidget>();
  data.Write("Prefabs/TestDialog.json", R"({"name": "T", "components": [{"type": "UiRect"},
    {"type": "TestDialogView", "dialog": "Panel"}],
    "children": [{"name": "Panel", "components": [{"type": "UiRect"}, {"type": "FailingWidget"}]}]})");
  dialog_test::ErrorCapture errors;
  auto request = Show();
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(errors.Count("FailingWidget: cannot start"), 1u);
  eng::GameObject* canvas = View()->gameObject().parent();
  ASSERT_NE(canvas, nullptr);
  int views = 0;
  // Looks for both names: "T" is the root's name in the template, "TestDialogView" the name a
  // finished view carries. Each match adds 1.
  for (eng::GameObject* child : canvas->children()) views += child->name() == "TestDialogView" || child->name() == "T";
  EXPECT_EQ(views, 1) << "the half-built copy stays beside the empty view";
  // The panel of the failed copy must be left in neither scene.
  EXPECT_EQ(engine->activeScene().Find("Panel"), nullptr);
  EXPECT_EQ(engine->persistentScene().Find("Panel"), nullptr);
  EXPECT_EQ(View()->inited, 1);
}

TEST_F(DialogFrameworkTest, ViewsSurviveSceneChanges) {
  auto request = Show();
  // The scene changes while the open effect is still playing; Init below shows that the effect
  // went on to its end.
  engine->LoadScene("Other");
  Seconds(0.4f);
  ASSERT_TRUE(TestDialogView::IsAwake());
  EXPECT_TRUE(request->showing);
  EXPECT_EQ(View()->inited, 1);
}

TEST_F(DialogFrameworkTest, BackGoesToTheTopDialogOnly) {
  DialogGamePause::Create([this](std::optional<int> code) { codes.push_back(code.value_or(-1)); })->Show();
  // The key goes down before the second dialog exists, but input is handled in Step, so the dialog
  // on top by then must get it.
  engine->input().InjectKey(eng::Key::Escape, true);
  Show();  // the test dialog, above the pause dialog
  engine->Step();
  engine->input().InjectKey(eng::Key::Escape, false);
  engine->Step();
  EXPECT_EQ(View()->backs, 1);
  EXPECT_TRUE(codes.empty()) << "the pause dialog under it does not hear Back";

  Toast::Create("over everything")->Show();
  PressKey(eng::Key::Menu);
  EXPECT_EQ(View()->backs, 2) << "a toast on top does not take the Back key";

  // A further request on the same view, made to get a handle whose close effect can be turned off.
  // Once that view is gone, the pause dialog is on top and hears Back.
  auto opened = Show();
  opened->IgnoreEffectClose();
  View()->Close();
  Frames(1);
  PressKey(eng::Key::Escape);
  EXPECT_EQ(codes, std::vector<int>{AnswerCode(DialogGamePause::ACTION_RESUME)});
}

// --- toasts ---------------------------------------------------------------------

struct ToastCase {
  // With `fixTime` 0 the hold depends on the length. Less the half second, 10 characters hold for
  // 2 seconds, 40 for 2.4 and 100 for 5, so it is not in proportion. A positive `fixTime` replaces
  // that: 100 characters with 0.5 stay 1 second in all.
  size_t chars;
  float fixTime;
  float seconds;  // on screen
};

class ToastTest : public dialog_test::DialogTest, public ::testing::WithParamInterface<ToastCase> {};

// Looks 0.05 seconds before the expected end and 0.05 after it, so the toast may be off by less
// than that either way.
TEST_P(ToastTest, StaysForItsHoldTimeAndHalfASecond) {
  const ToastCase c = GetParam();
  auto toast = Toast::Create(std::string(c.chars, 'a'), c.fixTime);
  toast->Show();
  Seconds(c.seconds - 0.05f);
  EXPECT_TRUE(ToastView::IsAwake());
  EXPECT_TRUE(toast->showing);
  Seconds(0.1f);
  EXPECT_FALSE(toast->showing);
  EXPECT_FALSE(ToastView::IsAwake());
  EXPECT_FALSE(DialogManager::showingDialog);
}

INSTANTIATE_TEST_SUITE_P(Durations, ToastTest,
                         ::testing::Values(ToastCase{10, 0, 2.5f}, ToastCase{100, 0, 5.5f}, ToastCase{40, 0, 2.9f},
                                           ToastCase{1, 2, 2.5f}, ToastCase{100, 0.5f, 1.0f}));

TEST_F(DialogFrameworkTest, AToastShownOverAVisibleToastReusesItAndRestartsTheTimer) {
  Toast::Create("tiếp tục")->Show();
  ToastView* view = ToastView::Instance();
  ASSERT_NE(view, nullptr);
  auto* text = view->textContent.As<eng::UiText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "TIẾP TỤC");
  // Short of the 2.5 seconds that a short toast stays, so the first is still visible when the
  // second comes.
  Seconds(2);
  Toast::Create("second")->Show();
  EXPECT_EQ(ToastView::Instance(), view);
  EXPECT_EQ(text->text, "SECOND");
  // This is 4.3 seconds after the first toast, well past its own end, but 2.3 after the second.
  Seconds(2.3f);
  EXPECT_TRUE(ToastView::IsAwake()) << "the timer started again with the second toast";
  Seconds(0.3f);
  EXPECT_FALSE(ToastView::IsAwake());
}

TEST_F(DialogFrameworkTest, ToastCloseEndsTheVisibleToast) {
  Toast::Close();  // none visible: nothing happens
  Toast::Create("saved")->Show();
  // Closed in the frame it was shown in; one step later it must be gone, with no fade to wait for.
  Toast::Close();
  Frames(1);
  EXPECT_FALSE(ToastView::IsAwake());
}

}  // namespace
