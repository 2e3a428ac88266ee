// DialogCanvas: where dialog views live and how their objects are made.
// Views go under the UI object "MainCanvas" (or "Canvas"); when the game has
// neither, a full-screen "MainCanvas" is made in the persistent scene, drawn
// above every widget of the scenes, so views survive scene changes and cover
// the game. A view's object is copied from its template: first from the
// content bundle the template names (a seam: bundles come with the content
// download, and until a loader is installed nothing is found there), then
// from the built-in templates under data/. A load error is logged and never
// propagates; with nothing loaded the caller makes an empty object.
#pragma once

#include <functional>
#include <string>

#include "ui/dialog/template_attribute.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace DialogCanvas {

/// Draw order of the canvas made here, above the on-screen controls (10).
constexpr int kCanvasSortOrder = 100;
constexpr const char* kMainCanvasName = "MainCanvas";
constexpr const char* kCanvasName = "Canvas";

/// "MainCanvas", else "Canvas" (active scene first), else a new persistent
/// "MainCanvas" stretched over the screen.
eng::GameObject* Get(eng::Engine& engine);

/// Takes a template out of a content bundle and copies it under `parent`;
/// returns nullptr when the bundle does not have it.
using BundleLoader =
    std::function<eng::GameObject*(const std::string& bundle, const std::string& templateName, eng::GameObject* parent)>;
/// Installs the bundle look-up (an empty function: nothing is found).
void SetBundleLoader(BundleLoader loader);

/// The object of a view of type `typeName` (steps of the view creation): an
/// existing UI object of that name, else a copy of the template, placed under
/// the canvas with scale one, position zero and the attribute's sibling
/// index, named after the type; nullptr when nothing could be loaded.
eng::GameObject* FindOrCopyView(eng::Engine& engine, const std::string& typeName, const TemplateAttribute& attribute);

/// An empty view object under the canvas, named after the type, with a
/// full-screen UiRect.
eng::GameObject* MakeEmptyView(eng::Engine& engine, const std::string& typeName, const TemplateAttribute& attribute);

/// Moves `child` to child index `index` of its parent (last when too few).
void PlaceAtSiblingIndex(eng::GameObject& child, int index);

}  // namespace DialogCanvas
