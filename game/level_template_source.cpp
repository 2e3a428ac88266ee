/*
 * Looks up a level's template text in the bundles and builds it into the scene, turning to the
 * built-in path when there is no text or building it throws.
 */
#include "game/level_template_source.h"

#include <exception>

#include "content/asset_bundle_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace level_templates {

std::optional<std::string> FromBundles(int levelNumber) {
  const std::string n = std::to_string(levelNumber);
  const std::string asset = "Level" + n;
  // Level 7 is sought as "Level7" in bundle "level7", then in the shared bundle "level".
  if (auto text = AssetBundleManager::GetAsset("level" + n, asset)) return text;
  return AssetBundleManager::GetAsset("level", asset);
}

eng::GameObject* Instantiate(eng::Scene& scene, int levelNumber, const std::string& builtInPath) {
  if (const std::optional<std::string> text = FromBundles(levelNumber)) {
    try {
      return scene.InstantiateFromText("bundled Level" + std::to_string(levelNumber), *text);
    } catch (const std::exception& e) {
      eng::LogError(std::string("GameScene: the bundled level does not build, the built-in one is used: ") + e.what());
    }
  }
  return scene.Instantiate(builtInPath);
}

}  // namespace level_templates
