// Player contacts: the trigger handler that dispatches on the other object's
// tag (enemies, bricks, hidden bricks, skills, coins, leaves, pine cones,
// magnets, chests, deadly water, the boss arena), the direction tests bricks
// and enemies use, and the surface and water operations world objects call
// (cling walls, ice, ladders, the sea).
#include <algorithm>

#include "enemies/enemy.h"
#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "foundation/app_utils.h"
#include "foundation/tags_and_layers.h"
#include "game/game_audio.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "game/player/player_contact_targets.h"
#include "level/base_sprite.h"
#include "level/bricks/base_brick.h"
#include "level/collectibles/chest_coin.h"
#include "level/collectibles/coin.h"
#include "level/collectibles/leaf.h"
#include "level/collectibles/magnet.h"
#include "level/collectibles/pineal.h"

namespace {

/// A brick counts as hit from below during the first part of a fall (ms).
constexpr int64_t kHeadHitFallWindowMs = 100;
/// An enemy counts as stomped this soon after landing from a fall (ms).
constexpr int64_t kStompLandWindowMs = 30;
/// A chest pays this many points per coin.
constexpr int kChestScorePerCoin = 50;
/// Horizontal probe rays in water and out of it.
constexpr int kSeaHorizontalRays = 4;
constexpr int kLandHorizontalRays = 8;
/// A hero whose feet are at most this far into a platform he lands on is put on its top (units).
constexpr float kMaxPlatformSink = 0.4f;
/// In water the fall is damped to this fraction on entry.
constexpr float kSeaEntryFallDamping = 0.1f;
/// The underwater bubbles show after this long in the sea (s).
constexpr float kSwimBubbleDelay = 3;

template <class T>
T* FindTarget(const eng::GameObject& object) {
  for (const auto& b : object.behaviours())
    if (auto* t = dynamic_cast<T*>(b.get())) return t;
  return nullptr;
}

}  // namespace

bool Player::isCollisionTop(const eng::GameObject& other) const {
  if (jump.isFall && AppUtils::CurrentTimeMiliseconds() - jump.timeStartFall > kHeadHitFallWindowMs) return false;
  return other.position().y > gameObject().position().y;
}

bool Player::isCollisionBottom() const {
  return jump.isFall || AppUtils::CurrentTimeMiliseconds() - jump.lastTimeInGround < kStompLandWindowMs;
}

void Player::OnTriggerEnter(eng::Collider& other) {
  GameScene* game = session();
  if (!game) return;
  eng::GameObject& ob = other.gameObject();
  const std::string& tag = ob.tag();
  if (tag == Tag::ENEMY || tag == Tag::BOSS) {
    if (auto* enemy = ob.GetBehaviour<Enemy>()) enemy->PlayerCollision(*this);
  } else if (tag == Tag::BRICK) {
    auto* brick = ob.GetBehaviour<BaseBrick>();
    if (!brick) return;
    if (isCollisionTop(ob)) {
      if (brick->IsCollisionAblePlayer(*this)) {
        jump.isTouchJump = false;
        velocity.y = 0;
        brick->PlayerHeadCollision(*this);
      }
    } else if (gameObject().position().y > ob.position().y) {
      brick->PlayerFootCollision(*this);
    }
  } else if (tag == Tag::HIDE_BRICK) {
    auto* hint = ob.GetBehaviour<BaseSprite>();
    BaseBrick* brick = ob.parent() ? ob.parent()->GetBehaviour<BaseBrick>() : nullptr;
    if (!hint || !brick || !isCollisionTop(ob) || !hint->CollisionAblePlayer(*this)) return;
    jump.isTouchJump = false;
    velocity.y = 0;
    brick->PlayerHeadCollision(*this);
  } else if (tag == Tag::SKILL) {
    auto* skill = FindTarget<PlayerSkillTarget>(ob);
    if (skill && skill->CollectSkill()) {
      skill->SetEatable(false);
      EatSkill(skill->GetSkillType(), true, true);
      game->UpdateScoreAndAddScoreUp(skill->skillScore(), gameObject().position());
    }
  } else if (tag == Tag::COIN || tag == Tag::LEAF) {
    TryCollect(ob);
  } else if (tag == Tag::PINEAL) {
    auto* cone = ob.GetBehaviour<Pineal>();
    if (!cone || cone->isCollected) return;
    EatPineal(1);
    cone->Collect(false);
  } else if (tag == Tag::MAGNET) {
    auto* magnet = ob.GetBehaviour<Magnet>();
    if (!magnet || magnet->isCollected) return;
    EatMagnet();
    magnet->Collect();
  } else if (tag == Tag::CHEST_COIN) {
    auto* chest = ob.GetBehaviour<ChestCoin>();
    if (!chest || chest->eated) return;
    const int coins = chest->numCoin;
    PlayGameSound("COIN");
    game->UpdateCoin(coins, Constant::LogResource::ItemId::EAT_COIN_IN_GAME);
    chest->PlayerEat();
    game->CollectedCoin(coins);
    game->UpdateScore(coins * kChestScorePerCoin);
  } else if (tag == Tag::WATER) {
    game->PlayerDie(false);
  } else if (tag == Tag::VIEW_BOSS) {
    game->InViewBoss(ob.position());
    ob.SetActive(false);
  }
}

