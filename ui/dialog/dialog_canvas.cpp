// DialogCanvas: the canvas look-up and the making of view objects from their
// templates (bundle seam first, then the built-in data).
#include "ui/dialog/dialog_canvas.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_rect.h"
#include "foundation/app_utils.h"

namespace DialogCanvas {
namespace {

// The loader lives in a function-local static, so it exists from the first call on, whoever makes
// it. It starts as an empty function, which CopyTemplate tests before calling.
BundleLoader& Loader() {
  static BundleLoader loader;
  return loader;
}

// The persistent scene is searched only when the active one has no match. ForEach visits on after
// a hit, so the !found test keeps the first match. Objects awaiting destruction are skipped, so a
// view closed this frame is not taken up again.
eng::GameObject* FindNamed(eng::Engine& engine, const std::string& name) {
  eng::GameObject* found = nullptr;
  auto visit = [&](eng::GameObject& o) {
    if (!found && !o.destroyPending() && o.name() == name) found = &o;
  };
  engine.activeScene().ForEach(visit);
  if (!found) engine.persistentScene().ForEach(visit);
  return found;
}

void Settle(eng::GameObject& view, const std::string& typeName, const TemplateAttribute& attribute) {
  // The type name replaces whatever name the copy came with; FindOrCopyView finds the view again
  // by this name.
  view.SetName(typeName);
  view.SetLocalScale({1, 1, 1});
  view.SetLocalPosition({0, 0, 0});
  PlaceAtSiblingIndex(view, attribute.siblingIndex);
}

eng::GameObject* CopyTemplate(eng::GameObject* canvas, const std::string& typeName,
                              const TemplateAttribute& attribute) {
  // A null name and an empty one both fall back to the type name.
  const std::string name = attribute.name && *attribute.name ? attribute.name : typeName;
  const std::string bundle = attribute.assetbundle ? attribute.assetbundle : "";
  // Calling an empty std::function throws, hence the Loader() test.
  if (!bundle.empty() && Loader()) {
    try {
      // A null result falls through to the built-in template below, and so does an exception once
      // it is logged.
      if (eng::GameObject* copy = Loader()(bundle, name, canvas)) return copy;
    } catch (const std::exception& e) {
      AppUtils::LogError("DialogCanvas: cannot take " + name + " from the bundle " + bundle + ": " + e.what());
    }
  }
  try {
    // The copy is made in the canvas's own scene, which need not be the active one; under a
    // persistent canvas the view is persistent too.
    return canvas->scene()->Instantiate(name, canvas);
  } catch (const std::exception& e) {
    AppUtils::LogError("DialogCanvas: cannot load the template " + name + " of " + typeName + ": " + e.what());
  }
  return nullptr;
}

}  // namespace

eng::GameObject* Get(eng::Engine& engine) {
  if (eng::GameObject* main = FindNamed(engine, kMainCanvasName)) return main;
  if (eng::GameObject* canvas = FindNamed(engine, kCanvasName)) return canvas;
  eng::GameObject* made = engine.persistentScene().CreateObject(kMainCanvasName);
  auto* rect = made->AddBehaviour<eng::UiRect>();
  rect->StretchToParent();
  rect->sortOrder = kCanvasSortOrder;
  return made;
}

void SetBundleLoader(BundleLoader loader) { Loader() = std::move(loader); }

eng::GameObject* FindOrCopyView(eng::Engine& engine, const std::string& typeName, const TemplateAttribute& attribute) {
  // An object found by name is returned as it is: Settle does not run, so its parent, scale,
  // position and child index stay unchanged.
  if (eng::GameObject* existing = FindNamed(engine, typeName)) return existing;
  eng::GameObject* canvas = Get(engine);
  eng::GameObject* copy = CopyTemplate(canvas, typeName, attribute);
  if (copy) Settle(*copy, typeName, attribute);
  return copy;
}

eng::GameObject* MakeEmptyView(eng::Engine& engine, const std::string& typeName, const TemplateAttribute& attribute) {
  eng::GameObject* canvas = Get(engine);
  eng::GameObject* view = canvas->scene()->CreateObject(typeName, canvas);
  view->AddBehaviour<eng::UiRect>()->StretchToParent();
  Settle(*view, typeName, attribute);
  return view;
}

void PlaceAtSiblingIndex(eng::GameObject& child, int index) {
  eng::GameObject* parent = child.parent();
  // A negative index leaves the order alone; it would otherwise turn into a huge size_t below.
  if (!parent || index < 0) return;
  // Children keep their order when re-attached, and re-attaching appends:
  // so moving every later sibling behind `child` puts it at `index`.
  std::vector<eng::GameObject*> siblings = parent->children();
  // The child is taken out of the list so that the index counts only its siblings. The list is a
  // copy, since the loop changes the parent's children.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
  // With children A, B, C, V and V going to index 1, B and then C are re-attached, giving A, V, B,
  // C. With index 100 the loop does not run, and a newly added V stays last.
  for (size_t i = static_cast<size_t>(index); i < siblings.size(); ++i) {
    siblings[i]->SetParent(nullptr);
    siblings[i]->SetParent(parent);
  }
}

}  // namespace DialogCanvas
