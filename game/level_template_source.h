// Where a level's template comes from: the content bundles first (bundle
// "level" + n, then "level", asset "Level" + n), so that a level published
// after installation replaces the built-in one of that number; then the
// built-in template. A bundled template that does not build is logged and
// the built-in one is used.
#pragma once

#include <optional>
#include <string>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace level_templates {

/// The bundled template text of level n, when a loaded bundle has one.
std::optional<std::string> FromBundles(int levelNumber);

/// A copy of level n's template in `scene`: bundled, else built-in (throws
/// the built-in loader's DataError when neither builds).
eng::GameObject* Instantiate(eng::Scene& scene, int levelNumber, const std::string& builtInPath);

}  // namespace level_templates
