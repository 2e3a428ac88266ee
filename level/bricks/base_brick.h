// BaseBrick: what every brick shares. A brick is a solid block the hero hits
// from below with the head: its root carries the picture and the "Brick"
// trigger, a child `platform` is the solid part stood on, an optional child
// `hideSprite` ("HideBrick") is the hint a hidden brick shows instead, and a
// child `brickEnemyCollider` keeps the enemies standing on it, which a bump
// throws. Bricks side by side know each other, so that under a row only the
// brick above the hero's centre is hit. The kinds (breakable, coin and item
// blocks) say what a hit does.
//
// Sections: data; what the hero calls; neighbours; enemies on top; the bump
// and the shine; hidden bricks; engine hooks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/render/picture_use.h"
#include "foundation/base_behaviour.h"

namespace eng {
class BoxCollider;
class SpriteRenderer;
}  // namespace eng
class LevelEnemy;
class LevelHero;
struct ShowHiddenBlockEvent;
template <class T>
class HandlerList;

class BaseBrick : public BaseBehaviour, public eng::PictureAlternates {
  GAME_BEHAVIOUR(BaseBrick, BaseBehaviour)
 public:
  // --- data ------------------------------------------------------------------------
  /// The object with the brick's picture; "" is the brick itself.
  eng::ObjectRef spriteRenderer;
  /// The brick is hidden: only its hint shows and it is not solid.
  bool hide = false;
  /// The hint child ("HideBrick"), shown while the brick is hidden.
  eng::ObjectRef hideSprite;
  /// The solid part the hero stands on.
  eng::ObjectRef platform;
  /// It holds a level star, released when it is broken or hit.
  bool hasStar = false;
  /// The held star's id: trunc(x) + 1000 when the template sets hasStar,
  /// else the id a star marker gives it.
  int starId = 0;
  /// Points for breaking or hitting it.
  int score = 50;
  /// The child that keeps the enemies on top.
  eng::ObjectRef brickEnemyCollider;
  /// Its identity in the level: trunc(x) * 1000 + trunc(y) (hearts taken are stored by it).
  int brickId = 0;
  /// A shine that sweeps across the block every few seconds (coin and item blocks).
  eng::ObjectRef fxLight;

  // Run state.
  eng::Handle<BaseBrick> rightBrick, leftBrick, downBrick, topBrick;
  bool hasLeftBrick = false, hasRightBrick = false;  ///< a neighbour was ever linked on that side
  int64_t lastTimeDestroyRightBrick = 0, lastTimeDestroyLeftBrick = 0;  ///< wall clock, ms
  bool getScore = false;   ///< the break score was given
  bool destroyed = false;  ///< broken
  bool moveBrick = false;  ///< a bump is running

  // --- tuning ------------------------------------------------------------------------
  static constexpr float kBumpHeight = 0.15f;   ///< units
  static constexpr float kBumpHalfTime = 0.1f;  ///< up, then as long down, s
  /// An edge brick next to a neighbour destroyed this long ago takes off-centre hits again, ms.
  static constexpr int64_t kNeighbourGoneMs = 200;
  static constexpr float kShinePeriod = 4;      ///< s between two shines
  static constexpr float kShineTime = 0.6f;     ///< s one shine lasts
  /// Two bricks closer than this on one axis are in a row or a column, units.
  static constexpr float kSameLine = 0.2f;

  static void DescribeFields(eng::FieldList<BaseBrick>& f);
  static void DescribeHandlers(HandlerList<BaseBrick>& h);

  // --- what the hero calls --------------------------------------------------------------
  /// The hero's head met this brick (or its hint). A hidden brick the head
  /// finds shows itself: what it gives would otherwise come out of nothing.
  void PlayerHeadCollision(LevelHero& hero) {
    if (hide) HandlerShowHidden();
    HandlerPlayerHeadCollision(hero);
  }
  /// Pool reuse: the run state cleared.
  virtual void Reset();
  /// A bullet of the hero's hit it.
  virtual void HitByBullet() {}
  /// Shows the brick: its picture, its solid part, no hint.
  virtual void HandlerShowHidden();
  /// Whether a head-butt from the hero counts now (only the brick above the
  /// hero's centre, or an edge brick off-centre on its open side).
  virtual bool IsCollisionAblePlayer(const LevelHero& hero);
  virtual void HandlerPlayerHeadCollision(LevelHero& /*hero*/) {}
  /// The hero stands on it / stepped off it.
  virtual void PlayerFootCollision(LevelHero& /*hero*/) {}
  virtual void PlayerOutCollision(LevelHero& /*hero*/) {}
  /// The reveal of hidden blocks reached this brick while the level plays.
  virtual void HaveEventHandlerShowHindenBlock() { HandlerShowHidden(); }

  // --- neighbours -----------------------------------------------------------------------
  /// Links `other` as the neighbour it is (right, left, below or above).
  void HasNeadbyBrick(BaseBrick& other);
  /// `other`, a neighbour, is gone: forgets it and notes when.
  void DestroyNeadbyBrick(BaseBrick& other);
  eng::BoxCollider* GetCollider2D();

  // --- enemies on top -----------------------------------------------------------------------
  /// An enemy entered or left the enemy-contact child.
  void EnemyEnter(eng::GameObject& enemy);
  void EnemyExit(eng::GameObject& enemy);
  /// Every enemy still on top gets the bump.
  void CheckCollisionEnemy();
  size_t enemiesOnTop() const { return dicEnemyCollision_.size(); }

  // --- the bump -------------------------------------------------------------------------------
  /// Bumps the brick up and back (the sound plays even when a bump runs), and
  /// throws the enemies on top.
  void MoveBrick();

  // --- hidden bricks ------------------------------------------------------------------------------
  void EventShowHiddenBlock(const ShowHiddenBlockEvent& e);

  // --- engine hooks ---------------------------------------------------------------------------------
  /// The looks a kind swaps onto its picture (spent, crumbling, cave), made
  /// ready before the level shows like the template's own picture.
  void AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 protected:
  void OnCreate() override;
  /// The brick's picture (null without one).
  eng::SpriteRenderer* renderer() const { return renderer_; }
  /// The pictures this kind may put on its renderer.
  virtual void SwappedLooks(std::vector<const std::string*>& /*out*/) const {}
  /// Links this brick with the bricks that touch it now.
  void LinkNeighbours();
  /// Unlinks the right and left neighbours (a spent block no longer hides them).
  void UnlinkSideNeighbours();
  /// Tells every linked neighbour that this brick is gone.
  void UnlinkAllNeighbours();
  /// The identity from the brick's place, and the held star's default id.
  void ComputeIds(bool starFromPosition);
  void StartShine();
  void StopShine();
  /// Whether the level's session is paused (bumps and shines wait).
  static bool SessionPaused();
  /// Set by Reset: the brick came from a pool and goes back to it.
  bool fromPool_ = false;

 private:
  void StepBump(float dt);
  void StepShine(float dt);

  struct EnemyOnTop {
    eng::ObjectHandle object;
    LevelEnemy* enemy;  // a behaviour of `object`, valid while it lives
  };
  std::vector<EnemyOnTop> dicEnemyCollision_;
  eng::SpriteRenderer* renderer_ = nullptr;
  eng::SpriteRenderer* shineRenderer_ = nullptr;
  eng::BoxCollider* cold2D_ = nullptr;
  eng::Vec3 bumpRest_{};
  float bumpTime_ = 0;
  bool shining_ = false;
  float shineClock_ = 0;
};
