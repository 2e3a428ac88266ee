// The lucky wheel: segments, spins paid three ways, the motion, the result
// and the blinking rim.
#include "ui/rewards/dialog_wheel.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "progress/profile_transaction.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"
#include "ui/rewards/game_system.h"
#include "ui/rewards/reward_notice.h"

// Runs a prize wheel from payment to grant. Prepare matches the segments with the prize table and
// starts the rim lights; a free spin, coins or a video then lead to StartSpin, which draws the
// prize. OnFrame advances the motion until it stops, and GrantResult pays out after a pause. The
// spin's state, showResult and waitingVideo_ together form the busy state that Idle checks, so one
// spin has to be paid out before the next can start. The lights run in their own loop and only
// share lightInterval_ with the rest.
GAME_DEFINE_BEHAVIOUR(WheelItem)
GAME_DEFINE_BEHAVIOUR(WheelLight)
GAME_DEFINE_BEHAVIOUR(DialogWheelView)

namespace {

// Collects in depth-first template order. For the segments this order is their meaning: the k-th
// one found shows the k-th prize and takes the k-th place round the disc.
template <class T>
void FindAll(eng::GameObject& at, std::vector<T*>& out) {
  if (auto* found = at.GetBehaviour<T>()) out.push_back(found);
  for (eng::GameObject* child : at.children()) FindAll(*child, out);
}

constexpr float kPi = 3.14159265f;

}  // namespace

// --- request ------------------------------------------------------------------------

std::shared_ptr<DialogWheel> DialogWheel::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogWheel>();
  request->callbackAction = std::move(callback);
  return request;
}

void DialogWheel::ShowDialog() { DialogWheelView::Instance()->ShowDialog(Shared<DialogWheel>()); }

// --- segments and lights --------------------------------------------------------------

void WheelItem::DescribeFields(eng::FieldList<WheelItem>& f) {
  f.add("icon", &WheelItem::icon).add("textNum", &WheelItem::textNum).add("sprites", &WheelItem::sprites);
}

// Resolves the widgets on each call, since a segment has no separate setup step. A type without a
// sprite keeps the picture it had, while the amount is still updated.
void WheelItem::Display(const WheelItemConfig& prize) {
  DialogViewCommon::ReportMissingWidgets("WheelItem", ResolveWidgets(gameObject()));
  item = prize;
  if (auto* image = icon.As<eng::UiImage>(); image && static_cast<size_t>(prize.type) < sprites.size())
    image->picture = sprites[static_cast<size_t>(prize.type)];
  if (auto* t = textNum.As<eng::UiText>()) t->text = AppUtils::FormatNumber(prize.value);
}

void WheelLight::DescribeFields(eng::FieldList<WheelLight>& f) {
  f.add("group", &WheelLight::group).add("lightSprites", &WheelLight::lightSprites);
}

// Does nothing without an image or without a sprite for the wanted state.
void WheelLight::Set(bool on) {
  auto* image = gameObject().GetBehaviour<eng::UiImage>();
  const size_t index = on ? 1 : 0;
  if (image && index < lightSprites.size()) image->picture = lightSprites[index];
}

// --- the dialog ---------------------------------------------------------------------

void DialogWheelView::DescribeFields(eng::FieldList<DialogWheelView>& f) {
  DescribeDialogFields(f);
  f.add("btnClose", &DialogWheelView::btnClose)
      .add("btnFreeSpin", &DialogWheelView::btnFreeSpin)
      .add("btnSpin", &DialogWheelView::btnSpin)
      .add("btnWatchVideo", &DialogWheelView::btnWatchVideo)
      .add("wheelCircle", &DialogWheelView::wheelCircle)
      .add("textFeeSpin", &DialogWheelView::textFeeSpin)
      .add("textNumFreeSpin", &DialogWheelView::textNumFreeSpin)
      .add("prizeRadius", &DialogWheelView::prizeRadius)
      .add("speed", &DialogWheelView::speed)
      .add("speedUp", &DialogWheelView::speedUp);
}

void DialogWheelView::DescribeHandlers(HandlerList<DialogWheelView>& h) {
  h.Event(EventConst::UPDATE_FREE_SPIN, &DialogWheelView::OnUpdateFreeSpin);
}

void DialogWheelView::OnViewCreate() {
  FindAll(gameObject(), wheelItems);
  FindAll(gameObject(), lights);
  WireClick(btnClose, [this] { OnCloseClick(); });
  WireClick(btnFreeSpin, [this] { OnFreeSpinClick(); });
  WireClick(btnSpin, [this] { OnSpinClick(); });
  WireClick(btnWatchVideo, [this] { OnWatchVideoClick(); });
}

