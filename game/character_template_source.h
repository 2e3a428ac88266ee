// Where a playable character's template comes from: the content bundle
// "player" (asset "Player" + id) first, so that a character published after
// installation looks and plays as published; then the built-in template of
// that id; then character 0's. A bundled template that does not build is
// logged and the built-in one is used.
#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace character_templates {

/// A copy of character `id` under `parent` (throws the built-in loader's
/// DataError when not even character 0 builds).
eng::GameObject* Instantiate(eng::Scene& scene, int id, eng::GameObject* parent);

}  // namespace character_templates
