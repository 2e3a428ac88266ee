// LevelSession: what the level code hands to, and asks of, the session
// controller of a level attempt. The controller implements it and installs
// itself as `current` while a level scene exists; the level code works without
// one (tools, tests), keeping the results on the Level record, and every
// query then answers as if no level were being played.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eng {
class GameObject;
}

class LevelHero;

class LevelSession {
 public:
  /// Gravity when no session exists (tools, tests), units/s^2.
  static constexpr float kDefaultGravity = -80;
  /// Gravity in water when no session exists, units/s^2.
  static constexpr float kDefaultGravitySea = -8;
  /// Speed floors of falling objects when no session exists, units/s.
  static constexpr float kDefaultMinVelocityY = -15;
  static constexpr float kDefaultMinVelocityYSwim = -5;

  virtual ~LevelSession() = default;
  /// The end flag the generator created.
  virtual void SetFlag(eng::GameObject* /*flag*/) {}
  /// The boss arena view placed with the boss.
  virtual void SetViewBoss(eng::GameObject* /*view*/) {}
  virtual void SetHasBoss(bool /*hasBoss*/) {}
  /// The tutorial trigger pauses the game while its picture shows.
  virtual void PauseGame() {}
  virtual void ResumeGame() {}
  /// Plays a sound effect by its id (the sound manager's numbering).
  virtual void PlaySound(int /*soundId*/) {}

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
  /// The ready sequence runs: the level shows but nothing plays yet, and
  /// walkers settle onto the ground under them.
  virtual bool InReadyState() const { return false; }
  /// The hero touched the flag: the level is won, with the flag's score.
  virtual void PlayerInFlag(int /*flagScore*/) {}
  /// The hero dies at once (a deadly liquid); `isTimeout` for the level timer.
  virtual void PlayerDie(bool /*isTimeout*/) {}
  /// Lowest vertical speed of a falling object on land and in water, units/s.
  virtual float MinVelocityY() const { return kDefaultMinVelocityY; }
  virtual float MinVelocityYSwim() const { return kDefaultMinVelocityYSwim; }

  // --- the attempt's counters, as bricks and pickups add to them ---------------
  /// Points: the score changes by `change`, never below 0.
  virtual void UpdateScore(int /*change*/) {}
  /// Points with a floating number at `position` (world).
  virtual void UpdateScoreAndAddScoreUp(int /*score*/, eng::Vec3 /*position*/) {}
  /// Coins counted as collected in this attempt (the wallet is the hero's EatCoin).
  virtual void CollectedCoin(int /*n*/) {}
  /// One brick broken.
  virtual void BreakOneBrick() {}
  /// A level star freed from a brick or an enemy at `position`: it hops out
  /// unless its id was already collected in this attempt.
  virtual void AddStar(int /*starId*/, eng::Vec3 /*position*/) {}
  virtual bool IsCollectedStar(int /*starId*/) const { return false; }
  /// A level star touched: counted once per id. Returns whether it was new.
  virtual bool CollectedStar(int /*starId*/) { return false; }

  // --- what the reward angel asks ---------------------------------------------------
  /// Plays a rewarded video for `placement`; `done` is told whether it was
  /// watched to the end (without ads: not watched, at once).
  virtual void ShowRewardedVideo(const std::string& /*placement*/, const std::string& /*description*/,
                                 std::function<void(bool watched)> done) {
    if (done) done(false);
  }
  /// Shows the notice of a reward just earned (`rewardType`: coin 0, power 1,
  /// bullet 2, heart 3, leaf 5).
  virtual void ShowGetReward(int /*amount*/, int /*rewardType*/, const std::string& /*text*/) {}
  /// The translation of `term` (the term itself without translations).
  virtual std::string Term(const std::string& term) const { return term; }

  // --- what enemies report ------------------------------------------------------------
  /// An enemy was killed: the kill counters; `countsForStar` is false for
  /// enemies marked ignoreStar.
  virtual void KillOneEnemy(bool /*countsForStar*/) {}
  /// The boss's blood for its bar: full at its start, then after every hit.
  virtual void UpdateBossBlood(int /*total*/, int /*current*/) {}
  /// The boss `bossId` died: its bar goes and the arena's camera is released.
  virtual void KillBoss(int /*bossId*/) {}
  /// Starts a swim bubble an enemy took from the pools: it rises, fades and
  /// goes back to the pool.
  virtual void StartSwimBubble(eng::GameObject& /*bubble*/) {}

  /// The live session controller, or null.
  static inline LevelSession* current = nullptr;
};
