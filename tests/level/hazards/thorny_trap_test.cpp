// Thorn blocks and traps: who gets hurt or killed, star power, the playing
// gate, the trap's delayed and pausable animation.
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "level/hazards/thorny.h"
#include "level/hazards/trap.h"
#include "tests/level/hazards/hazard_fixture.h"

namespace hazard_test {
namespace {

// What an enemy's data carries for traps.
class EnemyData : public eng::Behaviour {
  ENGINE_BEHAVIOUR(EnemyData, eng::Behaviour)
 public:
  bool ignoreTrap = false;
  // This class is local to the test file, so a trap can reach the flag only through the names
  // registered here. Renaming the class or the field would break that lookup.
  static void DescribeFields(eng::FieldList<EnemyData>& f) { f.add("ignoreTrap", &EnemyData::ignoreTrap); }
};
ENGINE_DEFINE_BEHAVIOUR(EnemyData)

class ThornyTrapTest : public HazardFixture {
 protected:
  template <class T>
  T* Hazard(const char* name) {
    // The hazard stands at x 3, clear of the hero, so that only the direct OnTriggerEnter calls
    // count and physics adds no contact of its own.
    eng::GameObject* o = scene().CreateObject(name);
    o->SetPosition({3, 0, 0});
    o->AddBehaviour<eng::BoxCollider>()->SetTrigger(true);
    return o->AddBehaviour<T>();
  }
  Trap* MakeTrap(float delay) {
    eng::GameObject* o = scene().CreateObject("Trap");
    o->AddBehaviour<eng::SpriteRenderer>();
    auto* anim = o->AddBehaviour<eng::SpriteAnimator>();
    anim->states = {{"Run", {"a.svg", "b.svg"}, 10, true}};
    // The delay has to be set before Attach, which is why AddBehaviour, creating and attaching in
    // one call, is not used here.
    auto* t = new Trap();
    t->delayTime = delay;
    o->Attach(std::unique_ptr<eng::Behaviour>(t));
    return t;
  }
  // This sends only the event. The session's phase is a separate field that the tests set
  // themselves.
  static void Pause(bool pause) {
    GamePauseEvent e;
    e.pause = pause;
    EventManager::PushEvent(e);
  }
};

TEST_F(ThornyTrapTest, HurtsTheHeroUnlessStarPowered) {
  struct Case {
    bool star, hurt;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    hero->hits = 0;
    hero->star = c.star;
    // One thorn and one trap each hit once, hence the 2 expected below; hits is reset per case so
    // the rounds do not add up.
    Hazard<Thorny>("Thorn")->OnTriggerEnter(*heroBox);
    Hazard<Trap>("Trap")->OnTriggerEnter(*heroBox);
    EXPECT_EQ(hero->hits, c.hurt ? 2 : 0) << "star " << c.star;
  }
}

TEST_F(ThornyTrapTest, NothingHappensWhileNotPlaying) {
  for (Phase phase : {Phase::Ready, Phase::Paused}) {
    game.phase = phase;
    Hazard<Thorny>("Thorn")->OnTriggerEnter(*heroBox);
    Hazard<Thorny>("Thorn")->OnTriggerEnter(Enemy("Goomba"));
    Hazard<Trap>("Trap")->OnTriggerEnter(*heroBox);
  }
  EXPECT_FALSE(HeroHurt());
  EXPECT_TRUE(killed.empty());
}

TEST_F(ThornyTrapTest, ThornsKillEveryEnemyAndTrapsOnlyWhenSetAndNotIgnored) {
  Hazard<Thorny>("Thorn")->OnTriggerEnter(Enemy("A"));
  // This trap keeps the default enemyDie, so B must be missing from the list at the end.
  Trap* sparing = Hazard<Trap>("Trap");
  sparing->OnTriggerEnter(Enemy("B"));
  Trap* killing = Hazard<Trap>("Trap");
  killing->enemyDie = true;
  killing->OnTriggerEnter(Enemy("C"));
  eng::Collider& spared = Enemy("D");
  spared.gameObject().AddBehaviour<EnemyData>()->ignoreTrap = true;
  killing->OnTriggerEnter(spared);
  Hazard<Thorny>("Thorn")->OnTriggerEnter(spared);
  // D appears once: the trap spared it because of ignoreTrap, while the thorn does not heed that
  // flag. The order is the order of the calls.
  EXPECT_EQ(killed, (std::vector<std::pair<std::string, int>>{{"A", 1}, {"C", 1}, {"D", 1}}));
}

TEST_F(ThornyTrapTest, TouchingThornsThroughPhysicsHurtsOnce) {
  Thorny* thorn = Hazard<Thorny>("Thorn");
  // Moving the thorn onto the hero lets the engine report the contact itself, and three frames
  // keep it going past the first touch.
  thorn->gameObject().SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_EQ(hero->hits, 1) << "one contact, one hit, however long it lasts";
}

TEST_F(ThornyTrapTest, TrapAnimationStartsAfterItsDelayAndFreezesWhilePaused) {
  Trap* trap = MakeTrap(0.5f);
  EXPECT_FALSE(trap->animationOn());
  // 0.4 s and then 0.2 s more bracket the delay of 0.5 s.
  Seconds(0.4f);
  EXPECT_FALSE(trap->animationOn());
  Seconds(0.2f);
  EXPECT_TRUE(trap->animationOn());
  Pause(true);
  EXPECT_FALSE(trap->animationOn());
  // The session is still in its paused phase when the resume event arrives, so resuming must not
  // depend on being in play.
  game.phase = Phase::Paused;
  Pause(false);
  EXPECT_TRUE(trap->animationOn());
  game.phase = Phase::Ready;
  Pause(true);
  EXPECT_TRUE(trap->animationOn()) << "a pause outside play changes nothing";
}

}  // namespace
}  // namespace hazard_test
