// Looting a shipped level the way a player does: the hero runs through coins,
// head-butts coin blocks and breakable bricks from below, small and big, and
// collects a level star freed from a brick. What is checked is what a player
// sees: the HUD counters, the brick's look and place, the debris, the star,
// and the counts the report and the profile keep.
#include "tests/game/game_session_env.h"

#include <cmath>
#include <limits>

#include "engine/render/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_text.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "level/base_sprite.h"
#include "level/bricks/brick_break.h"
#include "level/bricks/brick_coin.h"
#include "level/bricks/break_path.h"
#include "level/collectibles/star.h"
#include "level/object_pool.h"
#include "level/skill_type.h"

namespace game_test {
namespace {

// Level 3's first bricks: a lone coin block at column 12, then a row at
// row 7 (break, coin, break, heart, break) from column 17, four units over
// the ground.
constexpr float kLoneCoinBlockX = 12.5f;
constexpr float kRowBreakX = 17.5f;
constexpr float kRowY = 0.5f;

class LootOnLevelThree : public GameSessionTest {
 protected:
  void SetUp() override {
    GameSessionTest::SetUp();
    ObjectPool::Ensure(*engine);
    game->levelSource = nullptr;  // the shipped level
    GameManager::selectedLevel = 3;
    PlayUntilReady();
    // The level's first turtle walks toward the start and would meet the hero
    // under the bricks: these tests are about the loot alone.
    for (eng::GameObject* o : engine->activeScene().FindAllWithTag("Enemy")) engine->activeScene().Destroy(o);
    Frame();
  }

  std::string HudText(const char* path) const {
    eng::GameObject* o = engine->activeScene().Find("Hud/" + std::string(path));
    return o ? o->GetBehaviour<eng::UiText>()->text : "<none>";
  }

  /// The active brick whose centre is at (x, y), or null.
  /// Bricks of the level and of the pools (which live across scenes).
  std::vector<eng::GameObject*> Bricks() const {
    std::vector<eng::GameObject*> all = engine->activeScene().FindAllWithTag("Brick");
    for (eng::GameObject* o : engine->persistentScene().FindAllWithTag("Brick")) all.push_back(o);
    return all;
  }
  template <class Kind>
  Kind* BrickAt(float x, float y) const {
    for (eng::GameObject* o : Bricks()) {
      const eng::Vec3 p = o->position();
      if (o->activeInHierarchy() && std::fabs(p.x - x) < 0.2f && std::fabs(p.y - y) < 0.2f)
        if (auto* b = o->GetBehaviour<Kind>()) return b;
    }
    return nullptr;
  }

  /// The hero comes up under the brick at (x, brickY) at the top of a jump
  /// (his head a little under it, still rising), meets it and falls back to
  /// the ground. Returns the highest the brick was seen meanwhile.
  float HeadButt(float x, float brickY = kRowY) {
    const eng::Aabb body = player()->ColliderBounds();
    const float feetToPivot = pos().y - body.min.y, height = body.max.y - body.min.y;
    player()->gameObject().SetPosition({x, brickY - 0.5f - 0.15f - height + feetToPivot, 0});
    player()->velocity = {0, 6, 0};
    eng::GameObject* brick = nullptr;
    for (eng::GameObject* o : Bricks())
      if (std::fabs(o->position().x - x) < 0.2f && std::fabs(o->position().y - brickY) < 0.2f) brick = o;
    float highest = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 180; ++i) {
      if (brick && brick->activeInHierarchy()) highest = std::max(highest, brick->position().y);
      if (i > 10 && player()->isGrounded()) break;
      Frame();
    }
    Frames(15);  // the bump settles
    return highest;
  }

