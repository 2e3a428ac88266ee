// The revive offer: request, ad descriptions, and the view's countdown,
// heart, video and cancel paths.
#include "ui/dialogs/dialog_revive.h"

#include "content/remote_app_config.h"
#include "engine/ui/ui_text.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "services/analytics/remote_service_manager.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_confirm_buy_heart.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/time_count_down.h"

// Runs the offer from its opening to a single answer. Prepare resets the view and picks the heart
// or the video button; Init starts the countdown and the delayed Cancel. The heart, video, Cancel
// and countdown paths all end in Finish, where reported_ lets one answer through. Paths that wait
// for another dialog or a video keep a handle to the view and the request they began with, so an
// answer that comes after the view has moved on to another request is dropped.
GAME_DEFINE_BEHAVIOUR(DialogReviveView)

// --- request ------------------------------------------------------------------------

std::shared_ptr<DialogRevive> DialogRevive::Create(DialogCallback callback) {
  return std::make_shared<DialogRevive>(std::move(callback));
}

void DialogRevive::ShowDialog() { DialogReviveView::Instance()->ShowDialog(Shared<DialogRevive>()); }

std::string DialogRevive::LevelDescription(Constant::Mode mode, int level) {
  return (mode == Constant::Mode::NORMAL ? "Level_" : "Challenge_") + std::to_string(level);
}

// The cast cuts the fraction toward zero: a death at 87.9 gives Pos_87, and one at -3.7 gives
// Pos_-3.
std::string DialogRevive::ReviveDescription(Constant::Mode mode, int level, float deathX) {
  return LevelDescription(mode, level) + ",Pos_" + std::to_string(static_cast<int>(deathX));
}

std::string DialogRevive::SelectedLevelReviveDescription(float deathX) {
  return ReviveDescription(GameManager::selectedMode, GameManager::selectedLevel, deathX);
}

void DialogRevive::LogVideoReward(const char* baseName, const char* param, int value) {
  DialogServices::Analytics().LogEvent(RemoteServiceManager::EventName(baseName), {{param, value}});
  DialogServices::Analytics().LogEvent("TotalWatchVideoReward");
}

// --- view ---------------------------------------------------------------------------

void DialogReviveView::DescribeFields(eng::FieldList<DialogReviveView>& f) {
  DescribeDialogFields(f);
  f.add("btnRevive", &DialogReviveView::btnRevive)
      .add("btnWatchVideo", &DialogReviveView::btnWatchVideo)
      .add("btnCancel", &DialogReviveView::btnCancel)
      .add("textNumHeart", &DialogReviveView::textNumHeart)
      .add("timeCountDown", &DialogReviveView::timeCountDown)
      .add("viewTimer", &DialogReviveView::viewTimer);
}

void DialogReviveView::DescribeHandlers(HandlerList<DialogReviveView>& h) {
  h.Event(EventConst::UPDATE_REWARD_EVENT, &DialogReviveView::OnUpdateReward)
      .Event(EventConst::UPDATE_BUY, &DialogReviveView::OnUpdateBuy);
}

void DialogReviveView::OnViewCreate() {
  WireClick(btnRevive, [this] { OnUseHeartClick(); });
  WireClick(btnWatchVideo, [this] { OnWatchVideoClick(); });
  WireClick(btnCancel, [this] { OnCancelClick(); });
}

