// BrickBreak: bumps, breaks, the debris, what a broken brick frees, and the
// self-breaking variant (see the header).
#include "level/bricks/brick_break.h"

#include <cmath>

#include "audio/e_sound.h"
#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/bricks/break_path.h"
#include "level/collectibles/coin.h"
#include "level/collectibles/leaf.h"
#include "level/level.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "level/object_pool.h"
#include "level/pooling_manager.h"
#include "progress/game_manager.h"

// Turns hits and footsteps on the brick into bumps, debris, freed items and points. A big hero's
// head hit and a bullet both run CheckShowItem, then DestroyBrick, then GiveScoreOnce; the
// crumbling routine ends in the same three calls but scores before it destroys. The destroyed and
// getScore flags keep a second hit from breaking or paying twice. Pooled bricks are used again, so
// Reset must put back whatever a life in play changes: the held counts, the crumbling stage and
// the picture.
GAME_DEFINE_BEHAVIOUR(BrickBreak)

namespace {
/// What flies out of a broken brick is drawn a little smaller than a placed one.
constexpr float kFreedScale = 0.9f;
/// Crumbs of a self-breaking brick fall from this far under its centre, units.
constexpr float kCrumbDrop = 0.6f;
}  // namespace

void BrickBreak::DescribeFields(eng::FieldList<BrickBreak>& f) {
  f.add("numCoin", &BrickBreak::numCoin)
      .add("numHeart", &BrickBreak::numHeart)
      .add("autoBreak", &BrickBreak::autoBreak)
      .add("frameBreaks", &BrickBreak::frameBreaks)
      .add("normalSprites", &BrickBreak::normalSprites)
      .add("indexAutoBreak", &BrickBreak::indexAutoBreak)
      .add("autoBreaking", &BrickBreak::autoBreaking);
}

// Keeps the counts as they stand at creation, because freeing a star zeroes both. Reset copies
// them back for the brick's next use.
void BrickBreak::OnCreate() {
  BaseBrick::OnCreate();
  templateNumCoin_ = numCoin;
  templateNumHeart_ = numHeart;
}

void BrickBreak::Start() {
  BaseBrick::Start();
  // Pooled bricks stop here, so the heart check and the look below apply to bricks that are not
  // from the pool.
  if (fromPool_) return;
  // A heart is given once per level: on later plays its brick holds a coin.
  if (numHeart > 0 && GameManager::IsEatHeart(GameManager::selectedMode, GameManager::selectedLevel, brickId)) {
    numCoin = 1;
    numHeart = 0;
  }
  ShowWorldLook();
}

void BrickBreak::OnEnable() {
  BaseBrick::OnEnable();
  HandlerShowHidden();
}

// Entry 0 is the normal look and entry 1 the dark one. With a single entry in a dark world, 1 < 1
// fails and the picture stays as it is.
void BrickBreak::ShowWorldLook() {
  const size_t look = Level::CurrentWorldIsDark() ? 1 : 0;
  if (renderer() && look < normalSprites.size()) renderer()->sprite = normalSprites[look];
}

void BrickBreak::Reset() {
  BaseBrick::Reset();
  // What it holds is the template's again (a freed star took the coin with it).
  numCoin = templateNumCoin_;
  numHeart = templateNumHeart_;
  // The stage outlives the hero stepping off, so it has to be cleared here or a reused brick would
  // start half crumbled.
  indexAutoBreak = 0;
  autoBreaking = false;
  ShowWorldLook();
}

// The flag is set even when there is no session, so the points are then lost rather than paid
// later.
void BrickBreak::GiveScoreOnce() {
  if (getScore) return;
  getScore = true;
  if (LevelSession* game = LevelSession::current) {
    game->UpdateScore(score);
    game->BreakOneBrick();
  }
}

void BrickBreak::HandlerPlayerHeadCollision(LevelHero& hero) {
  if (destroyed) return;
  if (!hero.IsBig()) {
    MoveBrick();
    return;
  }
  // Enemies and the held item are dealt with while the brick is still in place; DestroyBrick
  // unlinks it and gives it away.
  CheckCollisionEnemy();
  CheckShowItem();
  DestroyBrick(false);
  GiveScoreOnce();
}

void BrickBreak::HitByBullet() {
  if (destroyed) return;
  CheckShowItem();
  DestroyBrick(false);
  GiveScoreOnce();
}

// Frees at most one thing and reads the brick's position for it, so it has to run before
// DestroyBrick. The counts are not used up one by one: a brick with numCoin 3 still frees a single
// coin.
void BrickBreak::CheckShowItem() {
  const eng::Vec3 at = gameObject().position();
  if (hasStar) {
    hasStar = false;
    // The star replaces the other contents, so a later call finds nothing more to free.
    numCoin = numHeart = 0;
    if (LevelSession::current) LevelSession::current->AddStar(starId, at);
    return;
  }
  if (numCoin > 0) {
    ObjectPool* pools = ObjectPool::INSTANCE.get();
    if (Coin* coin = pools ? pools->GetCoin(at) : nullptr) {
      coin->gameObject().SetLocalScale({kFreedScale, kFreedScale, 1});
      coin->hasGravity = true;
      coin->collectAble = false;
      coin->FlyUp();
    }
    // Returns even when no coin could be had from the pool, so a brick with both counts set never
    // frees its heart.
    return;
  }
  if (numHeart > 0) {
    PoolingManager* manager = PoolingManager::current.get();
    eng::GameObject* o = manager ? manager->GetHeart() : nullptr;
    Leaf* heart = o ? o->GetBehaviour<Leaf>() : nullptr;
    if (heart) {
      o->SetPosition(at);
      o->SetLocalScale({kFreedScale, kFreedScale, 1});
      heart->hasGravity = true;
      heart->collectAble = false;
      heart->FlyUp();
    }
    // Recorded when the heart is freed, not when it is picked up. Start looks up the same mode,
    // level and brickId to swap the heart for a coin.
    GameManager::EatHeart(GameManager::selectedMode, GameManager::selectedLevel, brickId);
  }
}

