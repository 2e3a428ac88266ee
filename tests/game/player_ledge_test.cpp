// The hero against a ledge, as the player sees him: every character, small
// and big, walking off the end of the ground must be falling by the time the
// whole of his picture is past the edge, never standing on air beside it.
#include <map>
#include <tuple>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "level/skill_type.h"
#include "tests/game/game_session_env.h"
#include "tools/collider_fit/picture_fit.h"

namespace game_test {
namespace {

class PlayerLedgeTest : public GameSessionTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  /// Where the drawn picture's back edge is (world x), walking right.
  float PictureBackEdge() {
    eng::GameObject* form = player()->powerUps.isBig ? player()->animBig.get() : player()->animSmall.get();
    const auto* sprite = form->GetBehaviour<eng::SpriteRenderer>();
    auto it = reach_.find(sprite->sprite);
    if (it == reach_.end()) {
      collider_fit::Mask mask;
      std::string error;
      EXPECT_TRUE(collider_fit::LoadMask(std::string(TEST_DATA_DIR) + "/" + sprite->sprite, sprite->size, mask, &error))
          << error;
      it = reach_.emplace(sprite->sprite, collider_fit::OpaqueReach(mask)).first;
    }
    return form->position().x + it->second.left * form->lossyScale().x;
  }
  std::map<std::string, collider_fit::Reach> reach_;
};

TEST_P(PlayerLedgeTest, FallsOnceHisPictureIsPastTheLedge) {
  const auto [character, big] = GetParam();
  groundEnd = 8;
  GameManager::SetCharacterEquipped(static_cast<Constant::CharacterId>(character));
  PlayUntilReady();
  if (big) {
    player()->EatSkill(SkillType::BIG, false, false);
    Frames(10);
  }
  ASSERT_EQ(player()->powerUps.isBig, big);
  ASSERT_TRUE(player()->isGrounded());
  int airborne = 0;
  for (int frame = 0; frame < 240 && airborne < 5; ++frame) {
    Frame({eng::Key::Right});
    if (!player()->isGrounded()) {
      ++airborne;
      continue;
    }
    ASSERT_EQ(airborne, 0) << "landed again after leaving the ledge";
    ASSERT_LE(PictureBackEdge(), groundEnd) << "standing on air at frame " << frame << ", hero at x "
                                            << pos().x;
  }
  EXPECT_EQ(airborne, 5) << "never walked off the ledge";
}

INSTANTIATE_TEST_SUITE_P(EveryCharacterSmallAndBig, PlayerLedgeTest,
                         ::testing::Combine(::testing::Range(0, 10), ::testing::Bool()));

}  // namespace
}  // namespace game_test
