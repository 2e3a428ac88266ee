// UI system: layout pass over the widget trees, pointer routing to buttons
// (enter, exit, press, release, click), and the overlay painting.
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace eng {
namespace {

// Flattens the widget trees into a node list in paint order and reads it both ways: Paint goes
// forwards, while hit tests and pointer routing go backwards, so what is drawn last is hit first.
// Update, Paint, HitTest and TopmostAt rebuild the list before reading it; LayoutOf works out a
// single widget from its ancestors without it. For each pointer, tracks_ remembers the hovered
// button, the pressed button and whether a drag has captured it. CollectPictureUses makes a
// separate walk that includes hidden widgets.
bool HasUiRectAbove(const GameObject& obj) {
  for (const GameObject* o = obj.parent(); o; o = o->parent())
    if (o->GetBehaviour<UiRect>()) return true;
  return false;
}

// Sibling indices from the scene root down to `obj`: compares in tree order.
std::vector<size_t> TreePath(const GameObject& obj) {
  // The third child of the first root gives {0, 2}. Compared element by element, a parent sorts
  // before its children and earlier siblings before later ones.
  std::vector<size_t> path;
  for (const GameObject* o = &obj; o; o = o->parent()) {
    const auto& siblings = o->parent() ? o->parent()->children() : o->scene()->roots();
    path.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that do not meet give a zero width or height, not a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) {
  // Strict comparisons, so rects that merely share an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine_.render().SetOverlayPainter([this](Canvas& canvas) { Paint(canvas); });
}

// The painter holds a pointer to this object, so it has to be taken out before the object is gone.
UiSystem::~UiSystem() { engine_.render().SetOverlayPainter(nullptr); }

float UiSystem::scaleFactor() const {
  return reference_.y > 0 ? static_cast<float>(engine_.render().height()) / reference_.y : 1.f;
}

void UiSystem::Register(UiRect* rect) {
  // A rect listed twice would have its whole tree laid out and drawn twice.
  if (std::find(rects_.begin(), rects_.end(), rect) == rects_.end()) rects_.push_back(rect);
}

void UiSystem::Unregister(UiRect* rect) { rects_.erase(std::remove(rects_.begin(), rects_.end(), rect), rects_.end()); }

// Empties the handles in the tracks, so later pointer changes send this button no exit, release or
// click.
void UiSystem::Forget(Button* button) {
  for (auto& [id, t] : tracks_) {
    if (t.hovered.get() == button) t.hovered.Reset();
    if (t.pressed.get() == button) t.pressed.Reset();
  }
}

PixelRect UiSystem::ScreenArea(bool safe) const {
  PixelRect screen{0, 0, static_cast<float>(engine_.render().width()), static_cast<float>(engine_.render().height())};
  if (!safe) return screen;
  // Insets larger than the screen leave an area of zero size.
  return {screen.x + safeArea_.left, screen.y + safeArea_.top,
          std::max(0.f, screen.w - safeArea_.left - safeArea_.right),
          std::max(0.f, screen.h - safeArea_.top - safeArea_.bottom)};
}

std::vector<UiRect*> UiSystem::SortedRoots() const {
  using Key = std::tuple<int, int, std::vector<size_t>>;
  std::vector<std::pair<Key, UiRect*>> roots;
  for (UiRect* r : rects_) {
    const GameObject& obj = r->gameObject();
    // Widgets below another UiRect are reached through Visit, so listing them here would lay them
    // out twice.
    if (HasUiRectAbove(obj)) continue;
    int sceneRank = obj.scene() == &engine_.persistentScene() ? 1 : 0;
    // Compared in this order: sortOrder first, then the persistent scene above the others, then
    // tree order.
    roots.push_back({Key{r->sortOrder, sceneRank, TreePath(obj)}, r});
  }
  std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<UiRect*> out;
  out.reserve(roots.size());
  for (auto& [key, r] : roots) out.push_back(r);
  return out;
}

void UiSystem::BuildLayout() {
  nodes_.clear();
  float s = scaleFactor();
  for (UiRect* root : SortedRoots())
    Visit(root->gameObject(), ScreenArea(root->useSafeArea), {s, s}, Color{1, 1, 1, 1}, nullptr, nullptr);
}

void UiSystem::Visit(GameObject& obj, const PixelRect& parent, Vec2 parentScale, Color tint, Button* handler,
                     const PixelRect* clip) {
  // Ends the walk for the whole subtree, so checking the object's own flag is enough for those
  // below.
  if (!obj.activeSelf()) return;
  PixelRect rect = parent;
  Vec2 scale = parentScale;
  PixelRect childClip;
  const PixelRect* childClipPtr = clip;
  // An object without a UiRect adds no node and hands its parent's rect and scale on to its
  // children; LayoutOf skips such objects in the same way.
  if (UiRect* r = obj.GetBehaviour<UiRect>()) {
    if (!r->enabled()) return;  // a switched-off widget hides its subtree
    UiLayoutResult laid = LayoutUiRect(*r, parent, parentScale);
    rect = laid.pixels;
    scale = laid.scale;
    Button* button = obj.GetBehaviour<Button>();
    bool catches = false;
    if (button && button->enabled()) {
      // Replaces the handler from above for this widget and its subtree, so a picture inside a
      // button sends its events to that button. A disabled button leaves the outer handler and
      // tint in place.
      handler = button;
      tint = tint * button->currentTint();
      catches = true;
    }
    for (const auto& b : obj.behaviours())
      if (auto* g = dynamic_cast<UiGraphic*>(b.get()); g && g->enabled() && g->raycastTarget) catches = true;
    // A scroll view's whole viewport takes pointers (drags start anywhere on it).
    ScrollView* scroll = obj.GetBehaviour<ScrollView>();
    if (scroll && scroll->enabled()) {
      catches = true;
      if (scroll->clipContent) {
        // Nested scroll views clip to the area they share. The new clip applies to the children
        // only; the scroll view's own graphics keep the clip from above.
        childClip = clip ? Intersect(*clip, rect) : rect;
        childClipPtr = &childClip;
      }
    }
    // Added before the children are visited, which puts a parent beneath them. The clip is copied
    // because the pointer may refer to a local of a caller still on the stack.
    nodes_.push_back({&obj, rect, scale, obj.rotation(), tint, handler, catches, clip != nullptr,
                      clip ? *clip : PixelRect{}});
  }
  for (GameObject* child : obj.children()) Visit(*child, rect, scale, tint, handler, childClipPtr);
}

PixelRect UiSystem::RectOf(const UiRect& rect) const { return LayoutOf(rect).pixels; }

// Collects the rects from the widget up to its root, then lays them out from the root down. It
// needs no node list, so it sees position changes made earlier in the same frame.
UiLayoutResult UiSystem::LayoutOf(const UiRect& rect) const {
  std::vector<const UiRect*> chain;
  for (const GameObject* o = &rect.gameObject(); o; o = o->parent())
    if (const UiRect* r = o->GetBehaviour<UiRect>()) chain.push_back(r);
  float s = scaleFactor();
  // The last rect in the chain is the root, and only its safe area setting counts.
  UiLayoutResult laid{ScreenArea(chain.back()->useSafeArea), {s, s}};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) laid = LayoutUiRect(**it, laid.pixels, laid.scale);
  return laid;
}

Button* UiSystem::HitTest(Vec2 pixels) {
  BuildLayout();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->Hits(pixels)) return it->handler;
  return nullptr;
}

GameObject* UiSystem::TopmostAt(Vec2 pixels) {
  BuildLayout();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->Hits(pixels)) return it->object;
  return nullptr;
}