  /// Hides a placed block the way a hand-made hidden block is: no picture,
  /// not solid, only its hint child ("HideBrick") there to be found.
  void HideBehindHint(BaseBrick& block) {
    eng::GameObject* hint = engine->persistentScene().CreateObject("Hint", &block.gameObject());
    hint->SetTag("HideBrick");
    hint->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    hint->AddBehaviour<BaseSprite>();
    block.hideSprite.target.Reset(hint);
    block.hide = true;
    block.gameObject().GetBehaviour<eng::SpriteRenderer>()->SetEnabled(false);
    block.platform->SetActive(false);
  }
  static bool Shown(BaseBrick& block) {
    return !block.hide && block.gameObject().GetBehaviour<eng::SpriteRenderer>()->enabled() &&
           block.platform->activeSelf() && !block.hideSprite->activeSelf();
  }

  int ActiveDebris() const {
    int n = 0;
    for (eng::Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
      scene->ForEach([&](eng::GameObject& o) {
        if (o.activeInHierarchy() && o.GetBehaviour<BreakPath>()) ++n;
      });
    return n;
  }
};

TEST_F(LootOnLevelThree, RunningThroughCoinsRingsThemUpInTheHudProfileAndCounters) {
  const int64_t walletBefore = GameManager::me.coin;
  for (int i = 0; i < 240 && pos().x < 15; ++i) Frame({eng::Key::Right});
  ASSERT_GT(pos().x, 15) << "walked past the three coins at columns 12 to 14";
  EXPECT_EQ(game->numCollectedCoin, 3);
  EXPECT_EQ(GameManager::me.coin, walletBefore + 3) << "coins go into the profile at once";
  EXPECT_EQ(HudText("ViewCoin/Text"), AppUtils::FormatNumber(walletBefore + 3));
  EXPECT_EQ(game->score, 3 * 50);
  // A taken coin plays its burst, then leaves; it never counts again.
  Frames(150, {eng::Key::Left});
  EXPECT_EQ(game->numCollectedCoin, 3);
}

TEST_F(LootOnLevelThree, ACoinBlockGivesItsCoinOnceThenShowsItIsSpent) {
  BrickCoin* block = BrickAt<BrickCoin>(kLoneCoinBlockX, kRowY);
  ASSERT_NE(block, nullptr);
  // The hero lands where a coin lies on the ground: it is put away, so that
  // only the block's coin counts.
  for (eng::GameObject* coin : engine->persistentScene().FindAllWithTag("Coin"))
    if (std::fabs(coin->position().x - kLoneCoinBlockX) < 0.2f) coin->SetActive(false);
  const int64_t walletBefore = GameManager::me.coin;
  const float top = HeadButt(kLoneCoinBlockX);
  EXPECT_GT(top, kRowY + 0.1f) << "the block bumps";
  EXPECT_NEAR(block->gameObject().position().y, kRowY, 1e-4f) << "and comes back to its place";
  EXPECT_EQ(block->remainCoin, 0);
  EXPECT_EQ(GameManager::me.coin, walletBefore + 1);
  EXPECT_EQ(game->numCollectedCoin, 1);
  EXPECT_EQ(HudText("ViewCoin/Text"), AppUtils::FormatNumber(walletBefore + 1));
  EXPECT_EQ(game->score, block->score);
  EXPECT_EQ(block->gameObject().GetBehaviour<eng::SpriteRenderer>()->sprite, block->disableSprites[0]);

  HeadButt(kLoneCoinBlockX);
  EXPECT_EQ(GameManager::me.coin, walletBefore + 1) << "a spent block gives nothing";
  EXPECT_EQ(game->score, block->score);
}

TEST_F(LootOnLevelThree, AHiddenBlockAppearsWhenTheHeadFindsItOrTheRevealItemIsUsed) {
  BrickCoin* byHead = BrickAt<BrickCoin>(kLoneCoinBlockX, kRowY);
  BrickBreak* byItem = BrickAt<BrickBreak>(kRowBreakX, kRowY);
  ASSERT_TRUE(byHead && byItem);
  HideBehindHint(*byHead);
  HideBehindHint(*byItem);
  const int64_t walletBefore = GameManager::me.coin;
  HeadButt(kLoneCoinBlockX);
  EXPECT_TRUE(Shown(*byHead)) << "the head found it";
  EXPECT_EQ(byHead->remainCoin, 0) << "and it gave its coin";
  EXPECT_GT(GameManager::me.coin, walletBefore);
  EXPECT_FALSE(Shown(*byItem));

  EventManager::PushEvent(ShowHiddenBlockEvent());
  Frame();
  EXPECT_TRUE(Shown(*byItem)) << "the reveal item shows every hidden block";
}

TEST_F(LootOnLevelThree, ASmallHeroBumpsABrickAndABigHeroBreaksItIntoPieces) {
  BrickBreak* brick = BrickAt<BrickBreak>(kRowBreakX, kRowY);
  ASSERT_NE(brick, nullptr);
  EXPECT_GT(HeadButt(kRowBreakX), kRowY + 0.1f);
  EXPECT_FALSE(brick->destroyed) << "a small hero only bumps it";
  EXPECT_NEAR(brick->gameObject().position().y, kRowY, 1e-4f);
  EXPECT_EQ(game->numBreakedBrick, 0);
  EXPECT_EQ(ActiveDebris(), 0);

  player()->EatSkill(SkillType::BIG, false, false);
  ASSERT_TRUE(player()->IsBig());
  HeadButt(kRowBreakX);
  EXPECT_TRUE(brick->destroyed) << "a big hero breaks it";
  EXPECT_EQ(BrickAt<BrickBreak>(kRowBreakX, kRowY), nullptr) << "gone from its place";
  const int pieces = ActiveDebris();  // counted at once: they fly 5 s
  EXPECT_GE(pieces, 3);
  EXPECT_LE(pieces, 5);
  EXPECT_EQ(game->numBreakedBrick, 1);
  EXPECT_EQ(game->score, brick->score);
  // Its neighbour, a coin block, takes off-centre hits on that side again.
  BrickCoin* right = BrickAt<BrickCoin>(kRowBreakX + 1, kRowY);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->leftBrick.get(), nullptr);
  Frames(6 * 60);
  EXPECT_EQ(ActiveDebris(), 0) << "the pieces fade and go back to their pool";
}

TEST_F(LootOnLevelThree, AStarInABrickHopsOutWhenItBreaksAndCountsOnce) {
  BrickBreak* brick = BrickAt<BrickBreak>(kRowBreakX, kRowY);
  ASSERT_NE(brick, nullptr);
  constexpr int kId = 17000;
  brick->hasStar = true;  // as a star marker over the brick gives it
  brick->starId = kId;
  player()->EatSkill(SkillType::BIG, false, false);
  HeadButt(kRowBreakX);
  ASSERT_TRUE(brick->destroyed);
  Star* star = nullptr;
  for (eng::GameObject* o : engine->activeScene().FindAllWithTag("Star"))
    if (auto* s = o->GetBehaviour<Star>(); s && s->id == kId) star = s;
  ASSERT_NE(star, nullptr) << "the star hops out";
  EXPECT_FALSE(star->isFree);
  // It lands beside the hero, who walks into it.
  for (int i = 0; i < 240 && !game->IsCollectedStar(kId); ++i) {
    const float dx = star->gameObject().position().x - pos().x;
    if (std::fabs(dx) < 0.2f) Frame();
    else Frame({dx > 0 ? eng::Key::Right : eng::Key::Left});
  }
  ASSERT_TRUE(game->IsCollectedStar(kId));
  EXPECT_EQ(game->CalcNumStar(), 1);
  // The same star freed again (a replayed brick, a revive) never comes back.
  game->AddStar(kId, pos());
  EXPECT_EQ(game->CollectedStar(kId), false);
  EXPECT_EQ(game->CalcNumStar(), 1);
}

}  // namespace
}  // namespace game_test
