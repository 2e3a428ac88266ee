// Reads object templates and scenes from JSON under the data folder and
// builds object trees from them.
//
// A node:  { "name": "Box", "tag": "Player", "layer": 0, "active": true,
//            "position": [x, y, z], "scale": [sx, sy], "rotation": deg,
//            "components": [ { "type": "BoxCollider", "size": [1, 1], ... } ],
//            "children": [ node, ... ] }
// A node may instead copy another template: { "template": "Prefabs/Coin",
//   "name": ..., "position": ..., ... } where the given keys override the copy.
// A scene:  { "name": "Sandbox", "objects": [ node, ... ] }
//
// Templates are cached as parsed JSON; every error is a DataError naming the
// file and the JSON pointer of the bad place. Template references nest at
// most 16 deep and `children` at most 64 deep, so a hostile file cannot
// exhaust the stack. A copy whose behaviours throw while being created is
// destroyed whole before the error goes on to the caller.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class GameObject;
class Scene;
class TypeRegistry;
class ObjectRefResolver;
struct TemplatePlace;

class TemplateLoader {
 public:
  TemplateLoader(std::string dataDir, const TypeRegistry& types);
  ~TemplateLoader();

  /// "Prefabs/Sandbox/Box" -> <dataDir>/Prefabs/Sandbox/Box.json
  std::string TemplateFile(const std::string& templatePath) const;
  std::string SceneFile(const std::string& sceneName) const;
  bool TemplateExists(const std::string& templatePath) const;

  /// Builds a copy of the template under `parent` (root of `scene` if null).
  GameObject* Instantiate(Scene& scene, const std::string& templatePath, GameObject* parent);
  /// Builds a copy of a template given as JSON text (a template delivered
  /// after installation); `origin` names it in errors. It may copy built-in
  /// templates by reference like any other. Throws DataError.
  GameObject* InstantiateFromText(Scene& scene, const std::string& origin, std::string_view jsonText, GameObject* parent);
  /// Builds every object of the scene file into `scene`.
  void LoadScene(Scene& scene, const std::string& sceneName);

  const std::string& dataDir() const { return dataDir_; }
  /// Every template path copied so far (nested copies included), so what a
  /// scene is made of can be inspected.
  const std::set<std::string>& instantiated() const { return instantiated_; }
  /// The parsed template; throws DataError as Instantiate does.
  const nlohmann::json& TemplateJson(const std::string& templatePath);

 private:
  const nlohmann::json& Load(const std::string& file);
  // A root of references: a template's top node or a scene object.
  // templateDepth counts template references, childDepth levels of "children".
  GameObject* BuildRoot(Scene& scene, const nlohmann::json& node, GameObject* parent, const std::string& file,
                        const TemplatePlace& place, int templateDepth, int childDepth);
  GameObject* Build(Scene& scene, const nlohmann::json& node, GameObject* parent, const std::string& file,
                    const TemplatePlace& place, int templateDepth, int childDepth, ObjectRefResolver& refs);

  std::string dataDir_;
  const TypeRegistry& types_;
  std::map<std::string, std::unique_ptr<nlohmann::json>> cache_;
  std::set<std::string> instantiated_;
};

}  // namespace eng
