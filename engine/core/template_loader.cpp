/*
 * Builds object trees from JSON. Files are parsed once and cached; Build turns each node into a
 * GameObject with its components and children, calling itself for child nodes and going through
 * BuildRoot for a nested template. BuildRoot then resolves the object references gathered on the
 * way. Only after that do the public methods awaken the tree, so fields and references are set
 * before Awake runs. Bad data is reported as a DataError that names the file and the place in it.
 */
#include "engine/core/template_loader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/data_error.h"
#include "engine/core/fields.h"
#include "engine/core/object_ref.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace eng {

/// Where a node sits in its file: a chain of steps up to the file's top,
/// turned into a JSON pointer only when an error names it. Building the text
/// for every node would cost memory growing with the square of the nesting.
struct TemplatePlace {
  // Points at a place that usually lives in a caller's stack frame, and key is a view as well, so
  // a place must not outlive its parent or the key's text.
  const TemplatePlace* up = nullptr;
  std::string_view key;  ///< a member name, or empty for an array index
  size_t index = 0;

  TemplatePlace Member(std::string_view k) const { return {this, k, 0}; }
  TemplatePlace Item(size_t i) const { return {this, {}, i}; }
  /// The JSON pointer ("" for the top).
  std::string Pointer() const {
    std::vector<const TemplatePlace*> steps;
    // Steps are gathered from the leaf up and written in reverse; the top has no parent and adds
    // nothing. Member "objects", item 2, member "tag" gives "/objects/2/tag".
    for (const TemplatePlace* p = this; p && p->up; p = p->up) steps.push_back(p);
    std::string out;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
      out += "/" + ((*it)->key.empty() ? std::to_string((*it)->index) : std::string((*it)->key));
    return out;
  }
};

namespace {
using nlohmann::json;
// The first file is depth 0 and each template reference adds one. Depth 16 is still built, so a
// template that contains itself fails at 17.
constexpr int kMaxTemplateDepth = 16;
// Deeper than any object tree people draw; shallow enough that the building,
// waking and destroying of the tree, which recurse, stay far from the stack's end.
constexpr int kMaxChildDepth = 64;

std::string Pointer(const TemplatePlace& place, std::string_view key) { return place.Member(key).Pointer(); }

// Reads a typed value from a node key, naming the place on failure.
template <class T>
T Read(const json& node, const char* key, const std::string& file, const TemplatePlace& place) {
  try {
    // A missing key and a value of the wrong type both throw here, and both are reported at the
    // key's place.
    return node.at(key).get<T>();
  } catch (const std::exception& e) {
    throw DataError(file, Pointer(place, key), e.what());
  }
}

// Wakes a freshly built tree; a behaviour that throws in its creation takes
// the whole copy with it, so nothing half-made stays in the scene.
void Awaken(Scene& scene, GameObject* root) {
  try {
    root->AwakenTree();
  } catch (...) {
    // Destroy could leave the half-awakened tree in the scene until the frame ends.
    scene.DestroyImmediate(root);
    throw;
  }
}
}  // namespace

TemplateLoader::TemplateLoader(std::string dataDir, const TypeRegistry& types)
    : dataDir_(std::move(dataDir)), types_(types) {}
TemplateLoader::~TemplateLoader() = default;

std::string TemplateLoader::TemplateFile(const std::string& templatePath) const {
  return dataDir_ + "/" + templatePath + ".json";
}
std::string TemplateLoader::SceneFile(const std::string& sceneName) const {
  return dataDir_ + "/scenes/" + sceneName + ".json";
}
bool TemplateLoader::TemplateExists(const std::string& templatePath) const {
  // Refused anywhere in the text, so that a path cannot climb out of the data directory.
  if (templatePath.find("..") != std::string::npos) return false;
  return std::filesystem::is_regular_file(TemplateFile(templatePath));
}

