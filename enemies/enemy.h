// Enemy: the base of every hostile creature in a level. It fixes the life
// every kind shares: placed asleep, woken once when the camera's view
// collider first touches it, walking under gravity with its character
// controller while the level runs, turning at markers and at other enemies,
// the contact rules with the hero (a stomp from above throws the hero off,
// a side touch hurts, star power kills), the deaths (squashed flat by a
// stomp, or flipped to fall out of the screen by bullets, star power,
// shells, bricks, spikes, traps and water), and the rewards of a kill. The
// kinds (one file each) override single operations of it.
//
// An enemy reaches the session and the hero only through LevelSession and
// LevelHero; hazards and the camera reach it through EnemyCalls, the turn
// markers through ChangeDirectTarget, bricks and star markers through
// LevelEnemy and the map generator through PlacedEnemy, all declared in the
// level library below this one.
//
// Sections: fields; the virtual operations in their slot order; helpers for
// the kinds; the life states.
#pragma once

#include <string>
#include <vector>

#include "audio/e_sound.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"
#include "level/bullet_target.h"
#include "level/enemy_change_direct.h"
#include "level/level_enemy.h"
#include "level/placed_enemy.h"

namespace eng {
class BoxCollider;
class CharacterController;
class SpriteAnimator;
class SpriteRenderer;
}  // namespace eng

class LevelHero;
class LevelSession;
class Level;

/// Where an enemy is in its life. SetLife performs what entering each means.
enum class EnemyLife {
  ASLEEP,    ///< placed, or paused: does nothing of its own (`running` false)
  AWAKE,     ///< activated: walks and acts while the level runs
  SQUASHED,  ///< stomped flat where it stood, half transparent; removed after 1 s
  FLIPPED,   ///< knocked out: hops away upside down and drops out of the screen
  EXPIRING,  ///< a kind's own death (an explosion, sinking away); removed after `expireSeconds`
};

