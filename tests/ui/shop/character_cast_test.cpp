// The whole cast in the shop as the studio's configuration offers it: every
// character of its catalogue has a card with its own avatar and a hero
// template to play, and a character bought and equipped there (scrolled to,
// as a player would) is the hero of the next level, in its own pictures.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/template_loader.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "level/object_pool.h"
#include "tests/ui/meta_dialogs_env.h"
#include "tests/ui/shop/studio_config.h"
#include "ui/meta_features.h"
#include "ui/shop/shop_character_item.h"

namespace {

using meta_test::MetaDialogTest;

class CharacterCastTest : public MetaDialogTest {
 protected:
  void OpenCharacterTab() {
    meta_features::OpenShop(DialogShop::CHARACTER_SELECTED);
    Seconds(0.5f);
  }
  ShopCharacterItem* Card(Constant::CharacterId id) {
    for (ShopCharacterItem* item : DialogShopView::Instance()->characterItems)
      if (item->characterInfo && item->characterInfo->characterId == id) return item;
    ADD_FAILURE() << "no card for character " << static_cast<int>(id);
    return nullptr;
  }
  /// Scrolls the character row until the card is in view, as a finger would.
  void ScrollTo(ShopCharacterItem* card) {
    eng::GameObject* row = DialogShopView::Instance()->listCharacter->parent();
    ASSERT_NE(row, nullptr);
    auto* scroll = row->GetBehaviour<eng::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    scroll->CenterOn(*card->gameObject().GetBehaviour<eng::UiRect>());
    Frames(2);
  }
  /// Level 1 until its hero stands in play.
  Player* PlayLevelOne() {
    ObjectPool::Ensure(*engine);
    GameManager::selectedMode = Constant::Mode::NORMAL;
    GameManager::selectedLevel = 1;
    engine->prefs().SetInt("show_help_game", 1);
    engine->LoadScene("Game");
    auto hero = [] { return GameManager::game ? GameManager::game->player.get() : nullptr; };
    for (int i = 0; i < 400 && !(GameManager::game && GameManager::game->state == GameState::PLAY && hero()); ++i)
      engine->Step();
    return hero();
  }
};

TEST_F(CharacterCastTest, EveryCharacterOfTheStudioCatalogueHasACardWithItsOwnAvatarAndAHeroToPlay) {
  meta_test::ApplyStudioConfig();
  ASSERT_EQ(ItemCatalog::CHARACTERS.size(), 10u);
  OpenCharacterTab();
  const auto& cards = DialogShopView::Instance()->characterItems;
  ASSERT_EQ(cards.size(), 10u) << "a character without a hero template would be left out";
  std::set<std::string> avatars, names;
  for (ShopCharacterItem* card : cards) {
    const int id = static_cast<int>(card->characterInfo->characterId);
    SCOPED_TRACE(id);
    auto* avatar = card->avatar.As<eng::UiImage>();
    ASSERT_NE(avatar, nullptr);
    avatars.insert(avatar->picture);
    names.insert(card->characterInfo->name);
    EXPECT_TRUE(engine->templates().TemplateExists(GameScene::CharacterTemplatePath(id)));
    // The two owned from the start can be equipped; every other one can be bought.
    EXPECT_EQ(card->btnCoin->activeSelf(), !GameManager::IsFree(card->characterInfo->characterId));
  }
  EXPECT_EQ(avatars.size(), 10u) << "each character looks like itself";
  EXPECT_EQ(names.size(), 10u);
}

TEST_F(CharacterCastTest, ACharacterBoughtAndEquippedInTheShopIsTheHeroOfTheNextLevel) {
  struct Case {
    Constant::CharacterId id;
    const char* artFolder;  // where its pictures live
  } cases[] = {
      {Constant::CharacterId::MONGA, "art/characters/2_monga/"},
      {Constant::CharacterId::CAPTAIN, "art/characters/5_captain/"},
      {Constant::CharacterId::JACOB, "art/characters/8_jacob/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    engine->LoadScene("Home");
    Frames(2);
    meta_test::ApplyStudioConfig();
    OpenCharacterTab();
    ShopCharacterItem* card = Card(c.id);
    ASSERT_NE(card, nullptr);
    ScrollTo(card);
    SetCoins(card->characterInfo->priceCoin);
    Click(card->btnCoin.get());
    ASSERT_TRUE(GameManager::IsFree(c.id));
    EXPECT_EQ(Stored().coin, 0);
    Click(card->btnEquip.get());
    ASSERT_EQ(GameManager::GetCharacterEquipped(), c.id);
    PressBack();
    Seconds(0.5f);

    Player* hero = PlayLevelOne();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->gameObject().name(), "Player" + std::to_string(static_cast<int>(c.id)));
    ASSERT_TRUE(hero->animSmall);
    auto* sprite = hero->animSmall->GetBehaviour<eng::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->sprite.find(c.artFolder), std::string::npos) << sprite->sprite;
  }
}

}  // namespace
