// View3Star: three star pictures showing how many stars a level earned (the
// HUD, the level-complete dialog, level-select items). SetStar shows a count
// at once, or fills the stars one by one with a grow-and-settle effect and a
// sound per star.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/render/picture_use.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

namespace eng {
class UiImage;
}

class View3Star : public eng::Behaviour, public eng::PictureAlternates {
  ENGINE_BEHAVIOUR(View3Star, eng::Behaviour)
 public:
  /// The star effect's timing, seconds.
  static constexpr float kEffectStartDelay = 0.5f;
  static constexpr float kGrowSeconds = 0.75f;
  static constexpr float kSettleSeconds = 0.2f;
  static constexpr float kBetweenStars = 1;
  /// How much bigger a star grows before it settles and fills.
  static constexpr float kGrowScale = 1.1f;

  /// One object per star, each with a UiImage.
  std::vector<eng::ObjectRef> starImages;
  /// Pictures: index 0 the empty star, 1 the filled star.
  std::vector<std::string> starSprites;
  /// Each star image's local scale, taken at creation.
  std::vector<eng::Vec3> normalScales;

  /// Plays a sound by its name ("STAR_1", "STAR_2", "STAR_3"); the game sets
  /// it so the widgets need not know the sound manager. Empty: silent.
  static std::function<void(const std::string& sound)> playSound;

  static void DescribeFields(eng::FieldList<View3Star>& f);

  /// Shows `star` filled stars: at once, or with the effect, in which case
  /// images at index `star` and above are left as they are.
  void SetStar(int star, bool effect);
  /// The number of star images now showing the filled picture.
  int FilledCount() const;

  void Awake() override;
  void OnDestroy() override { starTween_.Kill(); }
  /// Each star image may show either picture.
  void AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const override;

 private:
  void CaptureNormalScales();
  eng::UiImage* Image(size_t i) const;
  void ShowSprite(size_t i, bool filled);
  void StopEffect();
  eng::Routine StarEffect(int star);

  eng::Sequence starTween_;
};
