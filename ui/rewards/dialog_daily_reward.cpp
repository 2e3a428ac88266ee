// The daily reward calendar: its cards, the once-a-day collect and the
// tripled collect by video.
#include "ui/rewards/dialog_daily_reward.h"

#include <functional>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "progress/daily_reward_calendar.h"
#include "services/analytics/remote_service_manager.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/rewards/reward_notice.h"

// Shows a card for each day, lets the player take the current day's reward and then closes the
// dialog after a short delay. Cards are gathered and wired once at view creation; each opening
// then runs Prepare, which picks activeRewardItem and resets the buttons. The collect, video and
// close paths all end in Collect, which asks daily_reward_calendar whether the day is still due
// before it grants. While waitingVideo_ is set, the click handlers do nothing, so the video's
// answer alone decides what happens next.
GAME_DEFINE_BEHAVIOUR(DailyRewardItem)
GAME_DEFINE_BEHAVIOUR(DialogDailyRewardView)

namespace {

constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Walks the tree depth first, a parent before its children, so the cards come out in template
// order. The pointers are plain references to behaviours in the view's own tree; the vector does
// not own them.
void FindItems(eng::GameObject& at, std::vector<DailyRewardItem*>& out) {
  if (auto* item = at.GetBehaviour<DailyRewardItem>()) out.push_back(item);
  for (eng::GameObject* child : at.children()) FindItems(*child, out);
}

// A widget that is missing or not an image, or an index past the end of the list, leaves the
// present picture as it is.
void SetPicture(const WidgetRef& widget, const std::vector<std::string>& pictures, size_t index) {
  if (auto* image = widget.As<eng::UiImage>(); image && index < pictures.size()) image->picture = pictures[index];
}

}  // namespace

// --- request ------------------------------------------------------------------------

std::shared_ptr<DialogDailyReward> DialogDailyReward::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogDailyReward>();
  request->callbackAction = std::move(callback);
  return request;
}

bool DialogDailyReward::IsDue() { return daily_reward_calendar::IsDue(daily_reward_calendar::Today()); }

void DialogDailyReward::ShowDialog() { DialogDailyRewardView::Instance()->ShowDialog(Shared<DialogDailyReward>()); }

// --- a day card ---------------------------------------------------------------------

void DailyRewardItem::DescribeFields(eng::FieldList<DailyRewardItem>& f) {
  f.add("dayOfWeek", &DailyRewardItem::dayOfWeek)
      .add("numReward", &DailyRewardItem::numReward)
      .add("rewardType", &DailyRewardItem::rewardType)
      .add("icon", &DailyRewardItem::icon)
      .add("imgBg", &DailyRewardItem::imgBg)
      .add("tick", &DailyRewardItem::tick)
      .add("btnClick", &DailyRewardItem::btnClick)
      .add("textNum", &DailyRewardItem::textNum)
      .add("textday", &DailyRewardItem::textday)
      .add("spriteBgs", &DailyRewardItem::spriteBgs)
      .add("spriteIcons", &DailyRewardItem::spriteIcons);
}

// An unknown rewardType counts as coins here, so the icon, the granted kind and the notice agree
// with each other.
RewardKind DailyRewardItem::kind() const { return reward_grant::KindOf(rewardType).value_or(RewardKind::COIN); }

void DailyRewardItem::Setup() {
  // Widgets are resolved first because the lines below read them.
  DialogViewCommon::ReportMissingWidgets("DailyRewardItem", ResolveWidgets(gameObject()));
  if (!reward_grant::KindOf(rewardType))
    AppUtils::LogError("DailyRewardItem: day " + std::to_string(dayOfWeek) + " has the unknown type " +
                       std::to_string(rewardType) + "; it gives coins");
  // The double modulo keeps the index within 0 to 6 for a negative day too, since % keeps the sign
  // in C++: -1 gives -1, then 6, "Sat"; 7 gives 0, "Sun".
  if (auto* t = textday.As<eng::UiText>()) t->text = kDayNames[((dayOfWeek % 7) + 7) % 7];
  if (auto* t = textNum.As<eng::UiText>()) t->text = AppUtils::FormatNumber(numReward);
  SetPicture(icon, spriteIcons, static_cast<size_t>(kind()));
  // clickAction is looked up when the click happens, not now, which is why OnViewCreate can assign
  // it after Setup has run.
  DialogViewCommon::WireClick(btnClick, [this] {
    if (clickAction) clickAction();
  });
}

void DailyRewardItem::Show(bool today, bool collected) {
  SetPicture(imgBg, spriteBgs, today ? 1 : 0);
  tick.SetActive(today && collected);
}

// --- the dialog ---------------------------------------------------------------------

void DialogDailyRewardView::DescribeFields(eng::FieldList<DialogDailyRewardView>& f) {
  DescribeDialogFields(f);
  f.add("btnWatchVideo", &DialogDailyRewardView::btnWatchVideo)
      .add("btnCollect", &DialogDailyRewardView::btnCollect)
      .add("btnClose", &DialogDailyRewardView::btnClose)
      .add("date", &DialogDailyRewardView::date);
}

void DialogDailyRewardView::OnViewCreate() {
  FindItems(gameObject(), items);
  for (DailyRewardItem* item : items) {
    item->Setup();
    item->clickAction = [this] { OnCollectClick(); };
  }
  WireClick(btnCollect, [this] { OnCollectClick(); });
  WireClick(btnWatchVideo, [this] { OnWatchVideoClick(); });
  WireClick(btnClose, [this] { OnCloseClick(); });
}

