// The three-star view: the instant display, and the star-by-star effect's
// timing, scale, sounds and the stars it leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/core/test_engine.h"
#include "ui/widgets/view_3_star.h"

namespace {

constexpr const char* kEmpty = "empty.svg";
constexpr const char* kFull = "full.svg";

// Builds a view over three child stars, numbered 0 to 2, whose own scale is 0.5 rather than 1, so
// a check on the scale shows whether the effect multiplies the star's own scale or overwrites it.
class View3StarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Scene& scene = engine.activeScene();
    eng::GameObject* root = scene.CreateObject("Stars");
    view = root->AddBehaviour<View3Star>();
    view->starSprites = {kEmpty, kFull};
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* star = scene.CreateObject("Star" + std::to_string(i), root);
      star->SetLocalScale({0.5f, 0.5f, 1});
      images.push_back(star->AddBehaviour<eng::UiImage>());
      view->starImages.emplace_back();
      view->starImages.back().target.Reset(star);
    }
    // The sound hook is static and this lambda captures the fixture, so TearDown clears it before
    // the fixture is destroyed.
    View3Star::playSound = [this](const std::string& s) { sounds.push_back(s); };
  }
  void TearDown() override { View3Star::playSound = nullptr; }

  // Takes a time counted from the start of the test, not a duration: RunTo(0.45f) followed by
  // RunTo(0.6f) steps 27 frames and then 9 more. The small tolerance keeps rounding in the summed
  // 1/60 steps from adding an extra frame.
  void RunTo(float seconds) {
    while (elapsed_ + 1e-4f < seconds) {
      engine.Step();
      elapsed_ += 1.f / 60;
    }
  }
  std::vector<std::string> Pictures() const {
    std::vector<std::string> out;
    for (const eng::UiImage* img : images) out.push_back(img->picture);
    return out;
  }
  float ScaleOf(int i) const { return images[static_cast<size_t>(i)]->gameObject().localScale().x; }

  eng::Engine engine{eng::test::HeadlessConfig()};
  View3Star* view = nullptr;
  std::vector<eng::UiImage*> images;
  std::vector<std::string> sounds;
  float elapsed_ = 0;
};

TEST_F(View3StarTest, WithoutEffectShowsTheCountAtOnceAndSilently) {
  view->SetStar(2, false);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{kFull, kFull, kEmpty}));
  view->SetStar(0, false);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{kEmpty, kEmpty, kEmpty}));
  EXPECT_TRUE(sounds.empty());
}

TEST_F(View3StarTest, EffectFillsTwoStarsOneSecondApartAndLeavesTheThird) {
  // Starting from three full stars makes an emptied star differ from one the effect has not
  // touched.
  view->SetStar(3, false);
  view->SetStar(2, true);
  RunTo(0.45f);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{kFull, kFull, kFull}));  // waiting 0.5 s first
  RunTo(0.6f);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{kEmpty, kFull, kFull}));  // star 0 starts empty
  RunTo(1.25f);
  EXPECT_NEAR(ScaleOf(0), 0.55f, 0.01f);  // 1.1 x after 0.75 s
  RunTo(1.4f);
  EXPECT_EQ(images[0]->picture, kEmpty);
  RunTo(1.5f);
  EXPECT_EQ(images[0]->picture, kFull);  // filled after settling back (0.5 + 0.95 s)
  EXPECT_NEAR(ScaleOf(0), 0.5f, 0.001f);
  EXPECT_EQ(sounds, (std::vector<std::string>{"STAR_1"}));
  EXPECT_EQ(images[1]->picture, kEmpty);
  // Star 1 runs one second behind star 0, so it fills at 0.5 + 1 + 0.95 = 2.45 s, between these
  // two checks.
  RunTo(2.4f);
  EXPECT_EQ(images[1]->picture, kEmpty);
  RunTo(2.5f);
  EXPECT_EQ(images[1]->picture, kFull);
  // A third star would have filled by 3.45 s, so the missing third sound shows that star 2 was
  // never started. It stays full from the first call, which is why FilledCount gives 3 after
  // SetStar(2, true).
  RunTo(5);
  EXPECT_EQ(sounds, (std::vector<std::string>{"STAR_1", "STAR_2"}));
  EXPECT_EQ(Pictures(), (std::vector<std::string>{kFull, kFull, kFull}));
  EXPECT_NEAR(ScaleOf(2), 0.5f, 0.001f);
  EXPECT_EQ(view->FilledCount(), 3);
}

TEST_F(View3StarTest, ANewCallCancelsARunningEffect) {
  view->SetStar(3, true);
  RunTo(1.0f);  // star 0 growing
  view->SetStar(1, false);
  EXPECT_NEAR(ScaleOf(0), 0.5f, 0.001f);
  // Runs past 1.45, 2.45 and 3.45 s, when the cancelled effect would have filled its stars and
  // played their sounds.
  RunTo(5);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(Pictures(), (std::vector<std::string>{kFull, kEmpty, kEmpty}));
}

}  // namespace
