// UseSkillItem: the stored-item buttons of the HUD (see the header).
#include "game/skills/use_skill_item.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "game/game_scene.h"
#include "game/session_dialogs.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "ui/widgets/base_button.h"

// Turns a tap or a key press into the use of a stored item, topping up the stock first when it is
// empty. Both inputs end in Click(), which goes on in play alone, tries the coin pack, then either
// uses the item or hands over to the small shop, whose answer comes back later through a callback.
// The stock lives in GameManager::me, so ShowNum() redraws the badges from there on enabling, on
// UPDATE_BUY and after a use.
GAME_DEFINE_BEHAVIOUR(UseSkillItem)

void UseSkillItem::DescribeFields(eng::FieldList<UseSkillItem>& f) {
  f.add("textNum", &UseSkillItem::textNum)
      .add("obNum", &UseSkillItem::obNum)
      .add("obAdd", &UseSkillItem::obAdd)
      .add("btnClick", &UseSkillItem::btnClick)
      .add("itemType", &UseSkillItem::itemType)
      .add("key", &UseSkillItem::key);
}

void UseSkillItem::DescribeHandlers(HandlerList<UseSkillItem>& h) {
  h.Event(EventConst::UPDATE_BUY, &UseSkillItem::OnUpdateBuy);
}

void UseSkillItem::OnEnable() {
  // The listener must be added once, or a tap after a re-enable would run Click() twice. Without a
  // BaseButton the flag stays false and the next enable looks again.
  if (!bound_) {
    eng::GameObject* o = btnClick ? btnClick.get() : &gameObject();
    if (auto* button = o->GetBehaviour<BaseButton>()) {
      button->AddPointerListener([this] { Click(); }, nullptr, nullptr);
      bound_ = true;
    }
  }
  ShowNum();
}

void UseSkillItem::Update() {
  if (key.empty()) return;
  // A name that is no key is a data slip: the button still takes taps.
  const std::optional<eng::Key> k = eng::KeyFromName(key);
  if (k && engine().input().Pressed(*k)) Click();
}

void UseSkillItem::OnUpdateBuy(const UpdateBuyEvent&) { ShowNum(); }

int UseSkillItem::Count() const {
  return itemType == UseSkillItemType::POWER ? GameManager::me.power : GameManager::me.bullet;
}

void UseSkillItem::ShowNum() {
  const int count = Count();
  if (textNum)
    if (auto* text = textNum->GetBehaviour<eng::UiText>()) text->text = AppUtils::FormatNumber(count);
  if (obNum) obNum->SetActive(count > 0);
  if (obAdd) obAdd->SetActive(count <= 0);
}

void UseSkillItem::Click() {
  // An item used outside play (the ready sequence, a death, the win) would
  // be spent on a hero that cannot take it.
  GameScene* game = GameManager::game;
  if (!game || game->state != GameState::PLAY) return;
  if (Count() <= 0) BuyPackWithCoins();
  // Counts again instead of reading the purchase's result: a pack just bought lets the same tap go
  // on to use an item.
  if (Count() <= 0) {
    OpenShopMini();
    return;
  }
  Use();
}

bool UseSkillItem::BuyPackWithCoins() {
  const bool power = itemType == UseSkillItemType::POWER;
  const std::shared_ptr<ProductInfo> pack = ItemCatalog::GetProduct(power ? ProductInfo::POWER : ProductInfo::BULLET);
  if (!pack) return false;
  const auto price = static_cast<int64_t>(pack->price);
  if (!GameManager::me.EnoughCoin(price)) return false;
  // The goods and the price are stored together: a pack is never paid for
  // and lost, nor had for nothing.
  GameManager::SaveTogether([&] {
    if (power) GameManager::me.BuyPower(pack->power);
    else GameManager::me.BuyBullet(pack->bullet);
    if (GameScene* game = GameManager::game) game->UpdateCoin(-price, pack->productId);
    else GameManager::me.UpdateCoin(-price, pack->productId);
  });
  return true;
}

bool UseSkillItem::Use() {
  bool usable = false;
  if (itemType == UseSkillItemType::POWER) usable = GameManager::me.UsePower();
  else usable = GameManager::game && GameManager::game->HasBullet();
  if (usable && usedAction) usedAction();
  // Runs after usedAction, so a change the action makes to the stock shows too, and also after a
  // failed try.
  ShowNum();
  return usable;
}

void UseSkillItem::OpenShopMini() {
  const ShopMiniOption option =
      itemType == UseSkillItemType::POWER ? ShopMiniOption::SHOW_POWER_ITEMS : ShopMiniOption::SHOW_BULLET_ITEMS;
  SessionDialogs* dialogs = SessionDialogs::current;
  // The shop answers later, when this button may be gone; the handle is tested before `this` is
  // touched.
  eng::ObjectHandle self(&gameObject());
  eng::GameObject* shop = dialogs ? dialogs->ShowShopMini(option, [this, self](std::optional<int>) {
    if (!self) return;
    // Use() is called directly because Click() turns away anything outside PLAY and, with nothing
    // bought, would go back to buying.
    if (Count() > 0) Use();
    ShowNum();
    if (GameManager::game) GameManager::game->ResumeGame();
  }) : nullptr;
  if (!shop) {
    AppUtils::Log("UseSkillItem: the small shop is not available");
    return;
  }
  // Pauses once the shop is known to be open, since its answer is what resumes the game.
  if (GameManager::game) GameManager::game->PauseGame();
}
