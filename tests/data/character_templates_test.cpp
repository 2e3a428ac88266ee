// The ten characters' animator templates as the player uses them: each has a
// small (active) and a big (inactive) animator holding every animation the
// player's states play, every frame is a picture of its form's size, the
// flag landing moves the slide on to its landed pose, and the preview scene
// that shows them all loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/render/sprite_animator.h"
#include "tests/engine/core/test_engine.h"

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

INSTANTIATE_TEST_SUITE_P(AllCharacters, CharacterTemplatesTest, ::testing::Range(0, 10));

TEST(CharacterPreviewTest, SceneLoadsWithAllTenCharacters) {
  eng::Engine engine(eng::test::HeadlessConfig(TEST_DATA_DIR));
  engine.LoadScene("CharacterPreview");
  eng::GameObject* cast = engine.Find("Cast");
  ASSERT_NE(cast, nullptr);
  EXPECT_EQ(cast->children().size(), 10u);
}

}  // namespace
