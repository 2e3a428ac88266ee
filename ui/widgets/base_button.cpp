// BaseButton: pointer events to polled key states, with the shared feedback.
#include "ui/widgets/base_button.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "ui/widgets/button_pointer_relay.h"
#include "ui/widgets/button_sound.h"

// Turns pointer events into flags that game code polls, and gives the visual and sound feedback.
// OnCreate finds or adds the widget, hooks its events and records the normal scale and colours;
// OnPress and OnRelease then set the flags, the step latches and the look. Each edge is kept
// twice: down and up are used up by the first GetKeyDown or GetKeyUp, while the latches serve
// physics steps and survive reads. OnDisable ends a hold that no release event would end.
GAME_DEFINE_BEHAVIOUR(BaseButton)

void BaseButton::DescribeFields(eng::FieldList<BaseButton>& f) {
  f.add("soundButton", &BaseButton::soundButton)
      .add("disableAlphaRatio", &BaseButton::disableAlphaRatio)
      .add("deltaTimeDown", &BaseButton::deltaTimeDown)
      .add("useScale", &BaseButton::useScale)
      .add("useFade", &BaseButton::useFade)
      .add("enableSelect", &BaseButton::enableSelect)
      .add("isEnable", &BaseButton::isEnable)
      .add("click", &BaseButton::click)
      .add("down", &BaseButton::down)
      .add("up", &BaseButton::up)
      .add("press", &BaseButton::press);
}

void BaseButton::OnCreate() {
  eng::Button* widget = gameObject().GetBehaviour<eng::Button>();
  if (!widget) widget = gameObject().AddBehaviour<ButtonPointerRelay>();
  button_.Reset(widget);
  Hook(*widget);

  // Scale and colours are recorded before SetEnable below, which already recolours; recorded
  // afterwards, a dimmed look would become the normal one.
  normalScale = gameObject().localScale();
  if (auto* own = gameObject().GetBehaviour<eng::UiImage>()) images_.emplace_back(own, own->color);
  // Only direct children are recorded, and a child with both a text and an image counts as text.
  // Deeper descendants keep their colour.
  for (eng::GameObject* child : gameObject().children()) {
    if (auto* text = child->GetBehaviour<eng::UiText>()) texts_.emplace_back(text, text->color);
    else if (auto* image = child->GetBehaviour<eng::UiImage>()) images_.emplace_back(image, image->color);
  }
  SetEnable(isEnable);
}

void BaseButton::Hook(eng::Button& widget) {
  // The relay is tested first because it also reports presses while disabled, which the plain
  // button's callback lists do not.
  if (auto* relay = dynamic_cast<ButtonPointerRelay*>(&widget)) {
    relay->down = [this](const eng::PointerEvent&) { OnPress(); };
    relay->up = [this](const eng::PointerEvent&) { OnRelease(); };
    relay->enter = [this](const eng::PointerEvent& e) { HandleEnter(e); };
    relay->exit = [this](const eng::PointerEvent& e) { HandleExit(e); };
    return;
  }
  // A plain engine button only reports while interactable; the feedback is
  // the same otherwise.
  widget.onPress.push_back([this](const eng::PointerEvent&) { OnPress(); });
  widget.onRelease.push_back([this](const eng::PointerEvent&) { OnRelease(); });
  widget.onEnter.push_back([this](const eng::PointerEvent& e) { HandleEnter(e); });
  widget.onExit.push_back([this](const eng::PointerEvent& e) { HandleExit(e); });
}

eng::Button* BaseButton::button() const { return button_.get(); }

bool BaseButton::interactable() const {
  const eng::Button* b = button_.get();
  return b && b->interactable;
}

void BaseButton::HandleEnter(const eng::PointerEvent& e) {
  if (!e.pointerDown) return;
  // A finger that lands on the button enters it in the frame of its press,
  // and the press itself follows: only a finger slid on from elsewhere
  // presses here.
  const eng::PointerState* p = engine().input().FindPointer(e.pointerId);
  // For a touch landing on the button, pressed is still set in this frame, so returning here
  // avoids handling one press twice, with two sounds.
  if (p && p->pressed) return;
  OnPress();
}