// Takes a pointer away from the buttons, as when a scroll view begins to drag. The pressed button
// gets its release without a click, and Route leaves the buttons alone until the pointer lifts.
void UiSystem::CapturePointer(int pointerId) {
  Track& track = tracks_[pointerId];
  Button* pressed = track.pressed.get();
  Button* hovered = track.hovered.get();
  // Both handles are emptied before the callbacks run, so the later lift finds no pressed button
  // to click.
  track.pressed.Reset();
  track.hovered.Reset();
  track.captured = true;
  PointerEvent e{pointerId, track.lastPosition, true};
  if (pressed) pressed->DeliverRelease(e);
  if (hovered) hovered->DeliverExit(e);
}

void UiSystem::Update() {
  const auto& pointers = engine_.input().pointers();
  // With no pointer down or tracked there is nothing to route, and laying
  // out every widget only to find that out is most of a headless frame's
  // cost. Painting and hit tests lay out for themselves.
  if (pointers.empty() && tracks_.empty()) return;
  BuildLayout();
  // Pointers that left the screen (a lifted finger) leave their button too.
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    int id = it->first;
    bool present = std::any_of(pointers.begin(), pointers.end(), [id](const PointerState& p) { return p.id == id; });
    if (present) {
      ++it;
      continue;
    }
    Track track = it->second;
    PointerEvent e{it->first, track.lastPosition, false};
    // The entry is erased before the callbacks run, and erase supplies the next iterator; the copy
    // keeps what the events need.
    it = tracks_.erase(it);
    if (Button* b = track.pressed.get()) b->DeliverRelease(e);
    if (Button* b = track.hovered.get()) b->DeliverExit(e);
  }
  // Looking up the id creates an empty track for a new pointer.
  for (const PointerState& p : pointers) Route(p, tracks_[p.id]);
}