void DialogReviveView::Prepare() {
  reported_ = false;
  waitingVideo_ = false;
  // A delay still running from the last opening would otherwise wake Cancel too early in this one.
  StopRoutine(enableCancel_);
  if (auto* timer = timeCountDown.As<TimeCountDown>()) {
    timer->running = false;
    timer->SetText(std::to_string(RemoteAppConfig::CONFIG.timeCountDownRevive));
  }
  ShowHearts();
  SetButtonEnabled(btnCancel, false);
  SetButtonEnabled(btnWatchVideo, true);
  viewTimer.SetActive(true);
  // One heart or more shows the heart button, none shows the video button; the two are never
  // offered together.
  const bool hasHeart = GameManager::me.heart >= 1;
  btnRevive.SetActive(hasHeart);
  btnWatchVideo.SetActive(!hasHeart);
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogReviveView::Init() {
  const int seconds = RemoteAppConfig::CONFIG.timeCountDownRevive;
  if (seconds <= 0) {
    // No time limit: the offer waits for the player.
    viewTimer.SetActive(false);
    SetButtonEnabled(btnCancel, true);
    return;
  }
  // The countdown's end takes the same way out as Cancel, so a click just before it leaves the
  // timer's call with nothing to report.
  if (auto* timer = timeCountDown.As<TimeCountDown>())
    timer->RunDown(static_cast<float>(seconds), [this] { Finish(DialogRevive::ACTION_CANCEL); }, true);
  // A countdown shorter than the delay would be over before Cancel woke up. With 2 s Cancel works
  // at once; with 10 s it wakes after 3 s and leaves 7 s to press it.
  if (seconds < kCancelDelaySeconds) SetButtonEnabled(btnCancel, true);
  else enableCancel_ = StartRoutine(EnableCancelAfter(kCancelDelaySeconds));
}

eng::Routine DialogReviveView::EnableCancelAfter(float seconds) {
  co_await eng::WaitSeconds(seconds);
  SetButtonEnabled(btnCancel, true);
}

void DialogReviveView::ShowHearts() {
  if (auto* text = textNumHeart.As<eng::UiText>()) text->text = std::to_string(GameManager::me.heart);
}

void DialogReviveView::StopCountDown() {
  if (auto* timer = timeCountDown.As<TimeCountDown>()) timer->running = false;
}

void DialogReviveView::Finish(DialogRevive::Answer answer) {
  if (reported_ || !data) return;
  // Set before Report, because the callback may lead back into this method; the second call then
  // returns at the check above.
  reported_ = true;
  StopCountDown();
  StopRoutine(enableCancel_);
  // Keep the request: the callback may show other dialogs.
  std::shared_ptr<DialogRevive> request = data;
  request->Report(answer);
  Close();
}

void DialogReviveView::OnUseHeartClick() {
  if (!data || reported_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonUseHeart");
  if (GameManager::me.UseHeart()) {
    Finish(DialogRevive::ACTION_REVIVE_COMPLETE);
    return;
  }
  // No heart could be spent, so the time limit is dropped while the player decides on buying one.
  // Nothing restarts the countdown until the next opening.
  viewTimer.SetActive(false);
  StopCountDown();
  eng::Handle<DialogReviveView> self(this);
  // The code the heart offer answers with is ignored: whether a heart can be spent now is what
  // decides, and TryHeartAgain finds that out by trying.
  auto offer = DialogConfirmBuyHeart::Create([self, request = data](std::optional<int>) {
    if (DialogReviveView* view = self.get()) view->TryHeartAgain(request);
  });
  offer->deathX = data->deathX;
  offer->Show();
}

void DialogReviveView::TryHeartAgain(const std::shared_ptr<DialogRevive>& request) {
  // If the view now serves another request, or this one is already answered or closing, a heart
  // must not be spent for it.
  if (data != request || reported_ || closing) return;
  // With still no heart the offer stays open without a countdown, and the player can leave it by
  // Cancel or Back.
  if (GameManager::me.UseHeart()) Finish(DialogRevive::ACTION_REVIVE_COMPLETE);
}

void DialogReviveView::OnWatchVideoClick() {
  if (!data || reported_ || waitingVideo_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonWatchVideo");
  // Left running, the delay would enable Cancel again in the middle of the video.
  StopRoutine(enableCancel_);
  SetButtonEnabled(btnWatchVideo, false);
  SetButtonEnabled(btnCancel, false);
  viewTimer.SetActive(false);
  StopCountDown();
  // Set before the video is asked for: should the answer arrive during that call, it clears the
  // flag, and setting it afterwards would leave it stuck.
  waitingVideo_ = true;
  eng::Handle<DialogReviveView> self(this);
  auto answer = [self, request = data](bool watched) {
    DialogReviveView* view = self.get();
    // A late answer to an earlier request must leave waitingVideo_ alone, since the flag now
    // belongs to the newer offer.
    if (!view || view->data != request) return;
    view->waitingVideo_ = false;
    if (watched) DialogRevive::LogVideoReward("ZumoWatchVideoRevive", "Level", GameManager::selectedLevel);
    view->Finish(watched ? DialogRevive::ACTION_REVIVE_COMPLETE : DialogRevive::ACTION_CANCEL);
  };
  DialogServices::Ads().ShowRewardedVideo(
      "Revive", DialogRevive::SelectedLevelReviveDescription(data->deathX), [answer] { answer(true); }, [answer] { answer(false); });
}

void DialogReviveView::OnCancelClick() {
  if (!data || reported_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonCancel");
  Finish(DialogRevive::ACTION_CANCEL);
}

// Polls each frame while the video button is disabled and wakes it once an ad can be shown. While
// a video is awaited the button has to stay disabled, so that case returns first.
void DialogReviveView::OnFrame() {
  if (!IsOpen() || waitingVideo_ || IsButtonEnabled(btnWatchVideo)) return;
  if (btnWatchVideo && DialogServices::Ads().CanShowRewardedVideo()) SetButtonEnabled(btnWatchVideo, true);
}

// Wakes the button on the loaded event under the same rule as OnFrame: not while a video is
// awaited.
void DialogReviveView::OnUpdateReward(const UpdateRewardEvent& e) {
  if (e.type == UpdateRewardEvent::TYPE_LOADED && !waitingVideo_) SetButtonEnabled(btnWatchVideo, true);
}

void DialogReviveView::OnUpdateBuy(const UpdateBuyEvent&) { ShowHearts(); }