// The reference stays valid as long as the entry is cached. Each document has its own allocation,
// so loading a nested template in the middle of a build does not move the one being read. Failed
// files are not cached and are read again on the next call.
const json& TemplateLoader::Load(const std::string& file) {
  auto it = cache_.find(file);
  if (it != cache_.end()) return *it->second;
  // Binary mode keeps the bytes as they are on disk, so the byte offset in a syntax error matches
  // the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file, "", "cannot open the file");
  std::stringstream ss;
  ss << in.rdbuf();
  auto doc = std::make_unique<json>();
  try {
    *doc = json::parse(ss.str());
  } catch (const json::parse_error& e) {
    throw DataError(file, "byte " + std::to_string(e.byte), "not valid JSON");
  } catch (const json::exception& e) {
    // Valid syntax the reader still refuses, such as a number out of range.
    throw DataError(file, "", std::string("not readable JSON: ") + e.what());
  }
  if (!doc->is_object()) throw DataError(file, "", "expected a JSON object");
  return *cache_.emplace(file, std::move(doc)).first->second;
}

GameObject* TemplateLoader::Instantiate(Scene& scene, const std::string& templatePath, GameObject* parent) {
  if (templatePath.empty() || templatePath.find("..") != std::string::npos)
    throw DataError(templatePath, "", "not a template path");
  const std::string file = TemplateFile(templatePath);
  const json& node = Load(file);
  GameObject* root = BuildRoot(scene, node, parent, file, TemplatePlace{}, 0, 0);
  // Recorded once the tree is built, even if awakening it then throws.
  instantiated_.insert(templatePath);
  Awaken(scene, root);
  return root;
}

const json& TemplateLoader::TemplateJson(const std::string& templatePath) {
  if (templatePath.empty() || templatePath.find("..") != std::string::npos)
    throw DataError(templatePath, "", "not a template path");
  return Load(TemplateFile(templatePath));
}

GameObject* TemplateLoader::InstantiateFromText(Scene& scene, const std::string& origin, std::string_view jsonText,
                                                GameObject* parent) {
  // Parsed afresh on each call and dropped at the end; neither the cache nor instantiated_ learns
  // of it.
  json node;
  try {
    // Same nesting bound as the building itself, so a hostile text cannot
    // exhaust the stack while it is parsed, copied or freed.
    node = json::parse(jsonText, [](int depth, json::parse_event_t, json&) {
      // The limit is 256 levels. A child level uses two, its object and the "children" array, so
      // 64 of them take about 130 and leave room for nested field values. The empty file name is
      // replaced by origin in the handler below.
      if (depth > 4 * kMaxChildDepth) throw DataError("", "", "nested too deeply");
      return true;
    });
  } catch (const json::parse_error& e) {
    throw DataError(origin, "byte " + std::to_string(e.byte), "not valid JSON");
  } catch (const DataError&) {
    throw DataError(origin, "", "nested too deeply");
  } catch (const json::exception& e) {
    throw DataError(origin, "", std::string("not readable JSON: ") + e.what());
  }
  if (!node.is_object()) throw DataError(origin, "", "expected a JSON object");
  GameObject* root = BuildRoot(scene, node, parent, origin, TemplatePlace{}, 0, 0);
  Awaken(scene, root);
  return root;
}

void TemplateLoader::LoadScene(Scene& scene, const std::string& sceneName) {
  // A slash is refused too, so a scene file sits directly in the scenes directory.
  if (sceneName.empty() || sceneName.find("..") != std::string::npos || sceneName.find('/') != std::string::npos)
    throw DataError(sceneName, "", "not a scene name");
  const std::string file = SceneFile(sceneName);
  const json& doc = Load(file);
  for (auto& [key, value] : doc.items())
    if (key != "name" && key != "objects") throw DataError(file, "/" + key, "unknown key");
  if (!doc.contains("objects") || !doc["objects"].is_array()) throw DataError(file, "/objects", "expected an array of objects");
  // All objects are built before the first is awakened, so an Awake can already look up objects
  // that come later in the file.
  std::vector<GameObject*> built;
  const TemplatePlace top;
  const TemplatePlace objectsPlace = top.Member("objects");
  try {
    const json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
      built.push_back(BuildRoot(scene, objects[i], nullptr, file, objectsPlace.Item(i), 0, 0));
  } catch (...) {
    for (GameObject* o : built) scene.DestroyImmediate(o);
    throw;
  }
  for (size_t i = 0; i < built.size(); ++i) {
    try {
      Awaken(scene, built[i]);
    } catch (...) {
      // Awaken has already destroyed built[i], so both loops leave it out. With five objects and a
      // failure at index 2, objects 3 and 4 go first, then 0 and 1.
      for (size_t j = i + 1; j < built.size(); ++j) scene.DestroyImmediate(built[j]);
      for (size_t j = 0; j < i; ++j) scene.DestroyImmediate(built[j]);
      throw;
    }
  }
}

