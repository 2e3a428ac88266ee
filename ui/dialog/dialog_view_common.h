// What every dialog view shares, whatever its request type: the timing of
// the open and close effects, the Back key, and which open view is on top
// (only the top view answers the Back key, so Back closes one dialog at a
// time: a shop over the pause dialog first).
#pragma once

#include <functional>
#include <string>
#include <vector>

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

  virtual ~DialogViewCommon() = default;

  /// Showing a request and not closing.
  virtual bool IsOpen() const = 0;
  /// Whether the view answers the Back key (a toast does not, and does not
  /// hide the dialog under it from it).
  virtual bool TakesBackKey() const { return true; }

  /// Escape or Menu went down this frame.
  static bool BackKeyPressed(eng::Engine& engine);
  /// No open view that takes the Back key comes after `view` under its parent.
  static bool IsTopView(const eng::GameObject& view);
  /// Calls `onClick` on each click of the widget's button (its BaseButton's
  /// widget, or a plain engine Button); a disabled button ignores clicks.
  /// Nothing when the widget or its button is missing.
  static void WireClick(const WidgetRef& widget, std::function<void()> onClick);
  /// Enables or disables (grays, ignores clicks) the game button of `widget`.
  static void SetButtonEnabled(const WidgetRef& widget, bool enable);
  /// The game button of `widget` exists and is enabled.
  static bool IsButtonEnabled(const WidgetRef& widget);
  /// The one error line of a view whose template lacks widgets.
  static void ReportMissingWidgets(const std::string& typeName, const std::vector<std::string>& missing);
};
