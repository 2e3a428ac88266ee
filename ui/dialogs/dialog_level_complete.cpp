// The level-complete dialog: request bookkeeping (instance, ForceClose), the
// view's filling, score count-up, win countdown, bonus video, buttons and
// rank display.
#include "ui/dialogs/dialog_level_complete.h"

#include <algorithm>

#include "content/remote_app_config.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_text.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/dialogs/get_reward.h"
#include "ui/localization/localization.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/time_count_down.h"
#include "ui/widgets/view_3_star.h"

// Shows the result of a won level and reports one choice through the request's callback. Prepare
// puts the view back to a clean start, because state and running effects may be left from an
// earlier showing; Init then starts the score count-up, the stars and, if allowed, the countdown
// that leaves only the video button usable. enableButton and watchedVideo are the shared guards:
// the first stops Back from reporting again after a choice, the second stops the bonus from being
// paid twice. Rank replies arrive separately through OnRankReply and change only the rank text.
GAME_DEFINE_BEHAVIOUR(DialogLevelCompleteView)

namespace {

/// Until the realtime server exists: never connected, no rank kept.
class UnconnectedRank : public ILevelCompleteRank {
 public:
  // Prepare tests this first, so with this source the rank panel is hidden and the other two
  // methods are not called from there.
  bool Connected() override { return false; }
  std::optional<int> LastRank() override { return std::nullopt; }
  void RequestRank(const std::string&) override {}
};

std::shared_ptr<ILevelCompleteRank>& InstalledRank() {
  // A function-local static is built at its first use, so a source can be installed even while
  // other static objects are still being set up.
  static std::shared_ptr<ILevelCompleteRank> installed;
  return installed;
}

void SetText(const WidgetRef& widget, const std::string& text) {
  if (auto* t = widget.As<eng::UiText>()) t->text = text;
}

}  // namespace

// --- request ------------------------------------------------------------------------

DialogLevelComplete::DialogLevelComplete(const LevelCompleteInputs& in, DialogCallback callback) : inputs(in) {
  callbackAction = std::move(callback);
}

std::shared_ptr<DialogLevelComplete> DialogLevelComplete::Create(const LevelCompleteInputs& in,
                                                                 DialogCallback callback) {
  // Only the newest request is remembered; an older one still on screen is no longer reached by
  // ForceClose.
  instance = std::make_shared<DialogLevelComplete>(in, std::move(callback));
  return instance;
}

void DialogLevelComplete::ForceClose() {
  // The showing test matters because Close works on the view's current request, which may not be
  // this one.
  if (instance && instance->showing) instance->Close();
}

void DialogLevelComplete::Close() {
  if (!DialogLevelCompleteView::IsAwake()) return;
  DialogLevelCompleteView* view = DialogLevelCompleteView::Instance();
  // The flag is lowered on the request the view holds, before the view is told to close.
  if (view->data) view->data->ignoreClose = false;
  view->Close();
}

void DialogLevelComplete::ShowDialog() {
  DialogLevelCompleteView::Instance()->ShowDialog(Shared<DialogLevelComplete>());
}

// --- view: set-up -------------------------------------------------------------------

void DialogLevelCompleteView::SetRankSource(std::shared_ptr<ILevelCompleteRank> source) {
  // Passing null removes the installed source, and RankSource then returns the fallback again.
  InstalledRank() = std::move(source);
}

ILevelCompleteRank& DialogLevelCompleteView::RankSource() {
  static UnconnectedRank fallback;
  // The installed source lives only as long as something owns it, so don't keep this reference
  // across a SetRankSource call.
  return InstalledRank() ? *InstalledRank() : fallback;
}

void DialogLevelCompleteView::DescribeFields(eng::FieldList<DialogLevelCompleteView>& f) {
  DescribeDialogFields(f);
  // The last four entries are running state, not layout: Prepare and Init overwrite them, so
  // values loaded for them do not last into a showing.
  f.add("btnRate", &DialogLevelCompleteView::btnRate)
      .add("btnLeaderboard", &DialogLevelCompleteView::btnLeaderboard)
      .add("btnShop", &DialogLevelCompleteView::btnShop)
      .add("btnRestart", &DialogLevelCompleteView::btnRestart)
      .add("btnSelectLevel", &DialogLevelCompleteView::btnSelectLevel)
      .add("btnNextLevel", &DialogLevelCompleteView::btnNextLevel)
      .add("btnWatchVideo", &DialogLevelCompleteView::btnWatchVideo)
      .add("textScore", &DialogLevelCompleteView::textScore)
      .add("textHighScore", &DialogLevelCompleteView::textHighScore)
      .add("textCoin", &DialogLevelCompleteView::textCoin)
      .add("textCoinBonus", &DialogLevelCompleteView::textCoinBonus)
      .add("textRankStar", &DialogLevelCompleteView::textRankStar)
      .add("viewRankStar", &DialogLevelCompleteView::viewRankStar)
      .add("view3Star", &DialogLevelCompleteView::view3Star)
      .add("timeCountDown", &DialogLevelCompleteView::timeCountDown)
      .add("viewCountDown", &DialogLevelCompleteView::viewCountDown)
      .add("bonusCoin", &DialogLevelCompleteView::bonusCoin)
      .add("watchedVideo", &DialogLevelCompleteView::watchedVideo)
      .add("enableButton", &DialogLevelCompleteView::enableButton)
      .add("runScore", &DialogLevelCompleteView::runScore);
}