class Enemy : public BaseBehaviour,
              public ChangeDirectTarget,
              public LevelEnemy,
              public PlacedEnemy,
              public BulletTarget {
  GAME_BEHAVIOUR(Enemy, BaseBehaviour)

 public:
  // --- tuning and level data (templates set them) -------------------------------------
  /// Identity the turn markers keep contacts by: trunc(x * 100 + y * 10) of
  /// where it was placed. Two enemies may share one.
  int id = 0;
  /// A stomp does not hurt it but splits it: a copy appears 2 right, 5 up.
  bool x2WhenDie = false;
  /// Its kill does not count for the level's killed-star-enemies counter.
  bool ignoreStar = false;
  /// Walking velocity, units/s; x is multiplied by the direction.
  eng::Vec2 walkVelocity{2, 0};
  /// Enemies woken together with this one (paths inside the template's parent).
  std::vector<eng::ObjectRef> followEnemyList;
  /// Traps that kill enemies spare it.
  bool ignoreTrap = false;
  /// Points for the kill.
  int score = 100;
  /// It carries a level star, released when it dies (star markers set it).
  bool hasStar = false;
  /// The carried star's id: trunc(x) + 1000 of where it was placed, unless a
  /// star marker gave it its own.
  int starId = 0;
  /// The challenge-mode star distribution may give it a star.
  bool challengeAddStarAble = true;
  /// A side touch by the hero kills it instead of hurting the hero.
  bool alwayDie = false;
  /// Entering a sea zone does not kill it.
  bool notDieInSea = false;
  /// The object with the SpriteAnimator; "" is this object.
  eng::ObjectRef animator;
  /// The template this enemy is a copy of; a split copies it again.
  std::string templatePath;

  // --- state --------------------------------------------------------------------------
  bool running = false;          ///< activated (EnemyLife::AWAKE)
  bool died = false;             ///< dead: every contact and operation ignores it
  bool runEffectDie = false;     ///< the flipped death fall runs
  eng::Vec3 normalScale{1, 1, 1};   ///< unflipped local scale; shown x = direct * normalScale.x
  eng::Vec3 currentVelocity{};      ///< units/s, z stays 0
  int direct = -1;                  ///< +1 right, -1 left
  /// Seconds an EXPIRING enemy stays before it is removed.
  float expireSeconds = 1;

  static void DescribeFields(eng::FieldList<Enemy>& f);

  EnemyLife life() const { return life_; }
  /// What meeting it does now, for whoever plans around it (the autopilot):
  /// coming down on it hurts the hero, or touching it from the side does.
  virtual bool StompHurts() const { return false; }
  virtual bool SideTouchHurts() const { return !alwayDie; }
  /// The template lacked what every enemy needs: it stays where it is and
  /// takes part in nothing.
  bool inert() const { return inert_; }

  // --- the virtual operations, in slot order -------------------------------------------
  /// Activates it and the enemies that follow it.
  virtual void Run();
  /// Dropped by a cloud (the kinds that can be dropped override it).
  virtual void RunFromCloud() {}
  virtual void Pause();
  /// Sets the walking velocity.
  virtual void Walk();
  /// The stomp result; the base does nothing.
  virtual void PlayerJumpOnTop(LevelHero& /*hero*/) {}
  /// Each frame it is awake and below the screen; no kind gives it behaviour.
  virtual void EnemyDieByOutScreen() {}
  /// A hero's bullet moving right (+1) or left (-1); only awake enemies can be shot.
  void EnemyHitBullet(int directDie) override;
  /// The flip-and-fall death. True when this call killed it.
  virtual bool EnemyDie(int directDie);
  /// Turns round; at a marker, only when not already leaving it.
  void ChangeDirect(EnemyChangeDirect* marker) override;
  /// A brick bumped from below while it stood on it: killed when over the
  /// brick (its width and 10 %), turned when walking toward it.
  void CollisionBrick(BaseBrick& brick) override;
  /// Takes the level star `starId` to release when it dies.
  void CarryStar(int starId) override;
  /// Gravity and the controller move, each frame it is awake.
  virtual void Move(float dt);
  /// The contact rules with the hero (the hero's trigger handler calls it).
  virtual void PlayerCollision(LevelHero& hero);
  virtual void PlayerHitByEnemy(LevelHero& hero);
  /// The first-frame set-up: faces and walks left, whichever way the template faces.
  virtual void FirstFrame();

  // --- non-virtual operations ---------------------------------------------------------------
  /// Plays `name` on the sprite animator; a speed above 0 sets its rate.
  void PlayAnim(const std::string& name, bool loop = true, float speed = 0);
  bool RunAble() const { return !died && !running && !inert_; }
  /// Releases a carried star, at most once.
  void CheckToAddStar();
  /// Splits it (see x2WhenDie).
  void X2WhenDie();
  /// The flipped death fall, each frame while it runs.
  void CheckToRunEffectDie(float dt);
  /// Its position in screen pixels through the main camera, y up from the
  /// bottom edge (below the screen: y < 0).
  eng::Vec3 GetScreenPos() const;
  /// The rewards of a kill: counters, points with a pop-up, the sound.
  void KillOneEnemy();

  // --- PlacedEnemy, ChangeDirectTarget ---------------------------------------------------
  int markerId() const override { return id; }
  bool BulletTargetDead() const override { return died; }

  // --- engine hooks --------------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void OnCreate() override;

  /// The per-frame work while a session exists; kinds replace or extend it.
  virtual void Tick(LevelSession& game, float dt);
  /// A live enemy touched it while the level runs; the base turns round.
  virtual void OnEnemyContact(Enemy& /*other*/) { ChangeDirect(nullptr); }
  /// Whether the kind needs a character controller to be more than inert.
  virtual bool needsController() const { return true; }

  // --- helpers for the kinds ---------------------------------------------------------
  /// Enters `next` and performs its entry actions: the one place the life changes.
  void SetLife(EnemyLife next);
  /// The squash death with the kind's death animation (Part of most stomps).
  /// `releaseStar` false keeps a carried star (the zombie's stomp).
  void Squash(const std::string& deathAnimation, bool releaseStar = true);
  /// A stomp that hurts the hero (the base contact still throws him off).
  void HarmfulStomp(LevelHero& hero);
  /// Moves it by (0, -2) * dt while the ready sequence runs, so that it
  /// settles onto the ground under it.
  void SettleWhileReady(float dt);
  /// Gravity into currentVelocity.y with the session's floor.
  void Fall(float gravity, float dt);
  /// Shows the facing: x scale = direct * normalScale.x.
  void ApplyFacing();
  /// Turns to face (+1) or away from (-1) the hero along x.
  void Face(int towards);
  /// Removes it from the level (at the end of the frame).
  void Remove();
  /// Left the level's bounds: fell into a pit or was pushed out at a side.
  bool OutsideLevel() const;
  /// Logs `what` once for this enemy (template faults).
  void LogOnce(const std::string& what);
  eng::SpriteAnimator* anim() const { return anim_; }
  eng::CharacterController* character() const { return character_; }
  eng::BoxCollider* box() const { return box_; }
  eng::SpriteRenderer* picture() const { return picture_; }
  LevelSession* session() const;
  LevelHero* hero() const;
  /// The hero's x, or this enemy's own when there is no hero.
  float HeroX() const;
  /// Moved up by `units` at its first frame (the kinds lifted at creation).
  float liftAtStart = 0;
  /// Moves by (0, -2) * dt while the ready sequence runs.
  bool settlesWhileReady = false;
  /// The ESound a kill plays (flyers sound apart from walkers).
  ESound killSound = ESound::ENEMY_DIE;

 private:
  eng::Routine AnimDieComplete();
  eng::Routine Expire();

  EnemyLife life_ = EnemyLife::ASLEEP;
  int dieDirect_ = 1;
  bool inert_ = false;
  bool loggedOnce_ = false;
  eng::SpriteAnimator* anim_ = nullptr;
  eng::CharacterController* character_ = nullptr;
  eng::BoxCollider* box_ = nullptr;
  eng::SpriteRenderer* picture_ = nullptr;
  eng::Handle<Level> level_;
};
