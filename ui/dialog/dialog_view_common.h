// What every dialog view shares, whatever its request type: the timing of
// the open and close effects, the Back key, and which open view is on top
// (only the top view answers the Back key, so Back closes one dialog at a
// time: a shop over the pause dialog first).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/focus_navigator.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class WidgetRef;

class DialogViewCommon {
 public:
  /// Scale-in of the inner panel, seconds.
  static constexpr float kOpenSeconds = 0.3f;
  /// Scale-out of the inner panel, seconds.
  static constexpr float kCloseSeconds = 0.2f;

  DialogViewCommon();
  virtual ~DialogViewCommon();
  DialogViewCommon(const DialogViewCommon&) = delete;
  DialogViewCommon& operator=(const DialogViewCommon&) = delete;

  /// Showing a request and not closing.
  virtual bool IsOpen() const = 0;
  /// Whether the view answers the Back key (a toast does not, and does not
  /// hide the dialog under it from it).
  virtual bool TakesBackKey() const { return true; }
  /// Whether the arrow keys move a focus over the view's buttons and Enter or
  /// Space presses the focused one (a view that types text keeps its keys).
  virtual bool UsesKeyboardFocus() const { return true; }
  /// The widget the keyboard focus starts on (the view's main action); an
  /// unset one leaves the choice to the focus (the largest button).
  virtual const WidgetRef* DefaultFocus() const { return nullptr; }

  /// Some view that takes the Back key is open. The scenes ask this before
  /// they answer Back themselves: DialogManager's flag is cleared by the
  /// first of two stacked dialogs to close, while the other is still open.
  static bool AnyOpenView();
  /// Escape or Menu went down this frame.
  static bool BackKeyPressed(eng::Engine& engine);
  /// No open view that takes the Back key comes after `view` under its parent.
  static bool IsTopView(const eng::GameObject& view);
  /// Calls `onClick` on each click of the widget's button (its BaseButton's
  /// widget, or a plain engine Button); a disabled button ignores clicks.
  /// Nothing when the widget or its button is missing.
  static void WireClick(const WidgetRef& widget, std::function<void()> onClick);
  /// The pointer widget of `widget`'s button (its BaseButton's, or a plain
  /// engine Button), or nullptr.
  static eng::Button* ButtonOf(const WidgetRef* widget);
  /// Enables or disables (grays, ignores clicks) the game button of `widget`.
  static void SetButtonEnabled(const WidgetRef& widget, bool enable);
  /// The game button of `widget` exists and is enabled.
  static bool IsButtonEnabled(const WidgetRef& widget);
  /// The look of the keyboard focus on the game's buttons.
  static eng::FocusNavigator::Style FocusStyle();
  /// The one error line of a view whose template lacks widgets.
  static void ReportMissingWidgets(const std::string& typeName, const std::vector<std::string>& missing);
};
