// Player: the hero of a level. It moves with a kinematic character controller
// from a velocity computed by hand every frame (run-up and braking per frame,
// jumps with hold-to-jump per physics step, gravity from the session, water
// strokes), keeps one of sixteen states that selects its animation, carries
// the power-ups (big, bullet mode, star, not-die window, magnet) and reacts to
// the objects it touches by their tag.
//
// The implementation is split by concern:
//   player.cpp           creation, reset, fields, input snapshot, collecting
//   player_motion.cpp    per-frame motion per session state, hold-to-jump, footsteps
//   player_states.cpp    ChangeState, big/small, skills, hits, death, revive, flag
//   player_contacts.cpp  trigger contacts, direction tests, cling, ice, ladders, sea
//   player_travel.cpp    being carried by pipes and platforms
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"
#include "game/player/player_action_type.h"
#include "game/player/player_status.h"
#include "level/skill_type.h"
#include "level/level_hero.h"
#include "level/pipes/pipe_traveller.h"
#include "level/platforms/platform_rider.h"

namespace eng {
class CharacterController;
class BoxCollider;
class SpriteAnimator;
class ParticleSystem;
class Collider;
}  // namespace eng

class GameScene;

/// The controls as the hero reads them in one frame: the on-screen buttons
/// and the keyboard merged.
struct PlayerControls {
  bool rightHeld = false, leftHeld = false;
  bool rightDown = false, leftDown = false;  ///< went down this frame
  bool jumpHeld = false, jumpDown = false, jumpUp = false;
  bool fireDown = false;       ///< key B, gamepad X or the fire button
  bool firePriceDown = false;  ///< the fire-for-coins button
};

class Player : public BaseBehaviour, public LevelHero, public PlatformRider, public PipeTraveller {
  GAME_BEHAVIOUR(Player, BaseBehaviour)

 public:
  enum class PlayerState {
    IDLE = 0,
    RUN = 1,
    JUMP = 2,
    DIE = 3,
    FALL_IN_FLAG = 4,
    RUN_TO_CASTLE = 5,
    FINISH = 6,
    JOIN_PIPE = 7,
    SWIM = 8,
    FALL_WHEN_DIE = 9,
    NON = 10,
    BRAKE = 11,
    CLING = 12,
    JUMP_FROM_FLAG = 13,
    IN_REVIVE = 14,
    IDLE_IN_HOME = 15,
  };

  static void DescribeFields(eng::FieldList<Player>& f);

  /// Rebound off a stomped enemy, as a fraction of velocityY.
  static constexpr float kStompReboundRatio = 0.9f;

  // --- tuning (character templates may override) -----------------------------
  float maxVelocityX = 5;            ///< top horizontal speed, units/s
  float velocityY = 8;               ///< jump speed from standing, units/s
  float velocityYWhenRun = 12;       ///< jump speed with horizontal speed, units/s
  float ratioTouchJump = 1.5f;       ///< held jump keeps vy >= jump speed / this
  int maxFrameUpSpeedJump = 30;      ///< physics steps a held jump keeps its lift (31 with the last)
  float velocityYSwim = 5;           ///< upward speed of a swim stroke, units/s
  float accelerationUpSpeedX = 1;    ///< speed added per frame running on (units/s per frame)
  float accelerationBrakeX = 0.5f;   ///< speed changed per frame braking or turning
  float accelerationUpSpeedXIce = 1;
  float accelerationBrakeXIce = 0.5f;
  float bubbleReviveSpeed = 5;       ///< revive jump speed, units/s
  float timeMagnet = 8;              ///< seconds a magnet lasts

  // --- motion state -------------------------------------------------------------
  eng::Vec3 velocity{};               ///< units/s; z stays 0
  PlayerJump jump;                    ///< the jump in progress and the fall after it
  PlayerSurroundings surroundings;    ///< walls, water, ice, ladders, scripted zones
  int direct = 1;                     ///< facing: 1 right, -1 left
  eng::Vec3 normalScale{1, 1, 1};     ///< local scale at creation
  eng::Vec3 currentScale{1, 1, 1};    ///< base scale; the facing sign goes on top
  bool playing = false;               ///< a move key has been pressed since the reset
  int indexRunSoundSwim = 0, indexRunSoundWalk = 0;