void BaseButton::HandleExit(const eng::PointerEvent&) {
  // Leaving counts as a release only for a button that is held; a hovering
  // mouse passing over it releases nothing.
  if (click) OnRelease();
}

void BaseButton::OnPress() {
  // Played before the interactable check, so a disabled button whose widget reports the press
  // still sounds but changes no state.
  if (soundButton != 0) PlayButtonSound(soundButton);
  if (!interactable()) return;
  if (useScale) gameObject().SetLocalScale(normalScale * kPressedScale);
  if (useFade) Recolour(disableAlphaRatio);
  if (pointerDown) pointerDown();
  click = true;
  down = true;
  pressedForStep_.Set(engine().clock());
  timeDown = AppUtils::CurrentTimeMiliseconds();
  // Drops a release nobody has polled yet, so a new press is not followed at once by the old
  // GetKeyUp.
  up = false;
  press = true;
}

void BaseButton::OnRelease() {
  if (!interactable()) return;
  if (!click) return;  // the release of a press already ended by sliding off
  if (useScale) gameObject().SetLocalScale(normalScale);
  if (useFade) Recolour(1);
  if (pointerUp) pointerUp();
  click = false;
  up = true;
  releasedForStep_.Set(engine().clock());
  press = false;
  // Recolours last, so an unselected button goes back to its dimmed alpha instead of staying at
  // the full one set above.
  SetSelect(enableSelect);
}

void BaseButton::Update() {
  if (press && pointerPress) pointerPress();
}

void BaseButton::OnDisable() {
  // A hidden button cannot be lifted: end its hold so no key stays down.
  if (!click) return;
  // Does what OnRelease does to the flags, but without its interactable check, so a button
  // disabled during the hold is let go too. The pointerUp listener is not called.
  click = false;
  press = false;
  up = true;
  releasedForStep_.Set(engine().clock());
  if (useScale) gameObject().SetLocalScale(normalScale);
}

bool BaseButton::GetKeyDown() {
  if (!down) return false;
  // The flag is cleared even when the press is too old, so a late poll discards it. With the
  // default 200 ms, a press at 1000 counts when polled at 1199 but not at 1200.
  down = false;
  return AppUtils::CurrentTimeMiliseconds() - timeDown < deltaTimeDown;
}

// Reading the latch against the engine clock leaves it set, so several callers in one step get the
// same answer.
bool BaseButton::PressedSinceStep() const { return pressedForStep_.Get(engine().clock()); }

bool BaseButton::ReleasedSinceStep() const { return releasedForStep_.Get(engine().clock()); }

bool BaseButton::GetKeyUp() {
  if (!up) return false;
  up = false;
  return true;
}

void BaseButton::SetEnable(bool enable) {
  if (eng::Button* b = button_.get()) b->SetInteractable(enable);
  isEnable = enable;
  Recolour(enable ? 1.f : disableAlphaRatio);
}

void BaseButton::SetSelect(bool enable) {
  enableSelect = enable;
  // Replaces the alpha set by SetEnable rather than combining with it: the later of the two calls
  // decides the look.
  Recolour(enable ? 1.f : kUnselectedAlpha);
}

void BaseButton::AddPointerListener(std::function<void()> onDown, std::function<void()> onUp,
                                    std::function<void()> onHold) {
  pointerDown = std::move(onDown);
  pointerUp = std::move(onUp);
  pointerPress = std::move(onHold);
}

void BaseButton::Recolour(float alphaFactor) {
  auto apply = [alphaFactor](auto& list) {
    // Works from the recorded colour, never the current one, so repeated calls do not add up: a
    // normal alpha of 0.5 at factor 0.6 gives 0.3 however often it is applied. Graphics destroyed
    // since creation are skipped through their handles.
    for (auto& [graphic, normal] : list)
      if (eng::UiGraphic* g = graphic.get()) g->color = {normal.r, normal.g, normal.b, normal.a * alphaFactor};
  };
  apply(images_);
  apply(texts_);
}
