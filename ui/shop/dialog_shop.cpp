// The full shop: lists built from the catalogues, tabs, counts and close.
#include "ui/shop/dialog_shop.h"

#include "content/remote_app_config.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/ui/ui_image.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/shop/shop_character_item.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_rows.h"

// Shows the full shop and keeps its counts up to date. On each opening, Prepare writes the counts,
// rebuilds the skill and character rows from the catalogues, and selects the tab named in the
// request; Init may then ask for an interstitial. Tab clicks only switch pictures and panels, so
// the rows stay as built. The coin and purchase events refresh the counts from GameManager::me,
// and the close buttons and the Back key share one way out that reports ACTION_CLOSE.
GAME_DEFINE_BEHAVIOUR(DialogShopView)

namespace {

// The character's game template is there: in the "player" bundle or built in.
bool CharacterPlayable(eng::Engine& engine, Constant::CharacterId id) {
  // The id's number is the end of the template name: id 3 looks for "Prefabs/Player/Player3".
  return engine.templates().TemplateExists("Prefabs/Player/Player" + std::to_string(static_cast<int>(id)));
}

}  // namespace

// --- request ------------------------------------------------------------------------

std::shared_ptr<DialogShop> DialogShop::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogShop>();
  request->callbackAction = std::move(callback);
  return request;
}

void DialogShop::ShowDialog() { DialogShopView::Instance()->ShowDialog(Shared<DialogShop>()); }

// --- view ---------------------------------------------------------------------------

void DialogShopView::DescribeFields(eng::FieldList<DialogShopView>& f) {
  DescribeDialogFields(f);
  f.add("btnClose", &DialogShopView::btnClose)
      .add("btnBgClose", &DialogShopView::btnBgClose)
      .add("btnTabSkill", &DialogShopView::btnTabSkill)
      .add("btnTabCharacter", &DialogShopView::btnTabCharacter)
      .add("btnTabBullet", &DialogShopView::btnTabBullet)
      .add("viewSkill", &DialogShopView::viewSkill)
      .add("viewCharacter", &DialogShopView::viewCharacter)
      .add("viewBullet", &DialogShopView::viewBullet)
      .add("listSkill", &DialogShopView::listSkill)
      .add("listCharacter", &DialogShopView::listCharacter)
      .add("listBullet", &DialogShopView::listBullet)
      .add("textCoin", &DialogShopView::textCoin)
      .add("textPower", &DialogShopView::textPower)
      .add("textBullet", &DialogShopView::textBullet)
      .add("textShowHiddenBlock", &DialogShopView::textShowHiddenBlock)
      .add("textHeart", &DialogShopView::textHeart)
      .add("textLeaf", &DialogShopView::textLeaf)
      .add("spriteButtons", &DialogShopView::spriteButtons)
      .add("itemWidth", &DialogShopView::itemWidth)
      .add("itemGap", &DialogShopView::itemGap);
}

void DialogShopView::DescribeHandlers(HandlerList<DialogShopView>& h) {
  h.Event(EventConst::UPDATE_COIN, &DialogShopView::OnUpdateCoin).Event(EventConst::UPDATE_BUY, &DialogShopView::OnUpdateBuy);
}

void DialogShopView::OnViewCreate() {
  WireClick(btnClose, [this] { OnCloseClick(); });
  WireClick(btnBgClose, [this] { OnCloseClick(); });
  // The click is logged here and not in SelectTab, because Prepare also calls SelectTab and that
  // is no click.
  WireClick(btnTabSkill, [this] {
    DialogServices::ServerLog().LogClick(kViewName, "ButtonTabSkill");
    SelectTab(DialogShop::SKILL_SELECTED);
  });
  WireClick(btnTabCharacter, [this] {
    DialogServices::ServerLog().LogClick(kViewName, "ButtonTabCharacter");
    SelectTab(DialogShop::CHARACTER_SELECTED);
  });
  WireClick(btnTabBullet, [this] {
    DialogServices::ServerLog().LogClick(kViewName, "ButtonTabBullet");
    SelectTab(DialogShop::BULLET_SELECTED);
  });
}