  // --- state and power-ups --------------------------------------------------------
  PlayerState state = PlayerState::IDLE;
  PlayerPowerUps powerUps;
  int indexFxJumpInEnemy = 0;

  // --- presentation (character template) -------------------------------------------
  eng::ObjectRef animBig, animSmall;  ///< animator objects of the two forms
  // Collider sizes and offsets (local units) for a template that sets none;
  // the shipped characters' are fitted to their pictures by tools/collider_fit.
  // The object's origin is the centre of the pictures of both forms.
  eng::Vec2 colider2DSizeBig{0.8f, 1.8f}, colider2DSizeSmall{0.8f, 0.9f};
  eng::Vec2 colider2DSizeBigSwim{0.8f, 1.4f}, colider2DSizeSmallSwim{0.8f, 0.7f};
  eng::Vec2 collider2DPosBig{0, -0.1f}, collider2DPosSmall{0, -0.05f};
  eng::Vec2 collider2DPosBigSwim{0, -0.3f}, collider2DPosSmallSwim{0, -0.15f};
  eng::ObjectRef fxJump, fxRun, fxBrake, fxJumpInEnemy, fxJumpInEnemy2, fxBubbleExplosive;
  eng::ObjectRef bubbleRevive, bubbleBox, magnetCollect, swimBubble, weapon;

  // --- states and animations (player_states.cpp) -------------------------------------
  /// Enters `newState` and performs its entry actions: the one place the
  /// state changes. Re-entering the current state does nothing unless forced,
  /// and then only replays its animation, so that a newly shown form plays it.
  void ChangeState(PlayerState newState, bool force = false);
  /// The animator of the active form, or nullptr.
  eng::SpriteAnimator* currentAnim() const { return currentAnim_; }
  void ToBig();
  void ToSmall();
  /// Fits the box collider to the form and to swimming.
  void ChangeCollider();
  void EatSkill(SkillType type, bool runEffect, bool eatFromSkill);
  void HitByEnemy() override;
  /// Restarts the 2 s window in which hits are ignored.
  void StartNotDieWindow();
  void PlayerJumpAfterCollisionEnemy() override;
  void PlayerJumpInTrampoline(float verticalSpeed) override;
  void PlayerDie();
  void InReviveMode(eng::Vec3 position);
  void Revive();
  void PlayerInFlag();
  void MoveToCastle();
  void SetNotDie(bool notDie) override { powerUps.isNotDie = notDie; }
  void StopJump();
  void MoveStop() { velocity.x = 0; }
  bool IsFall() const { return velocity.y <= 0; }

  // --- collecting (player.cpp) ------------------------------------------------------------
  void EatCoin(int n) override;
  void EatHeart(int n);
  void EatPineal(int n);
  void EatMagnet();

  // --- contacts and surfaces (player_contacts.cpp) ---------------------------------------
  /// The other object is above and the player is rising or only just falling (<= 100 ms).
  bool isCollisionTop(const eng::GameObject& other) const;
  /// The player is falling or landed from a fall less than 30 ms ago.
  bool isCollisionBottom() const override;
  void ClingWall(bool cling, bool inLeft) override;
  void InIce(bool in) override { surroundings.inIce = in; }
  void InLadder(bool in, eng::GameObject* ladder, bool changeParent) override;
  void PlayerInSea() override;
  void PlayerOutSea() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // --- PlatformRider and PipeTraveller: carried by platforms and pipes (player_travel.cpp) ---
  eng::Vec3 RiderPosition() const override { return Position(); }
  bool StandsOnGround() const override { return isGrounded(); }
  bool RidesPlatform() const override { return surroundings.inLadder; }
  eng::GameObject& TravellerObject() override { return gameObject(); }
  bool FacesRight() const override { return direct > 0; }
  void JoinPipe() override;
  void LeavePipe() override;
  PipeDrawOrders DrawOrders() const override;
  void SetDrawOrders(const PipeDrawOrders& orders) override;
  void DrawBehindScenery() override;

  // --- scripted-action zones (player_motion.cpp) --------------------------------------------
  void PlayerAction(PlayerActionType type, float forceJump);
  void PlayerUpdateAction(PlayerActionType type);
  void PlayerFinishAction(PlayerActionType type);