void DialogWheelView::Prepare() {
  table_ = WheelPrizeTable::Current();
  // Segments and prizes are paired by index below, so the counts must be equal: with eight
  // segments and seven prizes the loop would read past the table. The dialog closes before any
  // routine is started.
  unavailable_ = wheelItems.size() != table_.prizes().size();
  if (unavailable_) {
    AppUtils::LogError("DialogWheel: the wheel has " + std::to_string(wheelItems.size()) + " segments and " +
                       std::to_string(table_.prizes().size()) + " prizes");
    Toast::Create("Wheel not avaiable")->Show();
    Close();
    return;
  }
  // Has to come before PlacePrizes, which reads the angle between segments from spin.
  spin.SetSegments(static_cast<int>(wheelItems.size()));
  for (size_t k = 0; k < wheelItems.size(); ++k) wheelItems[k]->Display(table_.prizes()[k]);
  if (auto* t = textFeeSpin.As<eng::UiText>())
    t->text = AppUtils::FormatNumber(RemoteAppConfig::CONFIG.wheelConfig.feeSpin);
  // The spin object outlives an opening, so the disc is shown at the angle where it last stopped.
  if (wheelCircle) wheelCircle->SetLocalRotation(spin.rotation());
  PlacePrizes();
  showResult = false;
  waitingVideo_ = false;
  lightInterval_ = speed;
  // Stops the blink loop of an earlier opening first; otherwise two loops would drive the same
  // lights. lightInterval_ is set before the new loop reads it.
  StopAllRoutines();
  StartRoutine(BlinkLights());
  ShowButtons();
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogWheelView::Init() {
  if (GameManager::GetAllTotalStar() >= RemoteAppConfig::CONFIG.numStarToShowInterMore)
    DialogServices::Ads().ShowInterstitial("Inter_DialogWheel_Cheat");
}

// The free and the paid button replace each other, depending on whether a free spin is left. The
// video button is not touched.
void DialogWheelView::ShowButtons() {
  const bool free = GameManager::me.HasFreeSpin();
  btnFreeSpin.SetActive(free);
  btnSpin.SetActive(!free);
  if (auto* t = textNumFreeSpin.As<eng::UiText>()) t->text = AppUtils::FormatNumber(GameManager::me.freeSpin);
}

// Shows a toast when it refuses, so it is more than a query. Callers test data and closing before
// it, which keeps a dialog that is going away from raising the toast.
bool DialogWheelView::Idle() {
  if (!spin.spinning() && !showResult && !waitingVideo_) return true;
  Toast::Create(Localization::GetTerm("wait_for_next_spin"))->Show();
  return false;
}

void DialogWheelView::OnFreeSpinClick() {
  if (!data || closing || !Idle()) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonFreeSpin");
  // If no spin could be taken, the buttons are out of date, so they are refreshed and the wheel
  // stays still.
  if (!GameManager::me.UseFreeSpin()) {
    ShowButtons();
    return;
  }
  StartSpin();
  ShowButtons();
  // Using up the last free spin starts the countdown to the next one; while some are left, no
  // countdown is started here.
  if (!GameManager::me.HasFreeSpin()) GameSystem::Instance()->RunNextFreeSpin();
}

void DialogWheelView::OnSpinClick() {
  if (!data || closing || !Idle()) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonSpin");
  const int fee = RemoteAppConfig::CONFIG.wheelConfig.feeSpin;
  if (!GameManager::me.EnoughCoin(fee)) {
    Toast::Create(Localization::GetTerm("not_enough_coin"))->Show();
    return;
  }
  // The coins are taken before the wheel turns, and a failed transaction means no spin.
  if (!profile_transaction::Run("wheel spin", [fee] { GameManager::me.UpdateCoin(-fee, "Spin"); })) return;
  StartSpin();
}

void DialogWheelView::OnWatchVideoClick() {
  if (!data || closing || !Idle()) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonWatchVideo");
  // Makes Idle refuse spins and closing until the answer arrives, so a second payment cannot
  // overlap the video.
  waitingVideo_ = true;
  eng::Handle<DialogWheelView> self(this);
  auto answer = [self, request = data](bool watched) {
    DialogWheelView* view = self.get();
    // An answer meant for an earlier request must not start a spin in the present one.
    if (!view || view->data != request) return;
    view->waitingVideo_ = false;
    if (!watched) {
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      return;
    }
    DialogServices::Analytics().LogEvent("ZumoWatchVideoSpin", {{"Level", GameManager::selectedLevel}});
    DialogServices::Analytics().LogEvent("TotalWatchVideoReward");
    view->StartSpin();
  };
  DialogServices::Ads().ShowRewardedVideo("Spin", "", [answer] { answer(true); }, [answer] { answer(false); });
}

// Called once the spin is paid for. The prize is fixed before the motion begins: targetIndex is
// the table position used for the grant, while the motion is given that prize's id.
void DialogWheelView::StartSpin() {
  targetIndex = table_.Draw();
  spin.Start(table_.prizes()[static_cast<size_t>(targetIndex)].id, engine().clock().unscaledDeltaTime());
  showResult = false;
  lightInterval_ = speedUp;
  SoundManager::PlaySound(ESound::WHEEL_SPIN);
}

// Moves the disc and the icons together on each frame of a spin, and costs nothing while the wheel
// is at rest.
void DialogWheelView::OnFrame() {
  if (!spin.spinning()) return;
  const bool stopped = spin.Tick();
  // Drops whole turns, so 1530 degrees is set as 90. PlacePrizes can use the full value because
  // sine and cosine repeat.
  if (wheelCircle) wheelCircle->SetLocalRotation(std::fmod(spin.rotation(), 360.f));
  PlacePrizes();
  if (!stopped) return;
  // Takes over from spinning as the busy sign, so the buttons stay refused during the pause before
  // the grant.
  showResult = true;
  lightInterval_ = speed;
  StartRoutine(GrantResult());
}

// Writes only the position of each icon and leaves its own rotation alone. With a step of 45 and a
// radius of 300, segment index 2 is at 90 degrees clockwise at rest, which is (300, 0), right of
// the centre; after a turn of 90 it is at (0, 300), the top.
void DialogWheelView::PlacePrizes() {
  const float rotation = spin.rotation();
  for (size_t k = 0; k < wheelItems.size(); ++k) {
    auto* rect = wheelItems[k]->gameObject().GetBehaviour<eng::UiRect>();
    if (!rect) continue;
    // Segment k + 1 sits k steps clockwise from the top of the disc; the disc
    // turns anticlockwise by `rotation`.
    const float clockwise = (static_cast<float>(k) * static_cast<float>(spin.step()) - rotation) * kPi / 180;
    rect->anchoredPosition = {prizeRadius * std::sin(clockwise), prizeRadius * std::cos(clockwise)};
  }
}

eng::Routine DialogWheelView::GrantResult() {
  co_await eng::WaitSecondsRealtime(kResultSeconds);
  if (targetIndex >= 0) {
    const WheelItemConfig& prize = table_.prizes()[static_cast<size_t>(targetIndex)];
    // A prize type with no matching kind is paid as coins.
    const RewardKind kind = reward_grant::KindOf(prize.type).value_or(RewardKind::COIN);
    if (profile_transaction::Run("wheel prize", [&] { reward_grant::Grant(kind, prize.value); }))
      reward_notice::Show(kind, prize.value);
  }
  // Ends the busy state even if the grant failed, so the wheel can be used again. The buttons are
  // refreshed because OnUpdateFreeSpin leaves them alone during a spin.
  showResult = false;
  ShowButtons();
}

// Loops until StopAllRoutines ends it. When first is true group 1 is lit and all others are dark,
// then the reverse. The interval is read anew at each wait, so a change of speed shows only after
// the current wait has run out.
eng::Routine DialogWheelView::BlinkLights() {
  for (bool first = true;; first = !first) {
    for (WheelLight* light : lights) light->Set((light->group == 1) == first);
    co_await eng::WaitSecondsRealtime(lightInterval_);
  }
}

// Refused with a toast while a spin, its result or a video is pending, so closing cannot stop a
// GrantResult that still has to pay.
void DialogWheelView::OnCloseClick() {
  if (!data || closing || !Idle()) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClose");
  StopAllRoutines();
  std::shared_ptr<DialogWheel> request = data;
  request->Report(DialogWheel::ACTION_CLOSE);
  Close();
}

void DialogWheelView::OnBackKey() {
  // Back while the wheel turns is ignored, without the toast.
  if (spin.spinning()) return;
  OnCloseClick();
}

// The count is always brought up to date, but the buttons are not swapped in the middle of a spin;
// GrantResult does that at its end.
void DialogWheelView::OnUpdateFreeSpin(const UpdateFreeSpinEvent&) {
  if (!spin.spinning() && !showResult) ShowButtons();
  else if (auto* t = textNumFreeSpin.As<eng::UiText>()) t->text = AppUtils::FormatNumber(GameManager::me.freeSpin);
}
