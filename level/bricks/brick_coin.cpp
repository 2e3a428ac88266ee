// BrickCoin (see the header).
#include "level/bricks/brick_coin.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"
#include "level/collectibles/coin_up.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "level/object_pool.h"

GAME_DEFINE_BEHAVIOUR(BrickCoin)

namespace {
/// The coin that jumps out is drawn a little smaller than a placed one.
constexpr float kCoinUpScale = 0.9f;
/// A freed star appears one unit over the block.
constexpr float kStarOverBlock = 1;
}  // namespace

void BrickCoin::DescribeFields(eng::FieldList<BrickCoin>& f) {
  f.add("numCoin", &BrickCoin::numCoin)
      .add("normalSprites", &BrickCoin::normalSprites)
      .add("disableSprites", &BrickCoin::disableSprites)
      .add("remainCoin", &BrickCoin::remainCoin);
}

void BrickCoin::OnCreate() {
  BaseBrick::OnCreate();
  remainCoin = numCoin;
  if (renderer()) restOrder_ = renderer()->sortingOrder;
}

void BrickCoin::OnEnable() {
  BaseBrick::OnEnable();
  HandlerShowHidden();
  if (remainCoin > 0) StartShine();
}

void BrickCoin::Reset() {
  BaseBrick::Reset();
  remainCoin = numCoin;
  if (renderer() && !normalSprites.empty()) {
    renderer()->sprite = normalSprites[0];
    renderer()->color.a = 1;
  }
  if (fadeLeft_ > 0 && renderer()) renderer()->sortingOrder = restOrder_;
  fadeLeft_ = 0;
}

void BrickCoin::ShowSpent() {
  if (renderer() && !disableSprites.empty()) renderer()->sprite = disableSprites[0];
  StopShine();
}

void BrickCoin::HandlerPlayerHeadCollision(LevelHero& hero) {
  LevelSession* game = LevelSession::current;
  if (remainCoin <= 0) {
    ShowSpent();
    return;
  }
  const eng::Vec3 at = gameObject().position();
  if (hasStar && !(game && game->IsCollectedStar(starId))) {
    hasStar = false;
    remainCoin = 0;
    ShowSpent();
    if (game) game->AddStar(starId, {at.x, at.y + kStarOverBlock, at.z});
    return;
  }
  --remainCoin;
  MoveBrick();
  if (eng::SpriteRenderer* pic = renderer()) {
    if (fadeLeft_ <= 0) restOrder_ = pic->sortingOrder;
    pic->sortingOrder = kHitOrder;
    pic->color.a = 1;
    fadeLeft_ = kFadeSeconds;
  }
  if (ObjectPool* pools = ObjectPool::INSTANCE.get())
    if (CoinUp* up = pools->GetCoinUp(at)) {
      up->gameObject().SetLocalScale({kCoinUpScale, kCoinUpScale, 1});
      up->FlyUp();
    }
  // The hero's EatCoin puts the coin in the wallet and in the attempt's
  // count; counting it here as well would count every block coin twice.
  hero.EatCoin(1);
  if (remainCoin == 0) {
    ShowSpent();
    UnlinkSideNeighbours();
  }
  if (game) game->UpdateScoreAndAddScoreUp(score, at);
}

void BrickCoin::Update() {
  BaseBrick::Update();
  if (fadeLeft_ <= 0) return;
  fadeLeft_ -= engine().clock().deltaTime();
  if (fadeLeft_ <= 0 && renderer()) renderer()->sortingOrder = restOrder_;
}