void DialogLevelCompleteView::DescribeHandlers(HandlerList<DialogLevelCompleteView>& h) {
  h.Event(EventConst::UPDATE_REWARD_EVENT, &DialogLevelCompleteView::OnUpdateReward);
}

void DialogLevelCompleteView::OnViewCreate() {
  WireClick(btnWatchVideo, [this] { OnWatchVideoClick(); });
  WireClick(btnRate, [this] { OnRateClick(); });
  WireClick(btnLeaderboard, [this] { OnLeaderboardClick(); });
  WireClick(btnShop, [this] { OnShopClick(); });
  WireClick(btnRestart, [this] { OnRestartClick(); });
  WireClick(btnSelectLevel, [this] { OnSelectLevelClick(); });
  WireClick(btnNextLevel, [this] { OnNextLevelClick(); });
}

void DialogLevelCompleteView::Prepare() {
  // Must come before EnableAllButtons, which leaves the video button off while watchedVideo is
  // true.
  watchedVideo = false;
  EnableAllButtons(true);
  // With 40 coins collected the bonus is 3 x 40 = 120. This same value is shown and later paid, so
  // the two agree.
  bonusCoin = kBonusFactor * data->inputs.collectedCoin;
  // A count-up or rank reveal left from an earlier showing would otherwise go on writing into this
  // one's texts.
  StopAllRoutines();
  StopCountDown();
  highScorePulse_.Kill();
  rankPulse_.Kill();
  // A pulse killed midway leaves its text at some scale between 1 and 1.1, so both texts are set
  // back to normal size.
  for (const WidgetRef* pulsed : {&textHighScore, &textRankStar})
    if (eng::GameObject* o = pulsed->get()) o->SetLocalScale({1, 1, 1});

  SetText(textScore, "0");
  // The old high score stands here first; ScoreCountUp replaces it at the end if the level raised
  // it.
  SetText(textHighScore, AppUtils::FormatNumber(data->inputs.oldHighScore));
  SetText(textCoin, AppUtils::FormatNumber(data->inputs.collectedCoin));
  SetText(textCoinBonus, "+" + AppUtils::FormatNumber(bonusCoin));

  // Starts with no stars, so that Init can fill in the number earned.
  if (auto* stars = view3Star.As<View3Star>()) stars->SetStar(0, false);
  viewCountDown.SetActive(false);
  // Challenge mode offers no next level, so the button is hidden there.
  btnNextLevel.SetActive(GameManager::selectedMode != Constant::Mode::CHALLENGE);
  btnShop.SetActive(static_cast<bool>(openShop));

  ILevelCompleteRank& rank = RankSource();
  if (rank.Connected() && RemoteAppConfig::CONFIG.enableLeaderBoard) {
    viewRankStar.SetActive(true);
    const std::optional<int> last = rank.LastRank();
    // The stored rank, or "..." when there is none, fills the gap until the reply to the request
    // below arrives.
    SetText(textRankStar, last ? AppUtils::FormatNumber(*last) : "...");
    rank.RequestRank(GameManager::me.playerId);
  } else {
    viewRankStar.SetActive(false);
  }

  DialogServices::Ads().HideBanner();
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogLevelCompleteView::Init() {
  // Reset before the routine starts, because ScoreCountUp continues from whatever runScore holds.
  runScore = 0;
  StartRoutine(ScoreCountUp());
  if (auto* stars = view3Star.As<View3Star>()) stars->SetStar(data->inputs.numStar, true);

  const int countDownSeconds = RemoteAppConfig::CONFIG.timeCountDownDialogWin;
  auto* countDown = timeCountDown.As<TimeCountDown>();
  // The countdown needs a positive setting, its widget and a video that can be shown. If one is
  // missing, the else branch makes the buttons usable at once.
  if (countDownSeconds > 0 && countDown && DialogServices::Ads().CanShowRewardedVideo()) {
    // The order matters: this call also turns the video button off, and the next line turns that
    // one back on. enableButton stays false meanwhile.
    EnableAllButtons(false);
    SetButtonEnabled(btnWatchVideo, true);
    viewCountDown.SetActive(true);
    countDown->RunDown(static_cast<float>(countDownSeconds), [this] { EndCountDown(); }, true);
    countDown->SetText(std::to_string(countDownSeconds));
  } else {
    EndCountDown();
  }

  if (RemoteAppConfig::CONFIG.enableCheatInter)
    DialogServices::Ads().ShowInterstitial("Inter_DialogLevelComplete_Cheat");
}

// --- view: behaviour ----------------------------------------------------------------

eng::Routine DialogLevelCompleteView::ScoreCountUp() {
  for (;;) {
    // A score of 150 shows 59, 118 and 150, and the next pass ends here. A score of 0 ends on the
    // first pass, with the "0" from Prepare still in place.
    if (runScore >= data->inputs.score) {
      if (data->inputs.oldHighScore < data->inputs.highScore) {
        // Copied because the callback runs after the pulse, when this routine has ended and data
        // may have changed.
        const int high = data->inputs.highScore;
        PulseText(textHighScore, eng::Ease::OutQuad,
                  [this, high] { SetText(textHighScore, AppUtils::FormatNumber(high)); });
      }
      co_return;
    }
    // The min keeps the last step from passing the real score: 118 + 59 would give 177 for a score
    // of 150.
    runScore = std::min(runScore + kScoreStep, data->inputs.score);
    SetText(textScore, AppUtils::FormatNumber(runScore));
    co_await eng::WaitSeconds(kScoreStepSeconds);
  }
}

void DialogLevelCompleteView::PulseText(const WidgetRef& text, eng::Ease ease, std::function<void()> then) {
  eng::GameObject* obj = text.get();
  // The pulse is chosen by the address of the reference, so callers must pass the member itself. A
  // copy of textRankStar would use the high score's pulse.
  eng::Sequence& pulse = &text == &textRankStar ? rankPulse_ : highScorePulse_;
  // Ends a pulse still running on this text, so that two sequences don't scale it at once.
  pulse.Kill();
  if (!obj) {
    // Without an object there is nothing to scale, but the follow-up still runs, at once.
    then();
    return;
  }
  eng::TweenSystem& tweens = engine().tweens();
  pulse = tweens.CreateSequence();
  // Grows for 0.3 s and settles for 0.1 s, so the callback puts the new number in about 0.4 s
  // after the start. Until then the old one stays visible.
  pulse.Append(tweens.Scale(obj, kPulseScale, kPulseGrowSeconds).SetEase(ease))
      .Append(tweens.Scale(obj, 1.f, kPulseSettleSeconds).SetEase(ease))
      .AppendCallback(std::move(then));
}

void DialogLevelCompleteView::EnableAllButtons(bool enable) {
  enableButton = enable;
  for (const WidgetRef* b : {&btnRate, &btnLeaderboard, &btnShop, &btnRestart, &btnSelectLevel, &btnNextLevel})
    SetButtonEnabled(*b, enable);
  // After the bonus is paid this button stays off even when the others come back on.
  SetButtonEnabled(btnWatchVideo, enable && !watchedVideo);
}

bool DialogLevelCompleteView::CountingDown() const {
  const auto* countDown = timeCountDown.As<TimeCountDown>();
  // A missing countdown widget counts as not running, so Back then goes straight to its normal
  // action.
  return countDown && countDown->running;
}

void DialogLevelCompleteView::StopCountDown() {
  // Clears the same flag CountingDown reads, so the next Back press no longer counts as a skip.
  if (auto* countDown = timeCountDown.As<TimeCountDown>()) countDown->running = false;
}

// Reached from the timer's end, from Back, and from Init when no countdown is started, so it has
// to work when nothing is running.
void DialogLevelCompleteView::EndCountDown() {
  StopCountDown();
  EnableAllButtons(true);
  viewCountDown.SetActive(false);
}

void DialogLevelCompleteView::OnBackKey() {
  // The first Back only skips the countdown; it takes a second one to choose the level map. This
  // test comes first because enableButton is false during the countdown.
  if (CountingDown()) {
    EndCountDown();
    return;
  }
  // Like the select-level button, Back answers only while the buttons are
  // usable: once a choice is reported (or a video plays) it must not report
  // again.
  if (enableButton) OnSelectLevelClick();
}

void DialogLevelCompleteView::OnUpdateReward(const UpdateRewardEvent& e) {
  // A video that loads while the buttons are off, for example after a reported choice, must not
  // make this one usable again.
  if (e.type == UpdateRewardEvent::TYPE_LOADED && !watchedVideo && enableButton)
    SetButtonEnabled(btnWatchVideo, true);
}

// --- view: the bonus video -------------------------------------------------------------

void DialogLevelCompleteView::OnWatchVideoClick() {
  DialogServices::ServerLog().LogClick(kViewName, "ButtonWatchVideo");
  // Leaves before the buttons are disabled: no ad would follow, so no callback would turn them on
  // again.
  if (watchedVideo) return;
  EnableAllButtons(false);
  // The ad may end after the view is gone, so the callbacks hold a handle instead of a plain this
  // and do nothing when it yields no view.
  eng::Handle<DialogLevelCompleteView> self(this);
  DialogServices::Ads().ShowRewardedVideo(
      kVideoPlacement, DialogRevive::LevelDescription(GameManager::selectedMode, GameManager::selectedLevel),
      [self] {
        if (DialogLevelCompleteView* view = self.get()) view->OnBonusVideoSuccess();
      },
      [self] {
        if (DialogLevelCompleteView* view = self.get()) view->OnBonusVideoFailure();
      });
}

void DialogLevelCompleteView::OnBonusVideoSuccess() {
  if (watchedVideo) return;  // an ad kit that reports twice pays once
  // Set before the buttons are enabled, so the video button stays off, and before the payment, so
  // a repeated report is already stopped by the test above.
  watchedVideo = true;
  EnableAllButtons(true);
  GameManager::me.UpdateCoin(bonusCoin, kVideoPlacement);
  const std::string content =
      Localization::FormatTerm("you_get_reward", AppUtils::FormatNumber(bonusCoin), Localization::GetTerm("coins"));
  GetReward::Create(bonusCoin, GetReward::RewardType::COIN, content)->Show();
  // An end-of-game reward video, completed, not from game over.
  DialogRevive::LogVideoReward("ZumoWatchVideoLevelComplete", "Complete", 1);
}

void DialogLevelCompleteView::OnBonusVideoFailure() {
  // watchedVideo is still false when the video simply failed, so this also turns the video button
  // back on and the player can try again.
  EnableAllButtons(true);
  Toast::Create(Localization::GetTerm("get_reward_fail"), kFailToastSeconds)->Show();
}

// --- view: the other buttons -------------------------------------------------------------

void DialogLevelCompleteView::OnRateClick() {
  DialogServices::ServerLog().LogClick(kViewName, "ButtonRate");
  DialogServices::Links().OpenUrl(RemoteAppConfig::CONFIG.storeUrl);
}

void DialogLevelCompleteView::OnLeaderboardClick() { DialogServices::ServerLog().LogClick(kViewName, "ButtonRank"); }

void DialogLevelCompleteView::OnShopClick() {
  DialogServices::ServerLog().LogClick(kViewName, "ButtonShop");
  // Prepare hides the button when there is no hook, but this method is public and can be called
  // without it.
  if (openShop) openShop();
}

void DialogLevelCompleteView::LeavingChoice(const char* buttonName, const char* placement,
                                            DialogLevelComplete::Answer answer) {
  DialogServices::ServerLog().LogClick(kViewName, buttonName);
  if (!RemoteAppConfig::CONFIG.enableCheatInter) DialogServices::Ads().ShowInterstitial(placement);
  // Must come before Report: with enableButton false, a later Back press cannot send a second
  // answer. The dialog stays open with its buttons off.
  EnableAllButtons(false);
  // Keep the request: the callback may show or force-close dialogs.
  if (std::shared_ptr<DialogLevelComplete> request = data) request->Report(answer);
}

void DialogLevelCompleteView::OnRestartClick() {
  LeavingChoice("ButtonRestart", "Inter_DialogLevelComplete_Restart", DialogLevelComplete::ACTION_RESTART);
}

void DialogLevelCompleteView::OnSelectLevelClick() {
  // Back comes through here too, so it logs the same click and uses the same ad placement as the
  // button.
  LeavingChoice("ButtonSelectLevel", "Inter_DialogLevelComplete_Home", DialogLevelComplete::ACTION_SELECT_LEVEL);
}

void DialogLevelCompleteView::OnNextLevelClick() {
  LeavingChoice("ButtonNextLevel", "Inter_DialogLevelComplete_NextLevel", DialogLevelComplete::ACTION_NEXT_LEVEL);
}

// --- view: the rank -----------------------------------------------------------------

void DialogLevelCompleteView::OnRankReply(bool success, int rank) {
  if (!success) return;
  // Prepare's StopAllRoutines also cancels this reveal, so a rank still waiting does not appear in
  // the next showing.
  StartRoutine(RevealRank(rank));
}

eng::Routine DialogLevelCompleteView::RevealRank(int rank) {
  co_await eng::WaitSeconds(kRankRevealDelay);
  // The rank is captured by value because the callback runs after this routine has finished. With
  // the 1 s wait and the 0.4 s pulse, the number changes about 1.4 s after the reply.
  PulseText(textRankStar, eng::Ease::InBack, [this, rank] { SetText(textRankStar, AppUtils::FormatNumber(rank)); });
}
