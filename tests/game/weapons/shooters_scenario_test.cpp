// The shooting enemies and timed hazards in the real game scene on the flat
// fixture level, with their shipped templates: each one's cycle as a player
// sees it, and what their projectiles do to the hero and to walls.
#include <string>
#include <vector>

#include "enemies/cannon_bullet.h"
#include "enemies/enemy.h"
#include "enemies/enemy_flower.h"
#include "enemies/enemy_hammer.h"
#include "enemies/enemy_laser.h"
#include "enemies/enemy_nguoi_tuyet.h"
#include "enemies/enemy_rua.h"
#include "enemies/hammer_bullet.h"
#include "enemies/tuyet_bullet.h"
#include "tests/game/game_session_env.h"

namespace game_test {
namespace {

// Spawns one shipped enemy or projectile at a time near the hero on a long flat level, then checks
// its timing, movement and hits by stepping frames. Tests call PlayUntilReady first, because the
// spawn points are taken from the hero's position. Timed behaviour is sampled just before and just
// after the expected moment, or recorded at the first frame a state flag is seen. Projectiles that
// may vanish during a test are held through eng::Handle, which tests false once its object is
// gone.
class ShooterScenario : public GameSessionTest {
 protected:
  void SetUp() override {
    // Assigned before the base SetUp runs, so the base already finds the longer ground; the cannon
    // test places objects up to x = 45.
    groundEnd = 120;
    GameSessionTest::SetUp();
  }
  eng::GameObject* Spawn(const std::string& name, eng::Vec2 at) {
    eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/" + name, levelRoot);
    o->SetPosition({at.x, at.y, 0});
    return o;
  }
  template <class T>
  int Count() const {
    int n = 0;
    // The bool adds 0 or 1 per object. Inactive objects are left out, so a projectile that is
    // switched off no longer counts.
    engine->activeScene().ForEach([&](eng::GameObject& o) { n += o.GetBehaviour<T>() != nullptr && o.activeInHierarchy(); });
    return n;
  }
  // Adding a half rounds to the nearest frame instead of cutting off: at 60 frames a second 2.9 s
  // gives 174 frames even if the division lands slightly below.
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  void MakeBig() {
    player()->powerUps.isBig = true;
    player()->ToBig();
  }
};

TEST_F(ShooterScenario, ACannonFiresEveryThreeSecondsWhileTheHeroIsNearAndStopsWhenHeLeaves) {
  PlayUntilReady();
  // Puts the hero 5 units left of where the cannon will stand, well inside its range, before it is
  // spawned.
  player()->gameObject().SetPosition({40, pos().y, 0});
  Frames(5);
  // Turned to face right, away from the hero to its left: its balls fly on along the ground.
  eng::GameObject* cannon = Spawn("EnemyCannon", {45, kGroundTop + 0.5f});
  cannon->SetLocalScale({1, 1, 1});
  // The checks fall at 2.9, 3.1 and 6.1 s, on either side of the first shot at 3 s and just after
  // the second at 6 s. The count of 2 also needs the first ball to be still flying.
  Seconds(2.9f);
  EXPECT_EQ(Count<CannonBullet>(), 0) << "the first shot comes 3 s after the hero is in range";
  Seconds(0.2f);
  EXPECT_EQ(Count<CannonBullet>(), 1);
  Seconds(3);
  EXPECT_EQ(Count<CannonBullet>(), 2);
  // 35 units away, out of its 30, it stops at once.
  player()->gameObject().SetPosition({10, pos().y, 0});
  // Longer than one 3 s interval, so a timer that kept running would have added a third ball by
  // now.
  Seconds(4);
  EXPECT_EQ(Count<CannonBullet>(), 2);
  EXPECT_EQ(game->numDeath, 0);
}

TEST_F(ShooterScenario, ACannonballOffAWallComesBackAtAThirdAndDrops) {
  PlayUntilReady();
  // The wall is 1 wide, so its near face is 5.5 units from the hero; the ball starts 2.5 units
  // short of that face, level with the wall's middle.
  eng::GameObject* wall = Solid("Wall", {pos().x + 6, kGroundTop + 2}, {1, 4});
  eng::GameObject* ball = Spawn("CannonBullet", {wall->position().x - 3, kGroundTop + 2});
  eng::Handle<CannonBullet> b = ball->GetBehaviour<CannonBullet>();
  b->Fire(1);
  for (int i = 0; i < 60 && !b->destroy; ++i) Frame();
  ASSERT_TRUE(b->destroy) << "it met the wall";
  // Fired to the right, it now moves left: the sign shows the bounce and the size is a third of 10
  // units/s.
  EXPECT_NEAR(b->velocity.x, -10.f / 3, 0.01f);
  const float y = b->gameObject().position().y;
  Frames(10);
  EXPECT_LT(b->gameObject().position().y, y) << "and falls";
}

TEST_F(ShooterScenario, ACrusherWaitsUpDropsWaitsAndRisesBackToItsStart) {
  PlayUntilReady();
  auto* crusher = Spawn("EnemyHammer", {pos().x + 6, kGroundTop + 4})->GetBehaviour<EnemyHammer>();
  Frame();
  const float startY = crusher->gameObject().position().y;
  // Each time is taken at the first frame its flag is seen, and -1 means not seen, so a phase that
  // never comes fails the checks below.
  float t = 0, fallAt = -1, downAt = -1, riseAt = -1, homeAt = -1;
  for (int i = 0; i < 8 * 60 && homeAt < 0; ++i, t += kFrame) {
    Frame();
    if (fallAt < 0 && crusher->isMoveDown) fallAt = t;
    if (downAt < 0 && crusher->isDown) downAt = t;
    if (riseAt < 0 && crusher->isMoveUp) riseAt = t;
    // The crusher also waits up at the start, so isUp counts as home only after a rise has been
    // recorded.
    if (riseAt >= 0 && homeAt < 0 && crusher->isUp) homeAt = t;
  }
  EXPECT_NEAR(fallAt, 2, 0.05f) << "2 s up";
  EXPECT_GT(downAt, fallAt);
  EXPECT_NEAR(riseAt - downAt, 2, 0.05f) << "2 s down";
  EXPECT_GT(homeAt, riseAt);
  EXPECT_FLOAT_EQ(crusher->gameObject().position().y, startY) << "snapped home";
  crusher->EnemyHitBullet(1);
  EXPECT_FALSE(crusher->died) << "nothing harms it";
}

TEST_F(ShooterScenario, ASnowmanNearTheHeroStopsToThrowASnowball) {
  PlayUntilReady();
  auto* snowman = Spawn("EnemyNguoiTuyet", {pos().x + 10, kGroundTop + 1})->GetBehaviour<EnemyNguoiTuyet>();
  bool stopped = false;
  for (int i = 0; i < 180 && Count<TuyetBullet>() == 0; ++i) {
    Frame();
    // Standing still counts only once the snowman is running, since one that has not started yet
    // may have no speed either.
    stopped = stopped || (snowman->running && snowman->currentVelocity.x == 0);
  }
  EXPECT_TRUE(stopped) << "it stands still to throw";
  EXPECT_EQ(Count<TuyetBullet>(), 1);
  Seconds(0.4f);
  // The hero is on its left, so walking toward him means a negative x speed.
  EXPECT_LT(snowman->currentVelocity.x, 0) << "and walks on toward the hero";
}

TEST_F(ShooterScenario, ALaserShinesTwoSecondsInEveryFive) {
  PlayUntilReady();
  eng::GameObject* laser = Spawn("EnemyLaser", {pos().x + 6, kGroundTop + 6});
  eng::GameObject* beam = laser->GetBehaviour<EnemyLaser>()->tiaLaser.get();
  ASSERT_NE(beam, nullptr);
  // Samples at 2.9, 3.1, 4.9 and 5.1 s: the beam is dark for the first 3 s, then lit from 3 to 5
  // s.
  Seconds(2.9f);
  EXPECT_FALSE(beam->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(beam->activeSelf());
  Seconds(1.8f);
  EXPECT_TRUE(beam->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(beam->activeSelf());
}

TEST_F(ShooterScenario, APipePlantStaysHiddenWhileTheHeroStandsAtItsPipe) {
  PlayUntilReady();
  auto* plant = Spawn("EnemyFlower", {pos().x + 8, kGroundTop + 1})->GetBehaviour<EnemyFlower>();
  // Waits for the plant to go down by itself, so the hero arrives while it is already hidden.
  for (int i = 0; i < 10 * 60 && !plant->InPipe(); ++i) Frame();
  ASSERT_TRUE(plant->InPipe());
  player()->gameObject().SetPosition({plant->gameObject().position().x - 1, pos().y, 0});
  // Long enough for a rise to show: once he has gone, 3.5 s is enough for the plant to come out.
  Seconds(6);
  EXPECT_TRUE(plant->InPipe()) << "held while he stands there";
  player()->gameObject().SetPosition({plant->gameObject().position().x - 6, pos().y, 0});
  Seconds(3.5f);
  EXPECT_FALSE(plant->InPipe()) << "rises again once he leaves";
}

TEST_F(ShooterScenario, AThrownDartHurtsOnceAndDropsAway) {
  PlayUntilReady();
  // A big hero loses his size instead of his life, so the hit can be read from isBig while
  // numDeath stays 0.
  MakeBig();
  eng::GameObject* o = Spawn("HammerDart", {pos().x + 3, pos().y + 0.3f});
  eng::Handle<HammerBullet> dart = o->GetBehaviour<HammerBullet>();
  dart->Fire(1, true);
  // Fire(1, true) sends it right, away from him; reversing the speed afterwards turns it at the
  // hero, who is 3 units to the left.
  dart->velocity.x = -10;  // at the hero
  for (int i = 0; i < 60 && dart && dart->hitsOnHero() == 0; ++i) Frame();
  ASSERT_TRUE(dart);
  EXPECT_EQ(dart->hitsOnHero(), 1);
  EXPECT_FALSE(player()->powerUps.isBig) << "it hurt him";
  EXPECT_TRUE(dart->destroy);
  Frames(30);
  // The dart may already have been removed during these 30 frames; the hit count can be read only
  // while the handle still holds.
  if (dart) {
    EXPECT_EQ(dart->hitsOnHero(), 1) << "never twice";
  }
  EXPECT_EQ(game->numDeath, 0);
}

TEST_F(ShooterScenario, ADartStopsAtTheFirstWallAndAHammerFliesThrough) {
  PlayUntilReady();
  const float wallX = pos().x + 8;
  Solid("Wall", {wallX, kGroundTop + 3}, {1, 6});
  eng::Handle<HammerBullet> dart = Spawn("HammerDart", {wallX - 3, kGroundTop + 2})->GetBehaviour<HammerBullet>();
  // Both are thrown from the same spot 3 units before the wall, and differ in template and in the
  // second argument: true for the dart, false for the hammer.
  dart->Fire(1, true);
  eng::Handle<HammerBullet> hammer = Spawn("HammerBullet", {wallX - 3, kGroundTop + 2})->GetBehaviour<HammerBullet>();
  hammer->Fire(1, false);
  // Read before any frame runs, so these are the launch speeds, untouched by gravity.
  EXPECT_FLOAT_EQ(hammer->velocity.x, 10) << "a throw to the right is never spread";
  EXPECT_FLOAT_EQ(hammer->velocity.y, 10);
  float hammerFarthest = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    // Keeps the largest x reached, as the hammer may be gone before the 60 frames end.
    if (hammer) hammerFarthest = std::max(hammerFarthest, hammer->gameObject().position().x);
  }
  EXPECT_FALSE(dart) << "gone at the wall";
  EXPECT_GT(hammerFarthest, wallX + 1) << "through it";
}

TEST_F(ShooterScenario, AHammerTurtleThrowsWhileTheHeroIsNear) {
  PlayUntilReady();
  eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/EnemyRua", levelRoot);
  auto* turtle = o->GetBehaviour<EnemyRua>();
  // Armed before the first frame after it is created, so it already has its hammers when it begins
  // to act.
  turtle->hasHammer = true;
  o->SetPosition({pos().x + 8, kGroundTop + 0.5f, 0});
  for (int i = 0; i < 4 * 60 && Count<HammerBullet>() == 0; ++i) Frame();
  EXPECT_GE(Count<HammerBullet>(), 1);
}

}  // namespace
}  // namespace game_test
