// BaseBrick: the head test, neighbour links, enemies on top, the bump, the
// shine and hidden bricks (see the header).
#include "level/bricks/base_brick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/level_enemy.h"
#include "level/level_hero.h"
#include "level/level_session.h"

// Decides which brick a head-butt counts on, and runs the bump, the shine and the reveal of a
// hidden brick. Placing a brick computes its id and looks once for touching bricks, in Start() for
// a fresh copy and in OnEnable() for one that Reset() has marked as pooled. Those links, and the
// times they were cut, feed IsCollisionAblePlayer(). Enemy contacts fill a list that MoveBrick()
// reads to pass the bump on. Update() advances the bump and the shine, and holds both while the
// session is paused.
GAME_DEFINE_BEHAVIOUR(BaseBrick)

namespace {
/// Neighbours are looked for this far around the brick's collider, units.
constexpr float kNeighbourReach = 0.1f;
/// Star ids of bricks start here, above every level's width.
constexpr int kStarIdBase = 1000;
constexpr int kBrickIdColumn = 1000;
}  // namespace

void BaseBrick::DescribeFields(eng::FieldList<BaseBrick>& f) {
  f.add("spriteRenderer", &BaseBrick::spriteRenderer)
      .add("hide", &BaseBrick::hide)
      .add("hideSprite", &BaseBrick::hideSprite)
      .add("platform", &BaseBrick::platform)
      .add("hasStar", &BaseBrick::hasStar)
      .add("starId", &BaseBrick::starId)
      .add("score", &BaseBrick::score)
      .add("brickEnemyCollider", &BaseBrick::brickEnemyCollider)
      .add("brickId", &BaseBrick::brickId)
      .add("fxLight", &BaseBrick::fxLight);
}

void BaseBrick::DescribeHandlers(HandlerList<BaseBrick>& h) {
  h.Event(EventConst::SHOW_HIDDEN_BLOCK, &BaseBrick::EventShowHiddenBlock);
}

void BaseBrick::OnCreate() {
  eng::GameObject* pic = spriteRenderer ? spriteRenderer.get() : &gameObject();
  renderer_ = pic->GetBehaviour<eng::SpriteRenderer>();
  if (fxLight) shineRenderer_ = fxLight->GetBehaviour<eng::SpriteRenderer>();
  // A template that shows the hint is a hidden brick.
  hide = hideSprite && hideSprite->activeSelf();
  dicEnemyCollision_.reserve(4);
}

void BaseBrick::Start() {
  // A fresh copy is placed after it is made: its place is known from here
  // on. A pooled brick is placed before it is activated (OnEnable).
  if (fromPool_) return;
  ComputeIds(true);
  LinkNeighbours();
}

void BaseBrick::ComputeIds(bool starFromPosition) {
  const eng::Vec3 p = gameObject().position();
  // A brick at (12.5, 3.5) gets 12 * 1000 + 3 = 12003. Two cells keep different ids as long as
  // trunc(y) stays within 0 to 999.
  brickId = static_cast<int>(std::trunc(p.x)) * kBrickIdColumn + static_cast<int>(std::trunc(p.y));
  if (starFromPosition && hasStar) starId = static_cast<int>(std::trunc(p.x)) + kStarIdBase;
}

void BaseBrick::AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const {
  if (!renderer_) return;
  std::vector<const std::string*> looks;
  SwappedLooks(looks);
  for (const std::string* look : looks)
    if (!look->empty()) out.emplace_back(renderer_, *look);
}

eng::BoxCollider* BaseBrick::GetCollider2D() {
  if (!cold2D_) cold2D_ = gameObject().GetBehaviour<eng::BoxCollider>();
  return cold2D_;
}

// The brick must already stand in its new place: the id is computed here from its position, and
// Start() skips pooled bricks. The enemy-contact child is off while the list is emptied and comes
// back on near the end, so contacts are gathered afresh.
void BaseBrick::Reset() {
  fromPool_ = true;
  eng::GameObject* zone = brickEnemyCollider.get();
  if (zone) zone->SetActive(false);
  dicEnemyCollision_.clear();
  hasStar = false;
  starId = 0;
  hasLeftBrick = hasRightBrick = false;
  rightBrick.Reset();
  leftBrick.Reset();
  downBrick.Reset();
  topBrick.Reset();
  ComputeIds(false);
  getScore = destroyed = false;
  lastTimeDestroyRightBrick = lastTimeDestroyLeftBrick = 0;
  if (platform) platform->SetActive(true);
  if (zone) zone->SetActive(true);
  moveBrick = false;
  bumpTime_ = 0;
}

void BaseBrick::OnEnable() {
  if (fromPool_) LinkNeighbours();
}

// --- the head test -------------------------------------------------------------------------

