// LevelSession: what the level code hands to, and asks of, the session
// controller of a level attempt. The controller implements it and installs
// itself as `current` while a level scene exists; the level code works without
// one (tools, tests), keeping the results on the Level record, and every
// query then answers as if no level were being played.
#pragma once

#include "engine/core/math.h"

namespace eng {
class GameObject;
}

class LevelHero;

class LevelSession {
 public:
  /// Gravity when no session exists (tools, tests), units/s^2.
  static constexpr float kDefaultGravity = -80;
  /// Gravity in water and the speed floor when no session exists.
  static constexpr float kDefaultGravitySea = -8;
  static constexpr float kDefaultMinVelocityY = -15;

  virtual ~LevelSession() = default;
  /// The end flag the generator created.
  virtual void SetFlag(eng::GameObject* flag) {}
  /// The boss arena view placed with the boss.
  virtual void SetViewBoss(eng::GameObject* view) {}
  virtual void SetHasBoss(bool hasBoss) {}
  /// The tutorial trigger pauses the game while its picture shows.
  virtual void PauseGame() {}
  virtual void ResumeGame() {}
  /// Plays a sound effect by its id (the sound manager's numbering).
  virtual void PlaySound(int soundId) {}

  // --- what hazards, water and the flag ask ------------------------------------------
  /// The level's objects move and act: playing, and also while the game is
  /// over or won (PLAY, GAME_OVER or WIN).
  virtual bool LevelRunning() const { return false; }
  /// Exactly the playing state: the hero can still reach the flag.
  virtual bool InPlayState() const { return false; }
  /// The game is paused.
  virtual bool Paused() const { return false; }
  /// The hero of the attempt, or nullptr before it spawns.
  virtual LevelHero* Hero() const { return nullptr; }
  /// Gravity on land that falling objects share with the hero, units/s^2.
  virtual float Gravity() const { return kDefaultGravity; }
  /// Gravity in water, units/s^2 (the crab walks the sea floor with it).
  virtual float GravitySea() const { return kDefaultGravitySea; }
  /// The lowest vertical speed on land, units/s (falls are capped at it).
  virtual float MinVelocityY() const { return kDefaultMinVelocityY; }
  /// The ready sequence runs: the level shows but nothing plays yet, and
  /// walkers settle onto the ground under them.
  virtual bool InReadyState() const { return false; }
  /// The hero touched the flag: the level is won, with the flag's score.
  virtual void PlayerInFlag(int flagScore) {}
  /// The hero dies at once (a deadly liquid); `isTimeout` for the level timer.
  virtual void PlayerDie(bool isTimeout) {}

  // --- what enemies report ------------------------------------------------------------
  /// An enemy was killed: the kill counters; `countsForStar` is false for
  /// enemies marked ignoreStar.
  virtual void KillOneEnemy(bool /*countsForStar*/) {}
  /// Adds `amount` points, shown as a pop-up at `position`.
  virtual void UpdateScoreAndAddScoreUp(int /*amount*/, eng::Vec3 /*position*/) {}
  /// A killed enemy (or a bumped brick) releases the level star `starId` at
  /// `position`, unless that star is already collected.
  virtual void AddStar(int /*starId*/, eng::Vec3 /*position*/) {}

  /// The live session controller, or null.
  static inline LevelSession* current = nullptr;
};
