// ControlsPanel: shows the touch buttons to touch players and hides them from
// keyboard and gamepad players (see the header).
#include "game/controls/controls_panel.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "foundation/handler_list.h"
#include "game/controls/desktop_placement.h"
#include "foundation/player_settings.h"
#include "ui/widgets/base_button.h"

GAME_DEFINE_BEHAVIOUR(ControlsPanel)

namespace {
// The keys that steer the hero: pressing any of them means keys are in use.
constexpr eng::Key kSteeringKeys[] = {eng::Key::Left, eng::Key::Right, eng::Key::Up, eng::Key::Down, eng::Key::B};
}  // namespace

void ControlsPanel::DescribeFields(eng::FieldList<ControlsPanel>& f) {
  f.add("touchButtons", &ControlsPanel::touchButtons).add("hideWithKeys", &ControlsPanel::hideWithKeys);
  f.add("placedButtons", &ControlsPanel::placedButtons);
}

void ControlsPanel::SetTouchMode(bool touch) {
  touchMode_ = touch;
  for (eng::ObjectRef& ref : touchButtons)
    if (eng::GameObject* o = ref.get()) o->SetActive(touch);
  PlaceButtons();
}

void ControlsPanel::PlaceButtons() {
  // Not under a finger or a mouse button that is down: the press that
  // switched the mode may be on one of these buttons, and its release
  // must find it where it was pressed.
  for (const eng::PointerState& p : engine().input().pointers())
    if (p.down || p.released) return;
  placedTouch_ = touchMode_;
  for (eng::ObjectRef& ref : placedButtons)
    if (eng::GameObject* o = ref.get())
      if (auto* placement = o->GetBehaviour<DesktopPlacement>()) placement->Apply(touchMode_);
}

void ControlsPanel::ApplyLook(float scale, float opacity) {
  if (dataScales_.size() != touchButtons.size()) {
    dataScales_.clear();
    for (eng::ObjectRef& ref : touchButtons) dataScales_.push_back(ref ? ref->localScale() : eng::Vec3{1, 1, 1});
  }
  for (size_t i = 0; i < touchButtons.size(); ++i) {
    eng::GameObject* o = touchButtons[i].get();
    if (!o) continue;
    const eng::Vec3 s = dataScales_[i] * scale;
    o->SetLocalScale(s);
    auto* game = o->GetBehaviour<BaseButton>();
    if (game) game->normalScale = s;  // a press grows it from here
    // The widget's tints carry the opacity, so the pressed look keeps it too.
    if (eng::Button* b = game ? game->button() : o->GetBehaviour<eng::Button>()) {
      b->normalTint.a = opacity;
      b->pressedTint.a = opacity;
    }
  }
}

void ControlsPanel::Start() {
  ApplyLook(player_settings::ButtonScale(), player_settings::ButtonOpacity());
  // The session has found the buttons by now (it looks them up while they
  // still show), and the first frame is drawn after this.
  const eng::Input& input = engine().input();
  if (hideWithKeys) SetTouchMode(input.touchSeen() || eng::Input::TouchFirstPlatform());
}

void ControlsPanel::Update() {
  if (placedTouch_ != touchMode_) PlaceButtons();
  if (!hideWithKeys) return;
  const eng::Input& input = engine().input();
  bool touched = false;
  for (const eng::PointerState& p : input.pointers()) touched |= p.pressed && p.id != eng::kMousePointerId;
  bool keyed = false;
  for (eng::Key k : kSteeringKeys) keyed |= input.Pressed(k);
  if (touched && !touchMode_) SetTouchMode(true);
  else if (keyed && !touched && touchMode_) SetTouchMode(false);
}