// A coin or a heart freed from a brick cannot be taken for half a second;
// one that was touched then is taken as soon as it can be, not only on the
// next touch.
void Player::OnTriggerStay(eng::Collider& other) {
  eng::GameObject& ob = other.gameObject();
  if ((ob.CompareTag(Tag::COIN) || ob.CompareTag(Tag::LEAF)) && session()) TryCollect(ob);
}

void Player::TryCollect(eng::GameObject& ob) {
  // The hero is paid only when the pickup accepts: one that cannot be taken
  // yet pays nothing now and can still be taken later.
  if (ob.CompareTag(Tag::COIN)) {
    auto* coin = ob.GetBehaviour<Coin>();
    if (!coin || !coin->CanCollect()) return;
    EatCoin(1);
    coin->Collect();
  } else {
    auto* heart = ob.GetBehaviour<Leaf>();
    if (!heart || !heart->CanCollect()) return;
    EatHeart(1);
    heart->Collect();
  }
}

void Player::OnTriggerExit(eng::Collider& other) {
  if (!session()) return;
  eng::GameObject& ob = other.gameObject();
  if (ob.tag() != Tag::BRICK) return;
  if (auto* brick = ob.GetBehaviour<BaseBrick>()) brick->PlayerOutCollision(*this);
}

void Player::ClingWall(bool cling, bool inLeft) {
  if (cling) {
    ++surroundings.numCling;
    surroundings.clingInLeft = inLeft;
  } else {
    surroundings.numCling = std::max(0, surroundings.numCling - 1);
  }
}

void Player::InLadder(bool in, eng::GameObject* ladder, bool changeParent) {
  if (surroundings.inLadder == in || !ladder) return;
  surroundings.inLadder = in;
  const eng::Vec3 s = ladder->localScale();
  if (in) {
    StopJump();
    currentScale = {currentScale.x / s.x, currentScale.y / s.y, currentScale.z / s.z};
    // A platform moves between physics steps, so one rising under a falling
    // hero may already reach past his feet: he stands on its top edge (its
    // origin), or the one-way piece would let him through.
    if (box_) {
      const float sink = ladder->position().y - box_->bounds().min.y;
      if (sink > 0 && sink < kMaxPlatformSink) gameObject().Translate({0, sink, 0});
    }
    if (changeParent) gameObject().SetParent(ladder, true);
  } else {
    currentScale = {currentScale.x * s.x, currentScale.y * s.y, currentScale.z * s.z};
    // A platform that is being torn down with the level has already let go
    // of its children: the hero goes with it rather than back to a parent
    // that is going too.
    const auto& kids = ladder->children();
    const bool stillCarried = std::find(kids.begin(), kids.end(), &gameObject()) != kids.end();
    if (changeParent && (stillCarried || gameObject().parent() != ladder)) gameObject().SetParent(parent_.get(), true);
  }
  ApplyScale();
}

void Player::PlayerInSea() {
  if (surroundings.inSea) return;
  surroundings.inSea = true;
  if (controller_) controller_->totalHorizontalRays = kSeaHorizontalRays;
  ChangeCollider();
  if (jump.isFall) velocity.y *= kSeaEntryFallDamping;
  StopRoutine(swimBubbleRoutine_);
  swimBubbleRoutine_ = StartRoutine(SwimBubbleRoutine());
}

void Player::PlayerOutSea() {
  surroundings.inSea = false;
  if (controller_) controller_->totalHorizontalRays = kLandHorizontalRays;
  ChangeCollider();
  jump.isJump = jump.isTouchJump = false;
  ShowObject(bubbleBox, false);
  StopRoutine(swimBubbleRoutine_);
}

eng::Routine Player::SwimBubbleRoutine() {
  co_await eng::WaitSeconds(kSwimBubbleDelay);
  if (surroundings.inSea) ShowObject(bubbleBox, true);
}