GameObject* TemplateLoader::BuildRoot(Scene& scene, const json& node, GameObject* parent, const std::string& file,
                                      const TemplatePlace& place, int templateDepth, int childDepth) {
  // Each root has its own resolver, so paths inside a nested template start at that copy's root
  // and not at the outer tree's.
  ObjectRefResolver refs;
  GameObject* obj = Build(scene, node, parent, file, place, templateDepth, childDepth, refs);
  std::string missing = refs.ResolveAgainst(*obj);
  // Checked before the caller awakens the tree, so no Awake runs with a reference that failed to
  // resolve.
  if (!missing.empty()) {
    scene.DestroyImmediate(obj);
    throw DataError(file, place.Pointer(), "no object at path \"" + missing + "\"");
  }
  return obj;
}

// Checks the node, obtains an object from a nested template or makes an empty one, applies the
// node's own values over it, then adds components and children. The object is linked under its
// parent from the start. refs is shared by the nodes of one file and is resolved by BuildRoot, not
// here.
GameObject* TemplateLoader::Build(Scene& scene, const json& node, GameObject* parent, const std::string& file,
                                  const TemplatePlace& place, int templateDepth, int childDepth,
                                  ObjectRefResolver& refs) {
  if (templateDepth > kMaxTemplateDepth)
    throw DataError(file, place.Pointer(), "templates nested too deeply (a cycle?)");
  if (childDepth > kMaxChildDepth)
    throw DataError(file, place.Pointer(),
                    "children nested too deeply (more than " + std::to_string(kMaxChildDepth) + " levels)");
  if (!node.is_object()) throw DataError(file, place.Pointer(), "expected an object node");

  static const char* kKeys[] = {"name", "tag", "layer", "active", "position", "scale", "rotation",
                                "components", "children", "template"};
  // A misspelt key stops the load instead of being silently ignored.
  for (auto& [key, value] : node.items()) {
    bool known = false;
    for (const char* k : kKeys) known |= key == k;
    if (!known) throw DataError(file, Pointer(place, key), "unknown key");
  }

  GameObject* obj = nullptr;
  if (node.contains("template")) {
    std::string path = Read<std::string>(node, "template", file, place);
    if (path.empty() || path.find("..") != std::string::npos) throw DataError(file, Pointer(place, "template"), "not a template path");
    const std::string subFile = TemplateFile(path);
    const json* sub = nullptr;
    try {
      sub = &Load(subFile);
    } catch (const DataError& e) {
      // An error with an empty place concerns the sub-file as a whole, for example one that cannot
      // be opened, and is reported at the "template" key that asked for it. A syntax error carries
      // a byte offset and passes through unchanged.
      if (e.file() == subFile && e.place().empty()) throw DataError(file, Pointer(place, "template"), "no template \"" + path + "\"");
      throw;
    }
    // The copy's own tree continues this one's, so its children count on from here.
    obj = BuildRoot(scene, *sub, parent, subFile, TemplatePlace{}, templateDepth + 1, childDepth);
    instantiated_.insert(path);
    if (node.contains("components") || node.contains("children"))
      throw DataError(file, place.Pointer(), "a template copy takes no components or children of its own");
  } else {
    obj = scene.CreateObject(node.contains("name") ? Read<std::string>(node, "name", file, place) : "Object", parent);
  }

  try {
    // Replaces the name a template copy brought from its own file; for a new object it repeats the
    // name given above.
    if (node.contains("name")) obj->SetName(Read<std::string>(node, "name", file, place));
    if (node.contains("tag")) obj->SetTag(Read<std::string>(node, "tag", file, place));
    if (node.contains("layer")) {
      int layer = Read<int>(node, "layer", file, place);
      if (layer < 0 || layer > 31) throw DataError(file, Pointer(place, "layer"), "layer must be 0..31");
      obj->SetLayer(layer);
    }
    if (node.contains("position")) obj->SetLocalPosition(Read<Vec3>(node, "position", file, place));
    if (node.contains("scale")) {
      Vec3 s = Read<Vec3>(node, "scale", file, place);
      // A scale of two numbers, such as [2, 3], gives none for z; 1 keeps depth unscaled.
      if (node["scale"].size() == 2) s.z = 1;
      obj->SetLocalScale(s);
    }
    if (node.contains("rotation")) obj->SetLocalRotation(Read<float>(node, "rotation", file, place));
    if (node.contains("active")) {
      if (!node["active"].is_boolean()) throw DataError(file, Pointer(place, "active"), "expected true or false");
      // Set directly: nothing is awake yet, so no hooks must run.
      if (!node["active"].get<bool>()) obj->SetActive(false);
    }

    if (node.contains("components")) {
      const json& comps = node["components"];
      if (!comps.is_array()) throw DataError(file, Pointer(place, "components"), "expected an array");
      const TemplatePlace compsPlace = place.Member("components");
      for (size_t i = 0; i < comps.size(); ++i) {
        const TemplatePlace cplace = compsPlace.Item(i);
        const json& c = comps[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          throw DataError(file, cplace.Pointer(), "a component needs a \"type\" string");
        const std::string typeName = c["type"].get<std::string>();
        const TypeInfo* info = types_.Find(typeName);
        if (!info) throw DataError(file, Pointer(cplace, "type"), "unknown behaviour type \"" + typeName + "\"");
        if (!info->create) throw DataError(file, Pointer(cplace, "type"), "behaviour type \"" + typeName + "\" is abstract");
        // Held here until Attach, so a bad field further down frees the behaviour as the exception
        // leaves.
        std::unique_ptr<Behaviour> b = info->create();
        for (auto& [key, value] : c.items()) {
          if (key == "type") continue;
          if (key == "enabled") {
            if (!value.is_boolean()) throw DataError(file, Pointer(cplace, key), "expected true or false");
            b->SetEnabled(value.get<bool>());
            continue;
          }
          const FieldInfo* f = info->FindField(key);
          if (!f) throw DataError(file, Pointer(cplace, key), "unknown field \"" + key + "\" of " + typeName);
          try {
            // The setter also receives refs, so that a field naming another object can wait until
            // the whole tree exists.
            f->set(*b, value, refs);
          } catch (const DataError&) {
            throw;
          } catch (const std::exception& e) {
            // Other exceptions know nothing of the file, so the field's place is added here.
            throw DataError(file, Pointer(cplace, key), e.what());
          }
        }
        obj->Attach(std::move(b), /*awaken=*/false);
      }
    }

    if (node.contains("children")) {
      const json& kids = node["children"];
      if (!kids.is_array()) throw DataError(file, Pointer(place, "children"), "expected an array");
      const TemplatePlace kidsPlace = place.Member("children");
      // Children belong to the same file, so only childDepth grows.
      for (size_t i = 0; i < kids.size(); ++i)
        Build(scene, kids[i], obj, file, kidsPlace.Item(i), templateDepth, childDepth + 1, refs);
    }
  } catch (...) {
    // Takes the components and children added so far with it. A failing child runs this handler
    // first, then each ancestor destroys its own object as the exception passes up.
    scene.DestroyImmediate(obj);
    throw;
  }
  return obj;
}

}  // namespace eng
