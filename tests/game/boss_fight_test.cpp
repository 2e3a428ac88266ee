// The dragon boss in the real game scene on the flat fixture level: hits by
// bullets and by stomps with the invulnerable second between them, the boss
// bar and the camera lock it releases, star power, its volleys and their
// fireballs, and the hazards and shells that leave a boss alone.
#include "tests/game/game_session_env.h"

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/dragon.h"
#include "enemies/dragon_fire.h"
#include "enemies/enemy_rua.h"
#include "engine/ui/ui_image.h"
#include "game/camera/game_camera.h"
#include "game/hud/game_hud.h"
#include "level/skill_type.h"
#include "level/water/sea_collider.h"

namespace game_test {
namespace {

/// Frames of one second at the fixture's frame rate, and one more.
constexpr int kSecond = 60;

class BossFight : public GameSessionTest {
 protected:
  /// The shipped boss standing on the ground at `x`, patrolling `half` units
  /// to each side, as the generator places it; its volleys wait `fireEvery` s.
  Dragon* PlaceBoss(float x, float half = 4, float fireEvery = 1000) {
    eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/Boss1", levelRoot);
    const float y = kGroundTop + 3;  // its picture and box hang three units below it
    o->SetPosition({x, y, 0});
    Dragon* boss = o->GetBehaviour<Dragon>();
    boss->Init({{x - half, y, 0}, {x + half, y, 0}});
    boss->timeBetweenFire = fireEvery;
    game->SetHasBoss(true);
    return boss;
  }
  float BarFill() const { return game->hud->bossBloodFill->GetBehaviour<eng::UiImage>()->fillAmount; }
  bool BarShown() const { return game->viewBossBlood && game->viewBossBlood->activeSelf(); }
  int Fireballs() {
    int n = 0;
    engine->activeScene().ForEach([&](eng::GameObject& o) {
      if (o.GetBehaviour<DragonFire>() && !o.destroyPending()) ++n;
    });
    return n;
  }
  /// Takes the hero off the boss's back to the start for `frames`.
  void StandAtStart(int frames) {
    player()->gameObject().SetPosition({kStartX, kGroundTop + 1.5f, 0});
    player()->velocity = {};
    Frames(frames);
  }
  /// Puts the hero just over the boss's back and lets him fall onto it;
  /// true once he has been thrown up again (at most 1.5 s).
  bool StompOnce(Dragon* boss) {
    const eng::Aabb top = boss->gameObject().GetBehaviour<eng::BoxCollider>()->bounds();
    const eng::Aabb hero = player()->box()->bounds();
    const float below = player()->gameObject().position().y - hero.min.y;
    player()->gameObject().SetPosition({top.center().x, top.max.y + 0.15f + below, 0});
    player()->velocity = {};
    for (int i = 0; i < 90; ++i) {
      if (player()->velocity.y > 4) return true;
      Frame();
    }
    return false;
  }
};

TEST_F(BossFight, BulletsLandTenHitsASecondApartTheBarFollowsAndItsDeathFreesTheCamera) {
  PlayUntilReady();
  Dragon* boss = PlaceBoss(kStartX + 12);
  Frames(5);
  ASSERT_TRUE(boss->running) << "woke in the camera's view";
  EXPECT_EQ(boss->totalBlood, 10);
  EXPECT_FLOAT_EQ(BarFill(), 1);
  game->InViewBoss(pos());
  ASSERT_TRUE(game->gameCamera->fixCamera);
  const int scoreBefore = game->score;
  for (int hit = 1; hit <= 10; ++hit) {
    boss->EnemyHitBullet(1);
    EXPECT_EQ(boss->blood, 10 - hit);
    EXPECT_FLOAT_EQ(BarFill(), (10.f - hit) / 10.f) << "after hit " << hit;
    if (hit == 10) break;
    // Within its invulnerable second no bullet counts, not even near its end.
    boss->EnemyHitBullet(-1);
    Frames(kSecond - 3);
    boss->EnemyHitBullet(1);
    EXPECT_EQ(boss->blood, 10 - hit) << "during the second after hit " << hit;
    Frames(4);
  }
  EXPECT_TRUE(boss->died);
  EXPECT_FALSE(game->gameCamera->fixCamera) << "the arena's camera is released";
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(game->hasBoss);
  EXPECT_EQ(game->score - scoreBefore, boss->score);
  EXPECT_EQ(game->numKilledEnemy, 0) << "a boss falling to hits is not an enemy kill";
  EXPECT_GT(boss->gameObject().localScale().y, 0) << "it drops out the right way up";
  eng::Handle<Dragon> gone = boss;
  Frames(3 * kSecond);
  EXPECT_FALSE(gone) << "it fell out of the level and was removed";
}

TEST_F(BossFight, TenStompsASecondApartKillItAndNoneHurtsTheHero) {
  PlayUntilReady();
  player()->powerUps.isBig = true;
  player()->ToBig();
  Dragon* boss = PlaceBoss(kStartX + 12);
  Frames(5);
  int landed = 0;
  for (int k = 0; k < 10 && !boss->died; ++k) {
    const int before = boss->blood;
    ASSERT_TRUE(StompOnce(boss)) << "stomp " << k << ": the hero jumps off it";
    if (boss->blood < before) ++landed;
    if (boss->died) break;
    // Back on it within its second, he is only thrown up again.
    StandAtStart(10);
    ASSERT_TRUE(StompOnce(boss)) << "stomp " << k << " again";
    EXPECT_EQ(boss->blood, before - 1) << "stomp " << k << " again within its second";
    StandAtStart(kSecond);
  }
  EXPECT_EQ(landed, 10);
  EXPECT_TRUE(boss->died);
  EXPECT_TRUE(player()->powerUps.isBig) << "coming down on it never hurt him";
  EXPECT_EQ(game->numDeath, 0);
}

TEST_F(BossFight, TheHoppingDragonHopsWhereItStandsInsteadOfPatrolling) {
  PlayUntilReady();
  eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/Boss2", levelRoot);
  o->SetPosition({kStartX + 12, kGroundTop + 3, 0});
  Dragon* boss = o->GetBehaviour<Dragon>();
  boss->Init({{kStartX + 8, kGroundTop + 3, 0}, {kStartX + 16, kGroundTop + 3, 0}});
  boss->timeBetweenFire = 1000;
  ASSERT_TRUE(boss->isJump);
  Frames(5);
  ASSERT_TRUE(boss->running);
  const float x = o->position().x;
  float highest = o->position().y;
  for (int i = 0; i < 2 * kSecond; ++i) {
    Frame();
    highest = std::max(highest, o->position().y);
  }
  EXPECT_FLOAT_EQ(o->position().x, x) << "no patrol";
  EXPECT_GT(highest, kGroundTop + 3 + 1) << "it hops";
}

TEST_F(BossFight, StarPowerKillsItAtOnceAndCountsTheKill) {
  PlayUntilReady();
  Dragon* boss = PlaceBoss(kStartX + 12);
  Frames(5);
  game->InViewBoss(pos());
  player()->EatSkill(SkillType::STAR, false, false);
  ASSERT_TRUE(StompOnce(boss));
  EXPECT_TRUE(boss->died);
  EXPECT_EQ(boss->blood, 10) << "no hits: the flip-and-fall death";
  EXPECT_LT(boss->gameObject().localScale().y, 0) << "flipped";
  EXPECT_EQ(game->numKilledEnemy, 1);
  EXPECT_FALSE(game->gameCamera->fixCamera);
  EXPECT_FALSE(game->hasBoss);
}

TEST_F(BossFight, AVolleyFiresOneFireballPerMouthApartThenThePatrolGoesOn) {
  PlayUntilReady();
  Dragon* boss = PlaceBoss(kStartX + 12, 4, /*fireEvery=*/1);
  ASSERT_EQ(boss->bulletPosList.size(), 3u);
  std::vector<int> firedAt;
  float xAtFirst = 0;
  int frame = 0;
  for (; frame < 3 * kSecond && firedAt.size() < 3; ++frame) {
    const int before = Fireballs();
    Frame();
    if (Fireballs() > before) {
      firedAt.push_back(frame);
      if (firedAt.size() == 1) xAtFirst = boss->gameObject().position().x;
    }
  }
  ASSERT_EQ(firedAt.size(), 3u);
  EXPECT_NEAR(firedAt[1] - firedAt[0], 12, 1) << "0.2 s apart";
  EXPECT_NEAR(firedAt[2] - firedAt[1], 12, 1);
  EXPECT_FLOAT_EQ(boss->gameObject().position().x, xAtFirst) << "it stands still while it breathes";
  Frames(30);
  EXPECT_FALSE(boss->breathing());
  EXPECT_GT(boss->gameObject().position().x, xAtFirst) << "the patrol goes on where it stopped";
  EXPECT_LT(boss->gameObject().position().x, xAtFirst + 3);
}

TEST_F(BossFight, AFireballBurnsAStarPoweredHeroAndGoesOutAtAWallOrAfterFiveSeconds) {
  PlayUntilReady();
  player()->powerUps.isBig = true;
  player()->ToBig();
  player()->EatSkill(SkillType::STAR, false, false);
  auto shoot = [&](float x, int direct) {
    eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/DragonFire", levelRoot);
    o->SetPosition({x, kGroundTop + 0.5f, 0});
    DragonFire* f = o->GetBehaviour<DragonFire>();
    f->Fire(direct);
    return eng::Handle<DragonFire>(f);
  };
  eng::Handle<DragonFire> atHero = shoot(pos().x + 4, -1);
  Frames(kSecond / 2);
  EXPECT_FALSE(atHero) << "gone when it burnt him";
  EXPECT_FALSE(player()->powerUps.isBig) << "star power is no shield against it";

  Solid("Wall", {40, kGroundTop + 2}, {1, 4});
  eng::Handle<DragonFire> atWall = shoot(34, 1);
  eng::Handle<DragonFire> astray = shoot(20, 1);
  astray->gameObject().SetPosition({20, kGroundTop + 8, 0});  // over the wall: it meets nothing
  Frames(kSecond);
  EXPECT_FALSE(atWall) << "out against the wall";
  ASSERT_TRUE(astray);
  Frames(4 * kSecond - 10);
  EXPECT_TRUE(astray) << "still flying before five seconds";
  Frames(20);
  EXPECT_FALSE(astray) << "out after five seconds";
}

TEST_F(BossFight, ASpinningShellAndTheSeaLeaveTheBossAlone) {
  groundEnd = 80;
  PlayUntilReady();
  Dragon* boss = PlaceBoss(kStartX + 14, 0.5f);
  eng::GameObject* t = engine->activeScene().Instantiate("Prefabs/Level/EnemyRua", levelRoot);
  t->SetPosition({kStartX + 4, kGroundTop + 0.5f, 0});
  eng::Handle<EnemyRua> turtle = t->GetBehaviour<EnemyRua>();
  Frames(10);
  turtle->PlayerJumpOnTop(*player());
  turtle->ClearRua();  // kicked away from the hero, toward the boss
  ASSERT_EQ(turtle->state(), TurtleState::SPINNING);
  Frames(kSecond + 20);
  ASSERT_TRUE(turtle);
  EXPECT_GT(t->position().x, boss->gameObject().position().x + 2) << "the shell slid through";
  EXPECT_FALSE(turtle->died);
  // A sea zone laid over the boss kills enemies that enter it, not the boss.
  eng::GameObject* sea = Trigger("SeaCollider", boss->gameObject().position().xy() + eng::Vec2{0, -1.5f}, {6, 4});
  sea->AddBehaviour<SeaCollider>()->Init(6, 4);
  Frames(kSecond);
  EXPECT_FALSE(boss->died);
  EXPECT_EQ(boss->blood, 10);
}

}  // namespace
}  // namespace game_test
