// The character offer after a win: the picture, Get by video, Cancel.
#include "ui/shop/dialog_character_reward.h"

#include "audio/sound_manager.h"
#include "content/remote_app_config.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"
#include "progress/item_catalog.h"
#include "progress/shop_purchase.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"

// Offers one character in exchange for a rewarded video. The request carries the character and the
// callback; Prepare picks the matching picture and hides Cancel, and Init starts the delay that
// brings Cancel back. A click on Get starts the video, and a watched one unlocks the character and
// plays an effect before the dialog ends. From that click on, busy_ blocks a second Get as well as
// Cancel and the Back key. Answers go out through Finish, which reports the code and then closes.
GAME_DEFINE_BEHAVIOUR(DialogCharacterRewardView)

std::shared_ptr<DialogCharacterReward> DialogCharacterReward::Create(std::shared_ptr<CharacterInfo> character,
                                                                     DialogCallback callback) {
  auto request = std::make_shared<DialogCharacterReward>();
  request->characterInfo = std::move(character);
  request->callbackAction = std::move(callback);
  return request;
}

std::shared_ptr<CharacterInfo> DialogCharacterReward::OfferAfter(int level) {
  // Get works only through a video, so there is no offer while none can be shown.
  if (!RemoteAppConfig::CONFIG.enableCharacterReward || !DialogServices::Ads().CanShowRewardedVideo()) return nullptr;
  return ItemCatalog::GetCharacterShowReward(level);
}

void DialogCharacterReward::ShowDialog() {
  DialogCharacterRewardView::Instance()->ShowDialog(Shared<DialogCharacterReward>());
}

void DialogCharacterRewardView::DescribeFields(eng::FieldList<DialogCharacterRewardView>& f) {
  DescribeDialogFields(f);
  f.add("btnGet", &DialogCharacterRewardView::btnGet)
      .add("btnCancel", &DialogCharacterRewardView::btnCancel)
      .add("effect", &DialogCharacterRewardView::effect)
      .add("textName", &DialogCharacterRewardView::textName)
      .add("pictures", &DialogCharacterRewardView::pictures);
}

void DialogCharacterRewardView::OnViewCreate() {
  for (const std::string& path : pictures) {
    // An empty path still adds an empty handle, which keeps each position equal to its character
    // id: with paths "a", "" and "c", the picture "c" stays at index 2.
    eng::ObjectHandle handle;
    handle.Reset(path.empty() ? nullptr : gameObject().FindChild(path));
    pictureObjects_.push_back(handle);
  }
  WireClick(btnGet, [this] { OnGetClick(); });
  WireClick(btnCancel, [this] { OnCancelClick(); });
}

void DialogCharacterRewardView::Prepare() {
  // Clears what an earlier showing may have left behind, so an old timer cannot act on the new
  // request.
  busy_ = false;
  StopAllRoutines();
  const auto& character = data->characterInfo;
  // A missing character gets the index just past the end, so the range check below handles it
  // together with unknown ids and empty handles.
  const size_t index = character ? static_cast<size_t>(character->characterId) : pictureObjects_.size();
  if (index >= pictureObjects_.size() || !pictureObjects_[index].get()) {
    Finish(DialogCharacterReward::ACTION_GET);
    return;
  }
  for (size_t k = 0; k < pictureObjects_.size(); ++k)
    if (eng::GameObject* picture = pictureObjects_[k].get()) picture->SetActive(k == index);
  if (auto* t = textName.As<eng::UiText>()) t->text = ToUpperUtf8(character->name);
  effect.SetActive(false);
  btnCancel.SetActive(false);
  SetButtonEnabled(btnGet, true);
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogCharacterRewardView::Init() {
  if (!busy_) showCancel_ = StartRoutine(ShowCancelAfter(kCancelDelaySeconds));
}

eng::Routine DialogCharacterRewardView::ShowCancelAfter(float seconds) {
  co_await eng::WaitSecondsRealtime(seconds);
  btnCancel.SetActive(true);
}

void DialogCharacterRewardView::OnGetClick() {
  if (!data || closing || busy_) return;
  busy_ = true;
  SetButtonEnabled(btnGet, false);
  SetButtonEnabled(btnCancel, false);
  // A timer still running would bring up Cancel while the video plays.
  StopRoutine(showCancel_);
  // The video answers later, when the view may be gone or may be showing another request. The
  // handle and the captured request let the answer test for both.
  eng::Handle<DialogCharacterRewardView> self(this);
  auto answer = [self, request = data](bool watched) {
    DialogCharacterRewardView* view = self.get();
    if (!view || view->data != request || view->closing) return;
    if (!watched) {
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      view->Finish(DialogCharacterReward::ACTION_CANCEL);
      return;
    }
    view->effect.SetActive(true);
    SoundManager::PlaySound(ESound::GET_A_CHARACTER);
    // The unlock comes before the effect's wait, so it does not depend on that routine reaching
    // its end.
    if (request->characterInfo) shop_purchase::UnlockCharacterByVideo(*request->characterInfo, true);
    DialogRevive::LogVideoReward("ZumoWatchVideoRewardCharacter", "Complete", 1);
    view->StartRoutine(view->FinishAfterEffect());
  };
  const std::string id = data->characterInfo ? data->characterInfo->productId : "";
  DialogServices::Ads().ShowRewardedVideo("CharacterReward", "Character_" + id, [answer] { answer(true); },
                                          [answer] { answer(false); });
}

eng::Routine DialogCharacterRewardView::FinishAfterEffect() {
  co_await eng::WaitSecondsRealtime(kEffectSeconds);
  effect.SetActive(false);
  Finish(DialogCharacterReward::ACTION_GET);
}

void DialogCharacterRewardView::OnCancelClick() {
  if (!data || closing) return;
  // Its button only once it shows; the Back key at any time, but not while the video plays.
  if (busy_) return;
  Finish(DialogCharacterReward::ACTION_CANCEL);
}

void DialogCharacterRewardView::Finish(int code) {
  if (!data || closing) return;
  StopAllRoutines();
  // Keeps the request alive through Report, even if the callback causes the view to drop its data.
  std::shared_ptr<DialogCharacterReward> request = data;
  request->Report(code);
  Close();
}
