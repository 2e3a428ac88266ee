// Power-up items out of an item block, on the fixture level: the rise out of
// the block before the item can be eaten, a grow item that stays where it
// rose and makes the hero big when he runs into it, a poison item that walks
// off its block a second later and turns at a turn marker, and a code that
// names no item.
#include "tests/game/game_session_env.h"

#include "engine/core/log.h"
#include "game/game_audio.h"
#include "game/skills/skill.h"
#include "tests/level/level_test_support.h"

namespace game_test {
namespace {

class SkillItemTest : public GameSessionTest {
 protected:
  /// An item copied under `block` at its centre, as an item block does, and shown.
  Skill* Release(eng::GameObject* block, SkillType type) {
    eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/Skill", block);
    o->SetLocalPosition({0, 0, 0});
    Skill* item = o->GetBehaviour<Skill>();
    item->Show(type, true);
    return item;
  }
  float Seconds(float s) const { return s / kFrame; }
};

TEST_F(SkillItemTest, AGrowItemRisesOutOfItsBlockThenStaysAndMakesTheHeroBig) {
  PlayUntilReady();
  // The block is a ground cell ahead of the hero: the item rises onto the
  // ground, into his way.
  eng::GameObject* block = Solid("Block", {kStartX + 4, kGroundTop - 0.5f}, {1, 1});
  Skill* item = Release(block, SkillType::BIG);
  EXPECT_EQ(LastGameSound(), "ITEM_SHOW");
  EXPECT_TRUE(item->spriteBig->activeSelf());
  EXPECT_FALSE(item->spritePoison->activeSelf());

  Frames(15);  // a quarter of a second: still rising
  EXPECT_GT(item->gameObject().localPosition().y, 0.2f);
  EXPECT_LT(item->gameObject().localPosition().y, 0.8f);
  EXPECT_FALSE(item->CollectSkill()) << "not eatable while it rises";

  Frames(Seconds(2));
  EXPECT_FLOAT_EQ(item->gameObject().localPosition().y, Skill::kRiseHeight);
  EXPECT_FLOAT_EQ(item->gameObject().position().x, kStartX + 4) << "a grow item stays where it rose";
  EXPECT_TRUE(item->eatAble);

  eng::ObjectHandle itemObject(&item->gameObject());
  for (int i = 0; i < 90 && !player()->powerUps.isBig; ++i) Frame({eng::Key::Right});
  EXPECT_TRUE(player()->powerUps.isBig);
  EXPECT_EQ(game->score, item->score);
  EXPECT_FALSE(item->spriteBig->activeSelf()) << "eaten: its picture goes at once";
  Frames(Seconds(Skill::kRemoveAfterEatenSeconds) + 2);
  EXPECT_FALSE(itemObject) << "and the item after its effect";
}

TEST_F(SkillItemTest, APoisonItemWalksOffItsBlockASecondLaterAndTurnsAtAMarker) {
  PlayUntilReady();
  eng::GameObject* block = Solid("Block", {kStartX + 6, kGroundTop + 3.5f}, {1, 1});
  const float markerX = kStartX + 12;
  eng::GameObject* marker = engine->activeScene().Instantiate("Prefabs/Level/ChangeDirect", levelRoot);
  marker->SetPosition({markerX, kGroundTop + 0.5f, 0});
  Skill* item = Release(block, SkillType::POISON);
  const float startX = item->gameObject().position().x;

  Frames(Seconds(Skill::kRiseSeconds + 0.9f));
  EXPECT_FALSE(item->run);
  EXPECT_FLOAT_EQ(item->gameObject().position().x, startX) << "it waits on its block for a second";
  float farthest = startX;
  int framesToTurn = 0;
  while (item->direct > 0 && framesToTurn++ < Seconds(8)) {
    Frame();
    farthest = std::max(farthest, item->gameObject().position().x);
  }
  ASSERT_EQ(item->direct, -1) << "it never turned; it got to x " << farthest;
  EXPECT_TRUE(item->run);
  EXPECT_NEAR(item->gameObject().position().y, kGroundTop + 0.4f, 0.05f) << "it fell off its block onto the ground";
  EXPECT_LT(farthest, markerX) << "it turned before the marker";

  // Still touching the marker for a few steps, it walks away and does not turn back.
  const float turnedAt = item->gameObject().position().x;
  Frames(30);
  EXPECT_EQ(item->direct, -1);
  EXPECT_LT(item->gameObject().position().x, turnedAt - 0.5f);
}

TEST_F(SkillItemTest, ACodeThatNamesNoItemReleasesNothingAndLogsOneLine) {
  PlayUntilReady();
  eng::GameObject* block = Solid("Block", {kStartX + 6, kGroundTop + 3.5f}, {1, 1});
  eng::GameObject* o = engine->activeScene().Instantiate("Prefabs/Level/Skill", block);
  eng::ObjectHandle itemObject(o);
  level_test::LogCapture log;
  o->GetBehaviour<Skill>()->Show(static_cast<SkillType>(7), true);
  Frames(Seconds(2));
  EXPECT_FALSE(itemObject);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("skill code 7"), std::string::npos) << log.errors[0];
}

}  // namespace
}  // namespace game_test