// Runs for each opening of the reused view, so everything left from the previous one is reset
// here: routines, the video flag and the active card.
void DialogDailyRewardView::Prepare() {
  StopAllRoutines();
  waitingVideo_ = false;
  const int today = daily_reward_calendar::Today();
  const int weekday = daily_reward_calendar::TodayDayOfWeek();
  const bool collected = daily_reward_calendar::CollectedOn(today);
  activeRewardItem = nullptr;
  for (DailyRewardItem* item : items) {
    const bool isToday = item->dayOfWeek == weekday;
    // If two cards carry the same weekday, both are highlighted but the first one found supplies
    // the reward. With no match activeRewardItem stays null and Collect grants nothing.
    if (isToday && !activeRewardItem) activeRewardItem = item;
    item->Show(isToday, collected);
  }
  if (auto* t = date.As<eng::UiText>()) t->text = std::to_string(today);
  btnCollect.SetActive(!collected);
  btnWatchVideo.SetActive(!collected);
  // Only the collect button waits for the delay; the video button works at once. The routine's id
  // is kept so that a click can cancel the pending wake-up.
  if (!collected) {
    SetButtonEnabled(btnCollect, false);
    SetButtonEnabled(btnWatchVideo, true);
    enableCollect_ = StartRoutine(EnableCollectAfter(kCollectDelaySeconds));
  }
  DialogServices::ServerLog().LogView(kViewName);
}

eng::Routine DialogDailyRewardView::EnableCollectAfter(float seconds) {
  co_await eng::WaitSecondsRealtime(seconds);
  SetButtonEnabled(btnCollect, true);
}

eng::Routine DialogDailyRewardView::CloseAfter(float seconds) {
  co_await eng::WaitSecondsRealtime(seconds);
  OnCloseClick();
}

void DialogDailyRewardView::SetButtonsEnabled(bool enable) {
  SetButtonEnabled(btnCollect, enable);
  SetButtonEnabled(btnWatchVideo, enable);
}

// Pays numReward times ratio, so a card of 50 gives 50 for a plain collect and 150 for the video.
// Calling it again on a collected day is harmless: the due check returns early, which OnCloseClick
// relies on after a collect.
void DialogDailyRewardView::Collect(int ratio) {
  const int today = daily_reward_calendar::Today();
  if (!activeRewardItem || !daily_reward_calendar::IsDue(today)) return;
  const RewardKind kind = activeRewardItem->kind();
  const int amount = ratio * activeRewardItem->numReward;
  // The notice and the tick follow only when the calendar accepted the reward, so a refusal is not
  // announced as a gain.
  if (!daily_reward_calendar::Collect(today, kind, amount)) return;
  reward_notice::Show(kind, amount);
  activeRewardItem->Show(true, true);
}

// Serves both the collect button and a click on any card, whichever day that card shows; the
// reward still comes from activeRewardItem.
void DialogDailyRewardView::OnCollectClick() {
  if (!data || closing || waitingVideo_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonCollect");
  // Without this, a card clicked 2.5 s after opening would see the collect button wake up at 3 s,
  // before the close at 3.5 s.
  StopRoutine(enableCollect_);
  SetButtonsEnabled(false);
  Collect(1);
  StartRoutine(CloseAfter(kCloseDelaySeconds));
}

void DialogDailyRewardView::OnWatchVideoClick() {
  if (!data || closing || waitingVideo_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonCollectX3");
  StopRoutine(enableCollect_);
  SetButtonsEnabled(false);
  waitingVideo_ = true;
  eng::Handle<DialogDailyRewardView> self(this);
  // The answer may come late, so it holds a handle to the view and the request it was asked for.
  // If the view is gone, closing, or already serving another request, the answer is dropped.
  auto answer = [self, request = data](bool watched) {
    DialogDailyRewardView* view = self.get();
    if (!view || view->data != request || view->closing) return;
    // Must be cleared before the delayed close is started, because OnCloseClick returns early
    // while the flag is set.
    view->waitingVideo_ = false;
    if (!watched) {
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      // The delay routine was stopped at the click, so nothing else would enable the collect
      // button again. Both choices are open now, without a new wait.
      view->SetButtonsEnabled(true);
      return;
    }
    DialogRevive::LogVideoReward("ZumoWatchVideoDailyReward", "Complete", 1);
    view->Collect(3);
    view->StartRoutine(view->CloseAfter(kCloseDelaySeconds));
  };
  DialogServices::Ads().ShowRewardedVideo("DailyReward", "", [answer] { answer(true); }, [answer] { answer(false); });
}

// Shared end of the close button, the back key and the delayed close after a collect. In the last
// case the day is normally collected already and the Collect below does nothing; otherwise leaving
// the dialog takes the single reward.
void DialogDailyRewardView::OnCloseClick() {
  if (!data || closing) return;
  // A video still playing decides the reward; closing now would take the single one.
  if (waitingVideo_) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClose");
  Collect(1);
  // Drops a delayed close still pending when the player closes by hand within that second.
  StopAllRoutines();
  // The local pointer keeps the request alive through Report, even if its callback leads to data
  // being replaced.
  std::shared_ptr<DialogDailyReward> request = data;
  request->Report(DialogDailyReward::ACTION_CLOSE);
  Close();
}
