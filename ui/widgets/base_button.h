// BaseButton: the game's button. It turns pointer events on its widget into
// key states the game polls once per frame (down, up, held) with a validity
// window for presses, and edges kept for the next physics step, and gives the feedback every button of
// the game shares: a click sound, a bigger look or a fade while pressed, a
// dimmed look when disabled or unselected. A finger that slides onto the
// button presses it and sliding off releases it, so a thumb can roll from
// the left button to the right one without lifting.
//
// The widget is the eng::Button on the same object; when there is none a
// ButtonPointerRelay is added, which also reports presses while disabled.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/step_latch.h"
#include "foundation/base_behaviour.h"

namespace eng {
class Button;
class UiGraphic;
struct PointerEvent;
}  // namespace eng

class BaseButton : public BaseBehaviour {
  GAME_BEHAVIOUR(BaseButton, BaseBehaviour)
 public:
  /// Alpha factor of an unselected button (SetSelect(false)).
  static constexpr float kUnselectedAlpha = 0.48f;
  /// Scale factor while pressed, when useScale is set.
  static constexpr float kPressedScale = 1.2f;

  /// Sound id played on every press (ESound; 0 plays nothing, 4 the click).
  int soundButton = 4;
  /// Local scale restored on release; recorded at creation.
  eng::Vec3 normalScale{1, 1, 1};
  /// Alpha factor of a disabled button and of the pressed look when fading.
  float disableAlphaRatio = 0.6f;
  /// Pressed and not yet released.
  bool click = false;
  /// Wall-clock time of the last press, UTC ms.
  int64_t timeDown = 0;
  /// A press counts only when polled within this many ms of it.
  int64_t deltaTimeDown = 200;
  bool useScale = true;
  bool useFade = false;
  bool enableSelect = true;
  bool isEnable = true;
  /// Edge and level flags polled by the game (see GetKeyDown and friends).
  bool down = false, up = false, press = false;

  /// Optional listeners, called on press, release and (the hold one) while held.
  std::function<void()> pointerDown, pointerUp, pointerPress;

  static void DescribeFields(eng::FieldList<BaseButton>& f);

  /// True once per press, and only when polled within deltaTimeDown ms of it.
  bool GetKeyDown();
  /// True once per release.
  bool GetKeyUp();
  /// Held now.
  bool GetKeyPress() const { return press; }
  /// For code run per physics step: pressed, or released, after the previous
  /// step. Unlike GetKeyDown and GetKeyUp these are not used up by a read, so
  /// a frame's poll cannot take a release away from the next step.
  bool PressedSinceStep() const;
  bool ReleasedSinceStep() const;
  void SetEnable(bool enable);
  void SetSelect(bool enable);
  void AddPointerListener(std::function<void()> onDown, std::function<void()> onUp,
                          std::function<void()> onHold);

  /// The widget found (or made) at creation.
  eng::Button* button() const;
  /// The display elements recoloured by the button, with their normal colours.
  const std::vector<std::pair<eng::Handle<eng::UiGraphic>, eng::Color>>& images() const { return images_; }
  const std::vector<std::pair<eng::Handle<eng::UiGraphic>, eng::Color>>& texts() const { return texts_; }

  // --- pointer input (from the widget; public so tests and menus can drive them)
  void OnPress();
  void OnRelease();

  void Update() override;
  void OnDisable() override;

 protected:
  void OnCreate() override;

 private:
  void Hook(eng::Button& widget);
  void HandleEnter(const eng::PointerEvent& e);
  void HandleExit(const eng::PointerEvent& e);
  /// Every image and text at its normal colour with alpha times `alphaFactor`.
  void Recolour(float alphaFactor);
  bool interactable() const;

  eng::Handle<eng::Button> button_;
  eng::StepLatch pressedForStep_, releasedForStep_;
  std::vector<std::pair<eng::Handle<eng::UiGraphic>, eng::Color>> images_, texts_;
};