void BrickBreak::DestroyBrick(bool allBreakPathFall) {
  if (destroyed) return;
  // Set before anything else happens, so a call arriving during the break returns at once.
  destroyed = true;
  SoundManager::PlaySound(ESound::BRICK_BREAK);
  ObjectPool* pools = ObjectPool::INSTANCE.get();
  const eng::Vec3 at = gameObject().position();
  // Throws one piece from the brick's centre at a random angle. When the pieces only fall, vy
  // becomes 0 but vx stays, so piece(3, 12) leaves with 3 and 0 and still drifts sideways. Without
  // a pool the brick breaks with no debris.
  auto piece = [&](float vx, float vy) {
    BreakPath* p = pools ? pools->GetBreakPath(at) : nullptr;
    if (!p) return;
    p->gameObject().SetLocalScale({1, 1, 1});
    p->gameObject().SetLocalRotation(static_cast<float>(AppUtils::RandomInt(0, 360)));
    p->RunBreak(vx, allBreakPathFall ? 0.f : vy);
  };
  auto r = [](int from, int to) { return static_cast<float>(AppUtils::RandomInt(from, to)); };
  // Picks the number of pieces: 3, 4, or 5 for any other draw. The sideways speeds come in
  // mirrored pairs, so the burst spreads evenly, and an odd piece goes straight up.
  switch (AppUtils::RandomInt(3, 6)) {
    case 3:
      piece(3, r(11, 13));
      piece(-3, r(11, 13));
      piece(0, r(17, 20));
      break;
    case 4:
      piece(2, r(15, 17));
      piece(-2, r(15, 17));
      piece(2, r(7, 9));
      piece(-2, r(7, 9));
      break;
    default: {
      piece(2, r(15, 17));
      piece(-2, r(15, 17));
      piece(3, r(9, 11));
      piece(-3, r(9, 11));
      const int top = AppUtils::RandomInt(18, 20);
      piece(0, r(11, top));
      break;
    }
  }
  UnlinkAllNeighbours();
  // A pooled brick lives on after this, so a crumbling routine left running would carry over into
  // its next use.
  StopAllRoutines();
  if (fromPool_ && pools) pools->RemoveBrickBreak(this);
  else gameObject().scene()->Destroy(&gameObject());
}

// --- self-breaking ------------------------------------------------------------------------

void BrickBreak::PlayerFootCollision(LevelHero&) {
  // The autoBreaking check keeps repeated foot contacts from starting a second routine beside the
  // running one.
  if (!autoBreak || autoBreaking || destroyed) return;
  autoBreaking = true;
  StartRoutine(CrumbleRoutine());
}

void BrickBreak::PlayerOutCollision(LevelHero&) {
  // Only lowers the flag; the routine sees it when its wait ends. indexAutoBreak is kept, so the
  // next step onto the brick goes on from the stage reached.
  if (autoBreak) autoBreaking = false;
}

// Each pass drops a crumb, plays the sound and shows the next stage, then waits. With three frames
// the pictures change at 0, 0.5 and 1 s, and the brick gives way at 1.5 s.
eng::Routine BrickBreak::CrumbleRoutine() {
  while (autoBreaking && !destroyed) {
    const eng::Vec3 at = gameObject().position();
    ObjectPool* pools = ObjectPool::INSTANCE.get();
    const float r = AppUtils::RandomFloat(-0.5f, 0.5f);
    if (BreakPath* crumb = pools ? pools->GetBreakPath({at.x - r, at.y - kCrumbDrop, at.z}) : nullptr) {
      crumb->gameObject().SetLocalScale({1, 1, 1});
      crumb->gameObject().SetLocalRotation(static_cast<float>(AppUtils::RandomInt(0, 360)));
      crumb->RunBreak(AppUtils::RandomFloat(-1, 1), 0);
    }
    SoundManager::PlaySound(ESound::BRICK_AUTO_BREAK);
    // The size is cast to int before the subtraction, so an empty list gives -1 instead of
    // wrapping round, and the brick gives way on the first pass.
    if (indexAutoBreak <= static_cast<int>(frameBreaks.size()) - 1) {
      if (renderer()) renderer()->sprite = frameBreaks[static_cast<size_t>(indexAutoBreak)];
      ++indexAutoBreak;
      co_await eng::WaitSeconds(kCrumbleStep);
      continue;
    }
    CheckShowItem();
    GiveScoreOnce();
    // Comes last because it stops this brick's routines, this one included, and gives the brick
    // away.
    DestroyBrick(true);
    co_return;
  }
}