void DialogShopView::Prepare() {
  ShowCounts();
  RebuildLists();
  DialogServices::Analytics().LogEvent("CLICK_SHOP");
  // The tab is read from the request here, so SetViewSelected has to come before Show.
  SelectTab(data->viewSelected);
  DialogServices::Ads().HideBanner();
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogShopView::Init() {
  // Reaching the limit is enough: with a limit of 50, a total of 49 stars asks for no advert and
  // 50 does.
  if (GameManager::GetAllTotalStar() >= RemoteAppConfig::CONFIG.numStarToShowInterMore)
    DialogServices::Ads().ShowInterstitial("Inter_DialogShop_Cheat");
}

// Starts from empty rows each time, so opening the shop again does not add the items twice. The
// bullet row is cleared but gets no items.
void DialogShopView::RebuildLists() {
  shop_rows::ClearChildren(listSkill.get());
  shop_rows::ClearChildren(listCharacter.get());
  shop_rows::ClearChildren(listBullet.get());
  // These vectors hold raw pointers to the items of the rows just cleared, so the old entries must
  // go before FillRow adds new ones.
  productItems.clear();
  characterItems.clear();
  shop_rows::FillRow(
      listSkill.get(), ItemCatalog::PRODUCTS, [](const ProductInfo& product) { return product.enable; }, kViewName,
      itemWidth, itemGap, productItems);
  shop_rows::FillRow(
      listCharacter.get(), ItemCatalog::CHARACTERS,
      [this](const CharacterInfo& character) {
        // An enabled character is still left out when its template cannot be found, so the shop
        // does not offer one that the game could not build.
        return character.enable && CharacterPlayable(engine(), character.characterId);
      },
      kViewName, itemWidth, itemGap, characterItems);
}

void DialogShopView::SelectTab(DialogShop::ViewSelected view) {
  auto tab = [this](const WidgetRef& button, bool chosen) {
    const size_t index = chosen ? 0 : 1;
    // A button without an image, or a view with too few pictures, simply keeps the look it has.
    if (auto* image = button.As<eng::UiImage>(); image && index < spriteButtons.size())
      image->picture = spriteButtons[index];
  };
  tab(btnTabSkill, view == DialogShop::SKILL_SELECTED);
  tab(btnTabCharacter, view == DialogShop::CHARACTER_SELECTED);
  tab(btnTabBullet, view == DialogShop::BULLET_SELECTED);
  // The three tests compare against the same value, so at most one panel is visible.
  viewSkill.SetActive(view == DialogShop::SKILL_SELECTED);
  viewCharacter.SetActive(view == DialogShop::CHARACTER_SELECTED);
  viewBullet.SetActive(view == DialogShop::BULLET_SELECTED);
}

void DialogShopView::ShowCounts() {
  const User& me = GameManager::me;
  shop_rows::ShowCount(textCoin, me.coin);
  shop_rows::ShowCount(textPower, me.power);
  shop_rows::ShowCount(textBullet, me.bullet);
  shop_rows::ShowCount(textShowHiddenBlock, me.showHiddenBlock);
  shop_rows::ShowCount(textHeart, me.heart);
  shop_rows::ShowCount(textLeaf, me.leaf);
}

void DialogShopView::OnCloseClick() {
  // The close button, the background and the Back key all lead here; a second press while the view
  // is closing is dropped, so the request is not reported twice.
  if (!data || closing) return;
  Toast::Close();
  // The local pointer keeps the request alive while its callback runs, whatever that does to data.
  std::shared_ptr<DialogShop> request = data;
  request->Report(DialogShop::ACTION_CLOSE);
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClose");
  Close();
}

// The event's own contents are not used: the counts come from GameManager::me, which has to be
// updated before the event is sent.
void DialogShopView::OnUpdateCoin(const UpdateCoinEvent&) { ShowCounts(); }
void DialogShopView::OnUpdateBuy(const UpdateBuyEvent&) { ShowCounts(); }
