// LevelPictures: gathering a level attempt's pictures (see the header).
#include "game/level_pictures.h"

#include <chrono>
#include <cmath>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "engine/render/camera.h"
#include "engine/render/picture_collector.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/app_utils.h"

namespace {

using nlohmann::json;

bool IsPicturePath(const std::string& s) {
  auto ends = [&](const char* ext) { return s.size() > 4 && s.compare(s.size() - 4, 4, ext) == 0; };
  return ends(".svg") || ends(".png");
}

// Every string in a component's data (nested lists included), but its type.
void StringsIn(const json& v, std::vector<std::string>& out) {
  if (v.is_string()) out.push_back(v.get<std::string>());
  else if (v.is_array())
    for (const json& e : v) StringsIn(e, out);
  else if (v.is_object())
    for (auto& [key, e] : v.items())
      if (key != "type") StringsIn(e, out);
}

void ComponentStrings(const json& node, std::vector<std::string>& out) {
  if (!node.is_object()) return;
  if (auto c = node.find("components"); c != node.end() && c->is_array())
    for (const json& component : *c) StringsIn(component, out);
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const json& child : *kids) ComponentStrings(child, out);
}

// The templates that the objects copied so far name in their data: what
// they may copy during play. The level's own template is left out: the
// map generator has placed what it names already.
std::vector<std::string> SpawnableTemplates(eng::TemplateLoader& templates, const std::string& levelTemplate,
                                            const std::vector<std::string>& more) {
  std::set<std::string> seen(templates.instantiated().begin(), templates.instantiated().end());
  std::vector<std::string> scan(seen.begin(), seen.end());
  scan.insert(scan.end(), more.begin(), more.end());
  seen.insert(more.begin(), more.end());
  std::vector<std::string> found;
  for (size_t i = 0; i < scan.size(); ++i) {
    if (scan[i] == levelTemplate) continue;
    std::vector<std::string> strings;
    try {
      ComponentStrings(templates.TemplateJson(scan[i]), strings);
    } catch (const std::exception&) {
      continue;  // a broken template is reported where it is copied
    }
    for (const std::string& s : strings) {
      if (s.empty() || s.find('/') == std::string::npos || IsPicturePath(s) || seen.count(s)) continue;
      seen.insert(s);
      if (!templates.TemplateExists(s)) continue;
      found.push_back(s);
      scan.push_back(s);
    }
  }
  return found;
}

void CollectTree(eng::Engine& engine, eng::GameObject& root, const eng::CameraView* view, eng::PictureUses& out) {
  if (view) eng::CollectWorldPictureUses(root, *view, out);
  engine.ui().CollectPictureUses(root, out);
}

// A large screen picture under a hidden object (a tutorial page, a help
// page) shows later if at all: held in memory from the level's start, a few
// of them would take more than the level's own pictures.
constexpr float kLargeHiddenScreenShare = 0.125f;

void CollectLargeHiddenUi(eng::Engine& engine, eng::GameObject& obj, float minPixels, eng::PictureUses& out) {
  if (!obj.activeSelf()) {
    eng::PictureUses hidden;
    engine.ui().CollectPictureUses(obj, hidden);
    for (eng::PictureUse& use : hidden)
      if (use.pixels.x * use.pixels.y >= minPixels) out.push_back(std::move(use));
    return;
  }
  for (eng::GameObject* child : obj.children()) CollectLargeHiddenUi(engine, *child, minPixels, out);
}

// Keeps on disk only (with a small stand-in) the uses that only large hidden
// screen pictures make.
void KeepLargeHiddenOnDisk(eng::Engine& engine, const std::vector<eng::GameObject*>& roots, eng::PictureUses& uses) {
  eng::RenderSystem& render = engine.render();
  const float minPixels = kLargeHiddenScreenShare * static_cast<float>(render.width()) * static_cast<float>(render.height());
  eng::PictureUses hidden;
  for (eng::GameObject* root : roots) CollectLargeHiddenUi(engine, *root, minPixels, hidden);
  if (hidden.empty()) return;
  std::set<std::pair<std::string, std::pair<long, long>>> later;
  auto key = [](const eng::PictureUse& u) {
    return std::pair{u.path, std::pair{std::lround(u.pixels.x), std::lround(u.pixels.y)}};
  };
  for (const eng::PictureUse& use : hidden) later.insert(key(use));
  for (eng::PictureUse& use : uses)
    if (use.fit != eng::PictureUse::Fit::Tiles && later.count(key(use))) use.inMemory = false;
}

// Copies of templates not made yet, built without waking them (nothing
// runs, nothing registers) under a hidden holder laid out over the screen.
void CollectCopies(eng::Engine& engine, const std::vector<std::string>& templates, const eng::CameraView* world,
                   eng::PictureUses& out) {
  eng::Scene& scene = engine.activeScene();
  eng::GameObject* holder = scene.CreateObject("PicturePreparation");
  holder->SetActive(false);
  holder->AddBehaviour<eng::UiRect>()->StretchToParent();
  for (const std::string& path : templates) {
    if (!engine.templates().TemplateExists(path)) continue;
    try {
      scene.Instantiate(path, holder);
    } catch (const eng::DataError& e) {
      AppUtils::LogError(std::string("LevelPictures: ") + e.what());
    }
  }
  CollectTree(engine, *holder, world, out);
  scene.DestroyImmediate(holder);
}

}  // namespace

eng::PictureUses LevelPictures::Gather(eng::Engine& engine, const Request& request) {
  eng::PictureUses uses;
  eng::RenderSystem& render = engine.render();
  const eng::Camera* cam = render.mainCamera();
  const eng::CameraView view = cam ? cam->view() : eng::CameraView{};
  const eng::CameraView* world = cam ? &view : nullptr;
  // What is on the screen first: the workers take them in this order.
  render.CollectPictureUses(uses);
  for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    const std::vector<eng::GameObject*> roots = scene->roots();
    for (eng::GameObject* root : roots) CollectTree(engine, *root, world, uses);
  }
  KeepLargeHiddenOnDisk(engine, engine.activeScene().roots(), uses);
  std::vector<std::string> soon = request.templates;
  const std::vector<std::string> spawns = SpawnableTemplates(engine.templates(), request.levelTemplate, soon);
  soon.insert(soon.end(), spawns.begin(), spawns.end());
  CollectCopies(engine, soon, world, uses);
  const size_t later = uses.size();
  CollectCopies(engine, request.dialogs, world, uses);
  for (size_t i = later; i < uses.size(); ++i) uses[i].inMemory = false;
  return uses;
}

void LevelPictures::Prepare(eng::Engine& engine, const Request& request) {
  if (engine.render().backend() == eng::RenderSystem::Backend::Null) return;  // nothing is drawn
  const auto t0 = std::chrono::steady_clock::now();
  const eng::PictureUses uses = Gather(engine, request);
  const std::string before = group_;
  group_ = "level " + std::to_string(request.level) + " #" + std::to_string(++serial_);
  eng::SpriteCache& sprites = engine.render().sprites();
  sprites.Prepare(uses, group_);
  if (!before.empty()) sprites.Release(before);
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  AppUtils::Log("LevelPictures: level " + std::to_string(request.level) + ": " + std::to_string(uses.size()) +
                " picture uses gathered in " + std::to_string(static_cast<int>(ms)) + " ms, " +
                std::to_string(sprites.pendingRasters()) + " rasters to make");
}

void LevelPictures::Release(eng::Engine& engine) {
  if (group_.empty()) return;
  engine.render().sprites().Release(group_);
  group_.clear();
}
