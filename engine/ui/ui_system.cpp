// UI system: layout pass over the widget trees, pointer routing to buttons
// (enter, exit, press, release, click), and the overlay painting.
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace eng {
namespace {

bool HasUiRectAbove(const GameObject& obj) {
  for (const GameObject* o = obj.parent(); o; o = o->parent())
    if (o->GetBehaviour<UiRect>()) return true;
  return false;
}

// Sibling indices from the scene root down to `obj`: compares in tree order.
std::vector<size_t> TreePath(const GameObject& obj) {
  std::vector<size_t> path;
  for (const GameObject* o = &obj; o; o = o->parent()) {
    const auto& siblings = o->parent() ? o->parent()->children() : o->scene()->roots();
    path.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine_.render().SetOverlayPainter([this](Canvas& canvas) { Paint(canvas); });
}

UiSystem::~UiSystem() { engine_.render().SetOverlayPainter(nullptr); }

float UiSystem::scaleFactor() const {
  return reference_.y > 0 ? static_cast<float>(engine_.render().height()) / reference_.y : 1.f;
}

void UiSystem::Register(UiRect* rect) {
  if (std::find(rects_.begin(), rects_.end(), rect) == rects_.end()) rects_.push_back(rect);
}

void UiSystem::Unregister(UiRect* rect) { rects_.erase(std::remove(rects_.begin(), rects_.end(), rect), rects_.end()); }

void UiSystem::Forget(Button* button) {
  for (auto& [id, t] : tracks_) {
    if (t.hovered.get() == button) t.hovered.Reset();
    if (t.pressed.get() == button) t.pressed.Reset();
  }
}

PixelRect UiSystem::ScreenArea(bool safe) const {
  PixelRect screen{0, 0, static_cast<float>(engine_.render().width()), static_cast<float>(engine_.render().height())};
  if (!safe) return screen;
  return {screen.x + safeArea_.left, screen.y + safeArea_.top,
          std::max(0.f, screen.w - safeArea_.left - safeArea_.right),
          std::max(0.f, screen.h - safeArea_.top - safeArea_.bottom)};
}

std::vector<UiRect*> UiSystem::SortedRoots() const {
  using Key = std::tuple<int, int, std::vector<size_t>>;
  std::vector<std::pair<Key, UiRect*>> roots;
  for (UiRect* r : rects_) {
    const GameObject& obj = r->gameObject();
    if (HasUiRectAbove(obj)) continue;
    int sceneRank = obj.scene() == &engine_.persistentScene() ? 1 : 0;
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
    Visit(root->gameObject(), ScreenArea(root->useSafeArea), {s, s}, Color{1, 1, 1, 1}, nullptr);
}

void UiSystem::Visit(GameObject& obj, const PixelRect& parent, Vec2 parentScale, Color tint, Button* handler) {
  if (!obj.activeSelf()) return;
  PixelRect rect = parent;
  Vec2 scale = parentScale;
  if (UiRect* r = obj.GetBehaviour<UiRect>()) {
    if (!r->enabled()) return;  // a switched-off widget hides its subtree
    UiLayoutResult laid = LayoutUiRect(*r, parent, parentScale);
    rect = laid.pixels;
    scale = laid.scale;
    Button* button = obj.GetBehaviour<Button>();
    bool catches = false;
    if (button && button->enabled()) {
      handler = button;
      tint = tint * button->currentTint();
      catches = true;
    }
    for (const auto& b : obj.behaviours())
      if (auto* g = dynamic_cast<UiGraphic*>(b.get()); g && g->enabled() && g->raycastTarget) catches = true;
    nodes_.push_back({&obj, rect, scale, obj.rotation(), tint, handler, catches});
  }
  for (GameObject* child : obj.children()) Visit(*child, rect, scale, tint, handler);
}

PixelRect UiSystem::RectOf(const UiRect& rect) const {
  std::vector<const UiRect*> chain;
  for (const GameObject* o = &rect.gameObject(); o; o = o->parent())
    if (const UiRect* r = o->GetBehaviour<UiRect>()) chain.push_back(r);
  float s = scaleFactor();
  UiLayoutResult laid{ScreenArea(chain.back()->useSafeArea), {s, s}};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) laid = LayoutUiRect(**it, laid.pixels, laid.scale);
  return laid.pixels;
}

Button* UiSystem::HitTest(Vec2 pixels) {
  BuildLayout();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->catchesPointers && it->rect.Contains(pixels)) return it->handler;
  return nullptr;
}

void UiSystem::Update() {
  BuildLayout();
  const auto& pointers = engine_.input().pointers();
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
    it = tracks_.erase(it);
    if (Button* b = track.pressed.get()) b->DeliverRelease(e);
    if (Button* b = track.hovered.get()) b->DeliverExit(e);
  }
  for (const PointerState& p : pointers) Route(p, tracks_[p.id]);
}

void UiSystem::Route(const PointerState& p, Track& track) {
  Button* target = nullptr;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->catchesPointers && it->rect.Contains(p.position)) {
      target = it->handler;
      break;
    }
  // A callback may disable a button (and so Forget it): re-read the handles.
  PointerEvent e{p.id, p.position, p.down};
  track.lastPosition = p.position;
  if (Button* was = track.hovered.get(); was != target) {
    track.hovered.Reset();
    if (was) was->DeliverExit(e);
    if (target && target->isActiveAndEnabled()) {
      track.hovered.Reset(target);
      target->DeliverEnter(e);
    }
  }
  if (p.pressed && target && target->isActiveAndEnabled()) {
    track.pressed.Reset(target);
    target->DeliverPress(e);
  }
  if (p.released) {
    Button* origin = track.pressed.get();
    track.pressed.Reset();
    if (origin) {
      origin->DeliverRelease(e);
      if (origin == target && origin->isActiveAndEnabled()) origin->DeliverClick(e);
    }
  }
}

void UiSystem::Paint(Canvas& canvas) {
  BuildLayout();
  for (const Node& n : nodes_) {
    UiDrawArgs args{n.rect, n.scale, n.rotation, n.tint};
    for (const auto& b : n.object->behaviours())
      if (auto* g = dynamic_cast<UiGraphic*>(b.get()); g && g->enabled()) g->Draw(canvas, args);
  }
}

}  // namespace eng