bool BaseBrick::IsCollisionAblePlayer(const LevelHero& hero) {
  // A brick with another right below it cannot be reached by a head from underneath.
  if (downBrick) return false;
  eng::BoxCollider* box = GetCollider2D();
  if (!box) return false;
  const eng::Aabb b = box->bounds();
  const eng::Aabb p = hero.ColliderBounds();
  const float cx = p.center().x;
  if (cx > b.min.x && cx < b.max.x) return true;
  const int64_t now = AppUtils::CurrentTimeMiliseconds();
  // Off-centre hit past the right edge. With the brick from x 4 to 5 and the hero from 4.8 to 5.6,
  // the centre 5.2 is outside but the hero still overlaps, so the hit counts if that side is open.
  // Open means no brick was ever linked there, or the linked one went more than 200 ms ago; a time
  // of 0 means it was never cut. The left side below mirrors this.
  if (cx > b.max.x && b.max.x > p.min.x)
    return !hasRightBrick || (lastTimeDestroyRightBrick > 0 && now - lastTimeDestroyRightBrick > kNeighbourGoneMs);
  if (cx < b.min.x && b.min.x < p.max.x)
    return !hasLeftBrick || (lastTimeDestroyLeftBrick > 0 && now - lastTimeDestroyLeftBrick > kNeighbourGoneMs);
  return false;
}

// --- neighbours -------------------------------------------------------------------------------

void BaseBrick::HasNeadbyBrick(BaseBrick& other) {
  if (&other == this) return;
  const eng::Vec3 me = gameObject().position(), them = other.gameObject().position();
  // The row is tested before the column, and a brick that is off by 0.2 or more on both axes, a
  // diagonal one, is not linked at all.
  if (std::fabs(them.y - me.y) < kSameLine) {
    if (them.x > me.x) {
      rightBrick.Reset(&other);
      hasRightBrick = true;
    } else {
      leftBrick.Reset(&other);
      hasLeftBrick = true;
    }
  } else if (std::fabs(them.x - me.x) < kSameLine) {
    (them.y < me.y ? downBrick : topBrick).Reset(&other);
  }
}

// Leaves hasRightBrick or hasLeftBrick set, so the side opens through the time noted here and not
// at once. The side is worked out from positions again: a bump lifts a brick by at most 0.15,
// under kSameLine, so a brick that goes in mid-bump is still found in its row.
void BaseBrick::DestroyNeadbyBrick(BaseBrick& other) {
  const eng::Vec3 me = gameObject().position(), them = other.gameObject().position();
  if (std::fabs(them.y - me.y) < kSameLine) {
    if (them.x > me.x) {
      rightBrick.Reset();
      lastTimeDestroyRightBrick = AppUtils::CurrentTimeMiliseconds();
    } else {
      leftBrick.Reset();
      lastTimeDestroyLeftBrick = AppUtils::CurrentTimeMiliseconds();
    }
  } else if (std::fabs(them.x - me.x) < kSameLine) {
    (them.y < me.y ? downBrick : topBrick).Reset();
  }
}

void BaseBrick::LinkNeighbours() {
  // The enemy-contact children of touching bricks overlap; neither side is a
  // physics body, so they would never meet in a trigger pair. Looking once
  // when a brick is placed links both sides, as that meeting would.
  eng::BoxCollider* box = GetCollider2D();
  if (!box) return;
  const eng::Aabb b = box->bounds();
  const eng::Vec2 reach{kNeighbourReach, kNeighbourReach};
  for (eng::Collider* c :
       engine().physics().OverlapBox(b.center(), b.size() + reach * 2, 0, eng::kAllLayers, true)) {
    eng::GameObject& o = c->gameObject();
    if (&o == &gameObject() || !o.CompareTag(Tag::BRICK)) continue;
    BaseBrick* other = o.GetBehaviour<BaseBrick>();
    if (!other || other == this || !other->isActiveAndEnabled() || other->destroyed) continue;
    // Linking both ways lets the brick placed last complete the pair, whatever the order. Meeting
    // the same pair again just writes the same links.
    HasNeadbyBrick(*other);
    other->HasNeadbyBrick(*this);
  }
}

// Changes the neighbours' links and leaves this brick's own handles as they are. Each neighbour
// starts its 200 ms wait and then takes off-centre hits on this side.
void BaseBrick::UnlinkSideNeighbours() {
  if (BaseBrick* r = rightBrick.get()) r->DestroyNeadbyBrick(*this);
  if (BaseBrick* l = leftBrick.get()) l->DestroyNeadbyBrick(*this);
}

// Also clears the downBrick of the brick above, which can then be hit from below.
void BaseBrick::UnlinkAllNeighbours() {
  for (eng::Handle<BaseBrick>* n : {&rightBrick, &leftBrick, &topBrick, &downBrick})
    if (BaseBrick* b = n->get()) b->DestroyNeadbyBrick(*this);
}

// --- enemies on top -------------------------------------------------------------------------------

