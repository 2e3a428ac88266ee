// The home scene's character follows the shop opened over it: a character
// equipped there stands on the grass at once, behind the still open shop.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "scenes/home/home_scene.h"
#include "tests/ui/meta_dialogs_env.h"
#include "tests/ui/shop/studio_config.h"
#include "ui/meta_features.h"
#include "ui/shop/shop_character_item.h"

namespace {

class HomeEquippedCharacterTest : public meta_test::MetaDialogTest {
 protected:
  /// The name of the character standing on the home scene ("" when none).
  static std::string Shown() {
    const eng::GameObject* parent = GameManager::home ? GameManager::home->playerParent.get() : nullptr;
    return parent && !parent->children().empty() ? parent->children().back()->name() : std::string();
  }
};

TEST_F(HomeEquippedCharacterTest, ACharacterEquippedInTheShopStandsOnTheHomeSceneAtOnce) {
  engine->LoadScene("Home");
  Frames(5);
  ASSERT_NE(GameManager::home, nullptr);
  meta_test::ApplyStudioConfig();
  EXPECT_EQ(Shown(), "Player0");
  meta_features::OpenShop(DialogShop::CHARACTER_SELECTED);
  Seconds(0.5f);
  ShopCharacterItem* bagio = nullptr;  // owned from the start, the last card
  for (ShopCharacterItem* card : DialogShopView::Instance()->characterItems)
    if (card->characterInfo->characterId == Constant::CharacterId::BAGIO) bagio = card;
  ASSERT_NE(bagio, nullptr);
  DialogShopView::Instance()->listCharacter->parent()->GetBehaviour<eng::ScrollView>()->CenterOn(
      *bagio->gameObject().GetBehaviour<eng::UiRect>());
  Frames(2);
  Click(bagio->btnEquip.get());
  Frames(2);
  EXPECT_EQ(Shown(), "Player9") << "behind the shop, before it closes";
  EXPECT_EQ(GameManager::home->playerParent->children().size(), 1u);
}

}  // namespace
