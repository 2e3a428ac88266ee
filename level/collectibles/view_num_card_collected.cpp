// ViewNumCardCollected (see the header).
#include "level/collectibles/view_num_card_collected.h"

#include "engine/core/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/product_info.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"

// Reacts to the card event by filling in the face and the count and switching its object on. Until
// the first card, being enabled only queues a hide, which Update carries out. The showing_ flag
// links the two paths.
GAME_DEFINE_BEHAVIOUR(ViewNumCardCollected)

void ViewNumCardCollected::DescribeFields(eng::FieldList<ViewNumCardCollected>& f) {
  f.add("imgIconCharacter", &ViewNumCardCollected::imgIconCharacter)
      .add("textNumCardCollected", &ViewNumCardCollected::textNumCardCollected)
      .add("characterPictures", &ViewNumCardCollected::characterPictures);
}

void ViewNumCardCollected::DescribeHandlers(HandlerList<ViewNumCardCollected>& h) {
  h.Event(EventConst::COLLECT_CARD, &ViewNumCardCollected::OnCollectCard);
}

void ViewNumCardCollected::OnEnable() {
  // Shown by a card only: the HUD starts without it.
  if (!showing_) hideAtNextFrame_ = true;
}

void ViewNumCardCollected::Update() {
  if (!hideAtNextFrame_) return;
  hideAtNextFrame_ = false;
  // Checked again because a card may have arrived since the hide was queued.
  if (!showing_) gameObject().SetActive(false);
}

void ViewNumCardCollected::OnCollectCard(const CollectCardEvent& e) {
  // A negative id would turn into a huge index, fail the bounds check and leave the face
  // unchanged.
  const auto index = static_cast<size_t>(e.characterId);
  if (eng::GameObject* face = imgIconCharacter.get())
    if (auto* img = face->GetBehaviour<eng::UiImage>(); img && index < characterPictures.size())
      img->picture = characterPictures[index];
  const auto info = ItemCatalog::GetCharacter(e.characterId);
  // A character not in the catalog gets a price of 0, so the text would read like "3/0".
  const int price = info ? info->priceCard : 0;
  if (eng::GameObject* t = textNumCardCollected.get())
    if (auto* text = t->GetBehaviour<eng::UiText>())
      text->text = std::to_string(GameManager::GetNumCardCollected(e.characterId)) + "/" + std::to_string(price);
  // Nothing here sets this back to false, so later enables no longer hide the counter.
  showing_ = true;
  gameObject().SetActive(true);
}
