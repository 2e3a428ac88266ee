// The ten characters' animator templates as the player uses them: each has a
// small (active) and a big (inactive) animator holding every animation the
// player's states play, every frame is a picture of its form's size, the
// flag landing moves the slide on to its landed pose, the colliders fit the
// body in the pictures, and the preview scene that shows them all loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/render/sprite_animator.h"
#include "game/player/player.h"
#include "tests/engine/core/test_engine.h"
#include "tools/collider_fit/character_fit.h"

namespace {

// Animations the player's state changes ask for by name.
const char* const kPlayedStates[] = {"Idle", "Run", "Jump1", "Jump2", "Jump3", "Jump",
                                     "Die",  "Final", "Win", "Swim", "IdleHome"};

std::string ReadHead(const std::string& path) {
  std::ifstream in(path);
  std::string head(200, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

class CharacterTemplatesTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig(TEST_DATA_DIR)); }
  eng::GameObject* Spawn() {
    return engine->templates().Instantiate(engine->activeScene(), "Prefabs/Player/anim/Player" + std::to_string(GetParam()),
                                           nullptr);
  }
  std::unique_ptr<eng::Engine> engine;
};

TEST_P(CharacterTemplatesTest, BothFormsHoldEveryPlayedAnimationWithFramesOfTheirSize) {
  eng::GameObject* anim = Spawn();
  struct Form {
    const char* child;
    bool active;
    const char* viewBox;
  } forms[] = {{"Small", true, "viewBox=\"0 0 128 128\""}, {"Big", false, "viewBox=\"0 0 128 256\""}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.child);
    eng::GameObject* child = anim->FindChild(form.child);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->activeSelf(), form.active);
    auto* animator = child->GetBehaviour<eng::SpriteAnimator>();
    ASSERT_NE(animator, nullptr);
    for (const char* name : kPlayedStates) EXPECT_TRUE(animator->HasState(name)) << name;
    for (const eng::AnimationState& s : animator->states) {
      EXPECT_FALSE(s.frames.empty()) << s.name;
      for (const std::string& frame : s.frames) {
        const std::string file = std::string(TEST_DATA_DIR) + "/" + frame;
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << frame;
        EXPECT_NE(ReadHead(file).find(form.viewBox), std::string::npos) << frame << " is not a " << form.child << " picture";
      }
    }
  }
}

TEST_P(CharacterTemplatesTest, FlagSlideMovesToTheLandedPoseOnInGround) {
  eng::GameObject* anim = Spawn();
  for (const char* child : {"Small", "Big"}) {
    SCOPED_TRACE(child);
    eng::GameObject* form = anim->FindChild(child);
    form->SetActive(true);
    auto* animator = form->GetBehaviour<eng::SpriteAnimator>();
    ASSERT_TRUE(animator->Play("Final", true));
    engine->Step();
    EXPECT_EQ(animator->currentState(), "Final");
    animator->SetBool("InGround", true);
    engine->Step();
    EXPECT_EQ(animator->currentState(), "FinalGround");
  }
}

// The colliders are fitted to the pictures by tools/collider_fit; pictures
// redrawn without fitting again leave the hero standing on air or sunk in walls.
TEST_P(CharacterTemplatesTest, CollidersFitTheBodyInThePictures) {
  app::RegisterGameTypes(engine->types());
  collider_fit::CharacterBoxes fit;
  std::string error;
  ASSERT_TRUE(collider_fit::FitCharacter(TEST_DATA_DIR, GetParam(), fit, &error)) << error;
  eng::GameObject* hero =
      engine->templates().Instantiate(engine->activeScene(), collider_fit::CharacterTemplate(GetParam()), nullptr);
  const Player* player = hero->GetBehaviour<Player>();
  ASSERT_NE(player, nullptr);
  struct Form {
    const char* name;
    const collider_fit::Box& fitted;
    eng::Vec2 size, offset;
  } forms[] = {
      {"small", fit.small, player->colider2DSizeSmall, player->collider2DPosSmall},
      {"big", fit.big, player->colider2DSizeBig, player->collider2DPosBig},
      {"small swimming", fit.smallSwim, player->colider2DSizeSmallSwim, player->collider2DPosSmallSwim},
      {"big swimming", fit.bigSwim, player->colider2DSizeBigSwim, player->collider2DPosBigSwim},
  };
  constexpr float kPixel = 1.f / collider_fit::kPixelsPerUnit;
  for (const Form& f : forms) {
    EXPECT_NEAR(f.size.x, f.fitted.size.x, kPixel) << f.name;
    EXPECT_NEAR(f.size.y, f.fitted.size.y, kPixel) << f.name;
    EXPECT_NEAR(f.offset.x, f.fitted.offset.x, kPixel) << f.name;
    EXPECT_NEAR(f.offset.y, f.fitted.offset.y, kPixel) << f.name;
  }
  // The growth effect lifts the hero by the difference of the two feet.
  EXPECT_NEAR((fit.small.offset.y - fit.small.size.y / 2) - (fit.big.offset.y - fit.big.size.y / 2), 0.5f, 2 * kPixel);
}

INSTANTIATE_TEST_SUITE_P(AllCharacters, CharacterTemplatesTest, ::testing::Range(0, 10));

TEST(CharacterPreviewTest, SceneLoadsWithAllTenCharacters) {
  eng::Engine engine(eng::test::HeadlessConfig(TEST_DATA_DIR));
  engine.LoadScene("CharacterPreview");
  eng::GameObject* cast = engine.Find("Cast");
  ASSERT_NE(cast, nullptr);
  EXPECT_EQ(cast->children().size(), 10u);
}

}  // namespace
