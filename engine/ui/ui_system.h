// UiSystem: lays out the widgets (UiRect trees) of the active and persistent
// scenes for the current screen, routes this frame's pointers to Buttons,
// and draws every visible graphic as the render system's overlay.
//
// Order: root widgets by sortOrder, then the active scene before the
// persistent one (dialogs kept across scenes draw on top), then tree order;
// inside a tree parents draw before children. Hit tests go the other way
// (topmost first) and each pointer belongs to one widget at a time. A scroll
// view clips what its content draws, and hits, to its viewport.
#pragma once

#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "engine/render/picture_use.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class Engine;
class GameObject;
class UiRect;
class UiGraphic;
class Button;
struct PointerState;

/// Insets from the screen edges in pixels (notches, rounded corners).
struct SafeAreaInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class UiSystem {
 public:
  /// The default reference layout size in pixels; the height is matched.
  static constexpr Vec2 kDefaultReference{1920, 1080};

  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// Delivers this frame's pointer events to the widgets under the pointers.
  void Update();
  /// Draws every visible graphic (the overlay painter calls this).
  void Paint(Canvas& canvas);

  void SetReferenceResolution(Vec2 size) { reference_ = size; }
  Vec2 referenceResolution() const { return reference_; }
  /// Screen pixels per reference pixel on this screen.
  float scaleFactor() const;
  void SetSafeArea(const SafeAreaInsets& insets) { safeArea_ = insets; }
  const SafeAreaInsets& safeArea() const { return safeArea_; }

  /// A widget's rect on the screen now, in pixels (origin top-left).
  PixelRect RectOf(const UiRect& rect) const;
  /// A widget's rect and the scale its children are laid out with.
  UiLayoutResult LayoutOf(const UiRect& rect) const;
  /// Every raster the widgets under `root` would draw when shown, inactive
  /// and switched-off ones included, with the pictures other behaviours list
  /// as their alternates: so a dialog's pictures are made before it opens.
  void CollectPictureUses(GameObject& root, PictureUses& out);
  /// The topmost widget that catches pointers at `pixels` (inside any clip
  /// around it), or nullptr.
  GameObject* TopmostAt(Vec2 pixels);
  /// Takes a pointer from the buttons until it lifts (a scroll view drags
  /// with it): the button it pressed is released without a click and the one
  /// under it exited; it presses and enters nothing more meanwhile.
  void CapturePointer(int pointerId);
  /// The button that would get a pointer at `pixels`, or nullptr when none
  /// (or when a graphic without a button is on top there).
  Button* HitTest(Vec2 pixels);

  // --- called by the UI behaviours ------------------------------------------
  void Register(UiRect* rect);
  void Unregister(UiRect* rect);
  /// Drops every pointer's link to the button (it was disabled or destroyed).
  void Forget(Button* button);

 private:
  /// One widget of this frame's layout.
  struct Node {
    GameObject* object;
    PixelRect rect;
    Vec2 scale;       // screen pixels per reference pixel
    float rotation;   // degrees, counter-clockwise
    Color tint;       // product of the button tints above
    Button* handler;  // nearest enabled button on it or above it
    bool catchesPointers;
    bool clipped;     // drawn and hit only inside `clip`
    PixelRect clip;
    bool Hits(Vec2 p) const { return catchesPointers && rect.Contains(p) && (!clipped || clip.Contains(p)); }
  };
  /// The link of one pointer to the widgets.
  struct Track {
    Handle<Button> hovered;  // under the pointer
    Handle<Button> pressed;  // where its press began
    Vec2 lastPosition;       // pixels, for the events after it is gone
    bool captured = false;   // taken by CapturePointer until it lifts
  };

  void BuildLayout();
  void Visit(GameObject& obj, const PixelRect& parent, Vec2 parentScale, Color tint, Button* handler,
             const PixelRect* clip);
  std::vector<UiRect*> SortedRoots() const;
  PixelRect ScreenArea(bool safe) const;
  void Route(const PointerState& p, Track& track);

  Engine& engine_;
  Vec2 reference_ = kDefaultReference;
  SafeAreaInsets safeArea_;
  std::vector<UiRect*> rects_;  // enabled widgets
  std::vector<Node> nodes_;     // this frame's layout, in draw order
  std::map<int, Track> tracks_;  // by pointer id
};

}  // namespace eng
