// A character of the shop: display, equip, coin purchase and the video path.
#include "ui/shop/shop_character_item.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/shop_purchase.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"
#include "ui/shop/shop_texts.h"

// Draws one character as a card that is either usable (equip or equipped button) or still locked
// (coin price and video button), and carries out the presses on it. DisplayData binds a record and
// redraws from it; the click handlers check the state again, pass the purchase or the equip on to
// the progress code and report purchases by toast. A video answers later through a callback, which
// holds the record by shared pointer and the card by handle. An update event makes the card look
// its record up again and redraw.
GAME_DEFINE_BEHAVIOUR(ShopCharacterItem)

void ShopCharacterItem::DescribeFields(eng::FieldList<ShopCharacterItem>& f) {
  f.add("textName", &ShopCharacterItem::textName)
      .add("avatar", &ShopCharacterItem::avatar)
      .add("btnCoin", &ShopCharacterItem::btnCoin)
      .add("textCoin", &ShopCharacterItem::textCoin)
      .add("btnWatchVideo", &ShopCharacterItem::btnWatchVideo)
      .add("textWatchVideo", &ShopCharacterItem::textWatchVideo)
      .add("btnEquip", &ShopCharacterItem::btnEquip)
      .add("btnEquipped", &ShopCharacterItem::btnEquipped)
      .add("avatars", &ShopCharacterItem::avatars);
}

void ShopCharacterItem::DescribeHandlers(HandlerList<ShopCharacterItem>& h) {
  h.Event(EventConst::UPDATE_SHOP_CHARACTER, &ShopCharacterItem::OnUpdateShopCharacter);
}

void ShopCharacterItem::Wire() {
  // DisplayData calls this on every redraw, so the flag limits widget lookup and click wiring to
  // the first one.
  if (wired_) return;
  wired_ = true;
  DialogViewCommon::ReportMissingWidgets("ShopCharacterItem", ResolveWidgets(gameObject()));
  DialogViewCommon::WireClick(btnEquip, [this] { OnEquipClick(); });
  DialogViewCommon::WireClick(btnCoin, [this] { OnCoinClick(); });
  DialogViewCommon::WireClick(btnWatchVideo, [this] { OnWatchVideoClick(); });
}

bool ShopCharacterItem::Usable() const {
  // A card without a record gives false. OnEquipClick relies on that as its only guard; the other
  // two handlers act when this is false, so they must test characterInfo themselves.
  return characterInfo && (characterInfo->isFree || GameManager::IsFree(characterInfo->characterId) ||
                           GameManager::GetCharacterNumRoundLeft(characterInfo->characterId) > 0);
}

void ShopCharacterItem::DisplayData(std::shared_ptr<CharacterInfo> character) {
  Wire();
  characterInfo = std::move(character);
  if (!characterInfo) return;
  if (auto* t = textName.As<eng::UiText>()) t->text = ToUpperUtf8(characterInfo->name);
  const auto index = static_cast<size_t>(characterInfo->characterId);
  // The id indexes the pictures directly. With 3 pictures, ids 0 to 2 set one; id 3, or a negative
  // id made huge by the unsigned cast, leaves the picture as it was.
  if (auto* image = avatar.As<eng::UiImage>(); image && index < avatars.size()) image->picture = avatars[index];
  if (Usable()) {
    const bool equipped = GameManager::GetCharacterEquipped() == characterInfo->characterId;
    btnEquip.SetActive(!equipped);
    btnEquipped.SetActive(equipped);
    btnCoin.SetActive(false);
    btnWatchVideo.SetActive(false);
    return;
  }
  // A locked card can offer both ways at once: the coin button needs a price above 0, the video
  // button at least one required video.
  btnEquip.SetActive(false);
  btnEquipped.SetActive(false);
  btnCoin.SetActive(characterInfo->priceCoin > 0);
  if (auto* t = textCoin.As<eng::UiText>()) t->text = AppUtils::FormatNumber(characterInfo->priceCoin);
  btnWatchVideo.SetActive(characterInfo->numVideo > 0);
  if (auto* t = textWatchVideo.As<eng::UiText>())
    t->text = shop_texts::VideoLabel("get", characterInfo->watchedVideo, characterInfo->numVideo);
  // While a video is pending the button stays disabled as OnWatchVideoClick left it; an update
  // event that redraws the card meanwhile must not enable it again.
  if (!waitingVideo_) DialogViewCommon::SetButtonEnabled(btnWatchVideo, DialogServices::Ads().CanShowRewardedVideo());
}

void ShopCharacterItem::OnEquipClick() {
  if (!Usable()) return;
  GameManager::SetCharacterEquipped(characterInfo->characterId);
}

void ShopCharacterItem::OnCoinClick() {
  if (!characterInfo || Usable()) return;
  switch (shop_purchase::BuyCharacter(*characterInfo)) {
    case PurchaseResult::DONE:
      Toast::Create(Localization::FormatTerm("successfully", characterInfo->name))->Show();
      break;
    case PurchaseResult::NOT_ENOUGH_COIN:
      Toast::Create(Localization::GetTerm("not_enough_coin"))->Show();
      break;
    default:
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
      break;
  }
}

void ShopCharacterItem::OnWatchVideoClick() {
  if (!characterInfo || Usable() || waitingVideo_) return;
  waitingVideo_ = true;
  DialogViewCommon::SetButtonEnabled(btnWatchVideo, false);
  eng::Handle<ShopCharacterItem> self(this);
  // The card may be destroyed or bound to another character before the answer comes. Capturing the
  // record itself lets the video still count for the character it was started for.
  auto answer = [self, character = characterInfo](bool watched) {
    ShopCharacterItem* item = self.get();
    // Cleared before the redraw at the end, which sets the video button's state only when no video
    // is pending.
    if (item) item->waitingVideo_ = false;
    if (!watched) {
      Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
    } else {
      DialogRevive::LogVideoReward("ZumoWatchVideoRewardCharacter", "Complete", 1);
      character->watchedVideo += 1;
      // With numVideo 3 and one video already counted, this answer makes 2 and the toast says 1 is
      // left; the next makes 3, tries the unlock and starts the count again from 0.
      if (character->watchedVideo >= character->numVideo) {
        if (shop_purchase::UnlockCharacterByVideo(*character, false))
          Toast::Create(Localization::FormatTerm("successfully", character->name))->Show();
        character->watchedVideo = 0;
      } else {
        Toast::Create(Localization::FormatTerm("watch_video_success_and_need_watch_more",
                                               character->numVideo - character->watchedVideo))
            ->Show();
      }
    }
    // A card now showing another record is not redrawn, since that would put the old character
    // back on it.
    if (item && item->characterInfo == character) item->DisplayData(character);
  };
  DialogServices::Ads().ShowRewardedVideo("InShop", shop_texts::VideoDescription(characterInfo->productId),
                                          [answer] { answer(true); }, [answer] { answer(false); });
}

void ShopCharacterItem::OnUpdateShopCharacter(const UpdateShopCharacterEvent& e) {
  if (!characterInfo || (!e.updateAll && e.characterId != characterInfo->characterId)) return;
  // The catalogue's record, which a rebuild may have replaced.
  auto listed = ItemCatalog::GetCharacter(characterInfo->characterId);
  DisplayData(listed ? listed : characterInfo);
}
