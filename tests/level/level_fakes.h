// Stand-ins for the session and the hero, as the level's objects meet them
// (LevelSession, LevelHero): each answer is a field the test sets, and each
// call the level makes on them is recorded, so a level test sees what a
// hazard or a pool asked for without the game's own rules in between.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "level/level_hero.h"
#include "level/level_session.h"

namespace level_test {

/// A hero behaviour: put it on an object tagged "Player" with a trigger box.
class FakeHero : public eng::Behaviour, public LevelHero {
  ENGINE_BEHAVIOUR(FakeHero, eng::Behaviour)
 public:
  bool playing = false;  ///< StartedPlaying
  bool star = false;     ///< HasStarPower
  bool big = false;      ///< IsBig
  int hits = 0;          ///< HitByEnemy calls
  int seaEntries = 0, seaExits = 0;
  bool comingDown = false;  ///< isCollisionBottom
  int rebounds = 0;         ///< PlayerJumpAfterCollisionEnemy calls
  int coins = 0;         ///< EatCoin total
  /// Half the collider's size; its centre is the object's position.
  eng::Vec2 halfSize{0.4f, 0.45f};

  eng::Vec3 Position() const override { return gameObject().position(); }
  bool StartedPlaying() const override { return playing; }
  bool HasStarPower() const override { return star; }
  void HitByEnemy() override { ++hits; }
  bool isCollisionBottom() const override { return comingDown; }
  void PlayerJumpAfterCollisionEnemy() override { ++rebounds; }
  void PlayerInSea() override { ++seaEntries; }
  void PlayerOutSea() override { ++seaExits; }
  eng::Aabb ColliderBounds() const override {
    const eng::Vec2 c = gameObject().position().xy();
    return {c - halfSize, c + halfSize};
  }
  bool IsBig() const override { return big; }
  bool InSea() const override { return seaEntries > seaExits; }
  void EatCoin(int n) override { coins += n; }
  /// Inside water now: more entries than exits.
  bool inSea() const { return seaEntries > seaExits; }
};

/// The session of an attempt, installed as LevelSession::current while it lives.
class FakeSession : public LevelSession {
 public:
  /// What the session's state answers: Over stands for game over and won.
  enum class Phase { Ready, Play, Paused, Over };

  FakeSession() : previous_(current) { current = this; }
  ~FakeSession() override { current = previous_; }
  FakeSession(const FakeSession&) = delete;
  FakeSession& operator=(const FakeSession&) = delete;

  Phase phase = Phase::Play;
  LevelHero* hero = nullptr;
  float gravity = kDefaultGravity;
  eng::GameObject* flag = nullptr;  ///< SetFlag
  std::vector<int> flagScores;      ///< PlayerInFlag
  std::vector<bool> deaths;         ///< PlayerDie, with isTimeout
  int kills = 0, starKills = 0;     ///< KillOneEnemy
  int score = 0;                    ///< UpdateScoreAndAddScoreUp
  std::vector<int> starsAdded;      ///< AddStar, by star id

  bool LevelRunning() const override { return phase == Phase::Play || phase == Phase::Over; }
  bool InPlayState() const override { return phase == Phase::Play; }
  bool Paused() const override { return phase == Phase::Paused; }
  LevelHero* Hero() const override { return hero; }
  float Gravity() const override { return gravity; }
  void SetFlag(eng::GameObject* f) override { flag = f; }
  void PlayerInFlag(int flagScore) override { flagScores.push_back(flagScore); }
  void PlayerDie(bool isTimeout) override { deaths.push_back(isTimeout); }
  bool InReadyState() const override { return phase == Phase::Ready; }
  void KillOneEnemy(bool countsForStar) override {
    ++kills;
    starKills += countsForStar;
  }
  void UpdateScoreAndAddScoreUp(int amount, eng::Vec3) override { score += amount; }
  void AddStar(int starId, eng::Vec3) override { starsAdded.push_back(starId); }

 private:
  LevelSession* previous_;
};

}  // namespace level_test
