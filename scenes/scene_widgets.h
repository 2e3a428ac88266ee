// The few things every scene controller does with the widgets its scene data
// names: wire a button's click, grey a button out, set a text or a picture.
// Each does nothing when the widget (or the part of it asked for) is missing.
#pragma once

#include <functional>
#include <string>

namespace eng {
class GameObject;
}

namespace scene_widgets {

/// Calls `onClick` on each click of the widget's button (the game's button,
/// else a plain engine button); a disabled button ignores clicks.
void WireClick(eng::GameObject* widget, std::function<void()> onClick);
/// Enables the game button (normal look, clicks) or greys it out (no clicks).
void SetEnabled(eng::GameObject* widget, bool enabled);
bool IsEnabled(eng::GameObject* widget);
/// The text of the widget's UiText.
void SetText(eng::GameObject* widget, const std::string& text);
std::string TextOf(eng::GameObject* widget);
/// The picture of the widget's UiImage.
void SetPicture(eng::GameObject* widget, const std::string& picture);
void SetActive(eng::GameObject* widget, bool active);
/// Moves a widget under another parent widget where it stays on the screen
/// as it is now (anchored at the new parent's lower-left corner).
void MoveKeepingPlace(eng::GameObject* widget, eng::GameObject* parent);

}  // namespace scene_widgets