  // --- LevelHero: what the level's objects read ---------------------------------------------
  eng::Vec3 Position() const override;
  bool StartedPlaying() const override { return playing; }
  bool HasStarPower() const override { return powerUps.isStar; }
  eng::Aabb ColliderBounds() const override;
  bool IsBig() const override { return powerUps.isBig; }
  bool InSea() const override { return surroundings.inSea; }

  // --- motion queries ---------------------------------------------------------------------
  /// The position projected to screen pixels by the main camera, y up from
  /// the bottom of the screen (so below the screen means y < 0).
  eng::Vec3 GetScreenPos() const;
  bool isGrounded() const;
  eng::CharacterController* controller() const { return controller_; }
  eng::BoxCollider* box() const { return box_; }
  /// The parent the player was spawned under.
  eng::GameObject* spawnParent() const { return parent_.get(); }
  /// This frame's merged controls (buttons and keys).
  const PlayerControls& controls() const { return controls_; }
  /// Shots asked for since creation, fired or not.
  int fireRequests() const { return fireRequests_; }
  /// The fire button: a shot while the attempt has a bullet to take.
  void FireClick();
  /// The fire-for-coins button: a shot for the fire price, or a toast.
  void FirePriceClick();

  // --- engine hooks -------------------------------------------------------------------------
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  void OnCreate() override;

 private:
  // player.cpp
  void ResetPlayer();
  void ReadControls();
  GameScene* session() const;
  void ApplyScale();
  void Face(int newDirect);
  void PlayFx(const eng::ObjectRef& fx);
  void StopFx(const eng::ObjectRef& fx);
  void ShowObject(const eng::ObjectRef& ref, bool show);
  // player_motion.cpp
  void TickPlay(float dt);
  void TickHorizontal();
  void TickSea(float dt);
  void TickLand(float dt);
  void AfterMove();
  void TickReady(float dt);
  void TickWin(float dt);
  void TickGameOver(float dt);
  void FireWeapon();
  eng::Routine FootstepRoutine();
  // player_states.cpp
  /// What set a state change off, where the cause has entry actions of its
  /// own beyond the state's: a jump from the ground sounds and starts the
  /// lift, a rebound off an enemy puffs, while a slide off a wall does neither.
  enum class StateCause {
    NONE,
    TAKE_OFF,       ///< the jump button, standing or at a cling wall
    STOMP_REBOUND,  ///< landed on an enemy
    REVIVE,         ///< out of the revive bubble
    FLAG_BOTTOM,    ///< reached the foot of the pole: IDLE, but still hanging there
  };
  /// In this order: the cause's actions, which run even when the state stays
  /// the same (a second take-off in the air at a wall still jumps); then, on
  /// a change or when forced, the state and its presentation; then, on a
  /// change only, the state's own entry actions.
  void ChangeState(PlayerState newState, StateCause cause, bool force = false);
  void ApplyCause(StateCause cause);
  /// The animation, the run dust and the sea collider of the state entered.
  void PresentState(PlayerState s);
  void PlayStateAnimation(PlayerState s);
  void EnterState(PlayerState s);
  eng::Routine GrowRoutine();
  eng::Routine ShrinkRoutine();
  eng::Routine NotDieRoutine();
  eng::Routine StarRoutine();
  eng::Routine MagnetRoutine();
  eng::Routine DieRoutine();
  eng::Routine ReviveJumpRoutine(eng::Vec3 from, eng::Vec3 to);
  eng::Routine JumpFromFlagRoutine();
  void LandedAtFlagBottom();
  // player_contacts.cpp
  eng::Routine SwimBubbleRoutine();
  /// Takes a coin or a heart that accepts being taken now.
  void TryCollect(eng::GameObject& ob);

  eng::CharacterController* controller_ = nullptr;
  eng::BoxCollider* box_ = nullptr;
  eng::SpriteAnimator* currentAnim_ = nullptr;
  eng::ObjectHandle parent_;
  PlayerControls controls_;
  int fireRequests_ = 0;
  eng::RoutineId footstepRoutine_, growRoutine_, notDieRoutine_, starRoutine_;
  eng::RoutineId dieRoutine_, reviveRoutine_, flagRoutine_, swimBubbleRoutine_;
};