void BaseBrick::EnemyEnter(eng::GameObject& enemy) {
  // The LevelEnemy may sit on a parent of the object that made contact; the list is keyed by that
  // object, since EnemyExit() is given the same one.
  auto* e = enemy.GetBehaviourInParent<LevelEnemy>();
  if (!e) return;
  for (const EnemyOnTop& k : dicEnemyCollision_)
    if (k.object.get() == &enemy) return;
  dicEnemyCollision_.push_back({eng::ObjectHandle(&enemy), e});
}

void BaseBrick::EnemyExit(eng::GameObject& enemy) {
  // Entries whose object has died are swept out here too, as no exit need come for them.
  std::erase_if(dicEnemyCollision_, [&](const EnemyOnTop& k) { return !k.object || k.object.get() == &enemy; });
}

void BaseBrick::CheckCollisionEnemy() {
  // A copy: an enemy that dies leaves the set from inside the call.
  const std::vector<EnemyOnTop> onTop = dicEnemyCollision_;
  // Each handle is checked just before its call, because the bump given to one enemy may have
  // destroyed another later in the copy.
  for (const EnemyOnTop& k : onTop)
    if (eng::GameObject* o = k.object.get(); o && !o->destroyPending()) k.enemy->CollisionBrick(*this);
}

// --- the bump and the shine --------------------------------------------------------------------------

bool BaseBrick::SessionPaused() { return LevelSession::current && LevelSession::current->Paused(); }

void BaseBrick::MoveBrick() {
  SoundManager::PlaySound(ESound::PLAYER_HIT_BLOCK_BOUND);
  // A second hit during a bump must not get past here: bumpRest_ would be taken from the raised
  // position and the brick would settle too high.
  if (moveBrick) return;
  moveBrick = true;
  bumpRest_ = gameObject().localPosition();
  bumpTime_ = 0;
  CheckCollisionEnemy();
}

void BaseBrick::StepBump(float dt) {
  bumpTime_ += dt;
  if (bumpTime_ >= 2 * kBumpHalfTime) {
    // Ends on the stored rest position itself, so repeated bumps leave no rounding drift.
    gameObject().SetLocalPosition(bumpRest_);
    moveBrick = false;
    return;
  }
  // Up with a quick start, down as it came: a knock rather than a slide.
  const float t = bumpTime_ < kBumpHalfTime ? bumpTime_ / kBumpHalfTime : 2 - bumpTime_ / kBumpHalfTime;
  // At 0.05 s t is 0.5 and the rise 0.15 * 0.75 = 0.1125; at 0.1 s it peaks at 0.15, and at 0.15 s
  // it is back to 0.1125.
  const float rise = kBumpHeight * (1 - (1 - t) * (1 - t));
  gameObject().SetLocalPosition({bumpRest_.x, bumpRest_.y + rise, bumpRest_.z});
}

void BaseBrick::StartShine() {
  shining_ = shineRenderer_ != nullptr;
  // Each column shines a little after the one to its left: a row glints in a wave.
  shineClock_ = std::fmod(gameObject().position().x * 0.25f, kShinePeriod);
  if (shineRenderer_) shineRenderer_->color.a = 0;
  if (fxLight) fxLight->SetActive(true);
}

void BaseBrick::StopShine() {
  shining_ = false;
  if (fxLight) fxLight->SetActive(false);
}

void BaseBrick::StepShine(float dt) {
  shineClock_ += dt;
  // Subtracting the period keeps the part of the frame that ran over, so bricks stay in step with
  // each other.
  if (shineClock_ >= kShinePeriod) shineClock_ -= kShinePeriod;
  const bool seen = renderer_ && renderer_->enabled();
  // Negative for the first 3.4 s of the period, which stay dark. At 3.7 s the phase is 0.3, half
  // of the shine, and the sine gives full alpha.
  const float phase = shineClock_ - (kShinePeriod - kShineTime);
  shineRenderer_->color.a = seen && phase > 0 ? std::sin(std::numbers::pi_v<float> * phase / kShineTime) : 0.f;
}

void BaseBrick::Update() {
  if (!moveBrick && !shining_) return;
  // Neither clock moves during a pause, so a bump caught halfway goes on from the same height.
  if (SessionPaused()) return;
  const float dt = engine().clock().deltaTime();
  if (moveBrick) StepBump(dt);
  if (shining_) StepShine(dt);
}

// --- hidden bricks ------------------------------------------------------------------------------------------

void BaseBrick::HandlerShowHidden() {
  hide = false;
  if (renderer_) renderer_->SetEnabled(true);
  if (platform) platform->SetActive(true);
  if (hideSprite) hideSprite->SetActive(false);
}

void BaseBrick::EventShowHiddenBlock(const ShowHiddenBlockEvent&) {
  LevelSession* game = LevelSession::current;
  // A broken brick must drop the event, or the reveal would bring back its picture and solid part.
  if (!game || !game->LevelRunning() || !gameObject().activeInHierarchy() || destroyed) return;
  HaveEventHandlerShowHindenBlock();
}