void UiSystem::Route(const PointerState& p, Track& track) {
  if (track.captured) {
    track.lastPosition = p.position;
    // Capture ends on the lifting frame, but the return still skips that frame, so the end of a
    // drag cannot click the button under it.
    if (p.released || !p.down) track.captured = false;
    return;
  }
  Button* target = nullptr;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->Hits(p.position)) {
      target = it->handler;
      break;
    }
  // A callback may disable a button (and so Forget it): re-read the handles.
  PointerEvent e{p.id, p.position, p.down};
  track.lastPosition = p.position;
  if (Button* was = track.hovered.get(); was != target) {
    track.hovered.Reset();
    if (was) was->DeliverExit(e);
    // Checked again because the exit callback may have disabled the target; hovered then stays
    // empty.
    if (target && target->isActiveAndEnabled()) {
      track.hovered.Reset(target);
      target->DeliverEnter(e);
    }
  }
  // Comes before the release check, so a press and release within one frame still makes a click.
  if (p.pressed && target && target->isActiveAndEnabled()) {
    track.pressed.Reset(target);
    target->DeliverPress(e);
  }
  if (p.released) {
    Button* origin = track.pressed.get();
    track.pressed.Reset();
    if (origin) {
      origin->DeliverRelease(e);
      // A click needs the pointer to lift over the button it pressed. Sliding off first gives a
      // release only, and so does a release callback that disables the button.
      if (origin == target && origin->isActiveAndEnabled()) origin->DeliverClick(e);
    }
  }
}

void UiSystem::Paint(Canvas& canvas) {
  BuildLayout();
  bool clipOn = false;
  PixelRect clipNow;
  for (const Node& n : nodes_) {
    // Skips this node alone; its children are separate nodes with their own test.
    if (n.clipped && !Overlaps(n.rect, n.clip)) continue;  // scrolled out of its viewport
    // The clip is set only when it differs from the previous node's, so neighbours in one viewport
    // share a single call.
    if (n.clipped != clipOn || (n.clipped && (n.clip.x != clipNow.x || n.clip.y != clipNow.y || n.clip.w != clipNow.w ||
                                              n.clip.h != clipNow.h))) {
      clipOn = n.clipped;
      clipNow = n.clip;
      canvas.SetClip(clipOn ? clipNow : PixelRect{});
    }
    UiDrawArgs args{n.rect, n.scale, n.rotation, n.tint};
    for (const auto& b : n.object->behaviours())
      if (auto* g = dynamic_cast<UiGraphic*>(b.get()); g && g->enabled()) g->Draw(canvas, args);
  }
  // Leaves the canvas unclipped for whatever draws after the UI.
  if (clipOn) canvas.SetClip({});
}

namespace {

using UiAlternates = std::map<const Behaviour*, std::vector<std::string>>;

// An object may name alternates for a graphic elsewhere in the tree, so the whole tree is gathered
// before CollectUi looks any of them up.
void GatherUiAlternates(GameObject& obj, UiAlternates& out) {
  std::vector<std::pair<const Behaviour*, std::string>> pairs;
  for (const auto& b : obj.behaviours())
    if (const auto* alt = dynamic_cast<const PictureAlternates*>(b.get())) alt->AlternatePictures(pairs);
  for (auto& [target, picture] : pairs) out[target].push_back(std::move(picture));
  for (GameObject* child : obj.children()) GatherUiAlternates(*child, out);
}

// Mirrors the layout part of Visit but without its active and enabled checks, so a closed menu's
// pictures are listed at the size they would have when open.
void CollectUi(GameObject& obj, const UiLayoutResult& parent, const UiAlternates& alternates, Canvas& recorder) {
  UiLayoutResult here = parent;
  if (UiRect* r = obj.GetBehaviour<UiRect>()) here = LayoutUiRect(*r, parent.pixels, parent.scale);
  static const std::vector<std::string> kNone;
  for (const auto& b : obj.behaviours())
    if (auto* g = dynamic_cast<UiGraphic*>(b.get())) {
      auto it = alternates.find(g);
      g->ListPictureUses(recorder, {here.pixels, here.scale, obj.rotation(), Color{1, 1, 1, 1}},
                         it != alternates.end() ? it->second : kNone);
    }
  for (GameObject* child : obj.children()) CollectUi(*child, here, alternates, recorder);
}

}  // namespace

void UiSystem::CollectPictureUses(GameObject& root, PictureUses& out) {
  UiAlternates alternates;
  GatherUiAlternates(root, alternates);
  PictureRecorder recorder(engine_.render().canvas(), out);
  // Laid out in the widgets above it, as it would be when shown.
  UiLayoutResult start{ScreenArea(false), {scaleFactor(), scaleFactor()}};
  // A widget above supplies the starting rect and scale; without one, the layout starts from the
  // whole screen.
  if (GameObject* parent = root.parent())
    if (const UiRect* above = parent->GetBehaviourInParent<UiRect>()) start = LayoutOf(*above);
  CollectUi(root, start, alternates, recorder);
}

}  // namespace eng
